/*
 * Paints a rectangle, square or with rounded corners, into the pixel rectangle its SurfaceControl
 * base gives, with an optional fill and a solid border.
 */
#include "shape.h"

#include <QPainter>

namespace platform {

Shape::Shape(Form &owner, Kind shapeKind, std::optional<QColor> fillColour, QColor borderColour, int borderWidthPixels)
    : SurfaceControl(owner), kind(shapeKind), fill(fillColour), border(borderColour), borderWidth(borderWidthPixels)
{
}

void Shape::paint(QPainter &painter) const
{
    const QRectF outer = pixelRect();
    // The border lies inside the shape's rectangle, as the layouts measure it.
    const qreal half = borderWidth / 2.0;
    // A pen is centred on the path it strokes, so insetting by half the width keeps the whole
    // border inside: a 3-pixel border on a 0..100 rectangle strokes its path at 1.5..98.5.
    const QRectF r = outer.adjusted(half, half, -half, -half);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, kind == Kind::RoundedRectangle);
    painter.setPen(QPen(border, borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
    if (kind == Kind::RoundedRectangle) {
        // The corner radius is a sixth of the inset rectangle's shorter side, e.g. 60 for a
        // 360-by-400 box.
        const qreal radius = qMin(r.width(), r.height()) / 6.0;
        painter.drawRoundedRect(r, radius, radius);
    } else {
        painter.drawRect(r);
    }
    painter.restore();
}

} // namespace platform
