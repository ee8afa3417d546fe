#include "line.h"

#include "units.h"

#include <QPainter>

namespace platform {

Line::Line(Form &owner, QPoint fromTwips, QPoint toTwips, QColor lineColour, int widthPixels)
    : SurfaceControl(owner), from(fromTwips), to(toTwips), colour(lineColour), lineWidth(widthPixels)
{
    // The control's box holds the whole stroke, so the form repaints all of it.
    const int half = twips(widthPixels);
    const QRect box = QRect(from, to).normalized().adjusted(-half, -half, half, half);
    place(box.left(), box.top(), box.width(), box.height());
}

void Line::paint(QPainter &painter) const
{
    painter.setPen(QPen(colour, lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPoint(pixels(from.x()), pixels(from.y())), QPoint(pixels(to.x()), pixels(to.y())));
}

} // namespace platform
