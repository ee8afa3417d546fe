/*
 * Draws a text label on its form's surface, filling its box first when opaque. A label that sizes
 * itself refits its box to the caption on construction and on each caption change, and every
 * change reports its area to the form through repaint.
 */
#include "label.h"

#include "units.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

Label::Label(Form &owner, QString text, QFont f, QColor foreColour, QColor backColour, bool isOpaque, Align alignment,
             bool sizesItself)
    : SurfaceControl(owner), caption(std::move(text)), labelFont(std::move(f)), fore(foreColour), back(backColour),
      opaque(isOpaque), align(alignment), autoSize(sizesItself)
{
    fitCaption();
}

void Label::setCaption(const QString &text)
{
    if (caption == text)
        return;
    caption = text;
    if (autoSize)
        fitCaption();
    repaint();
}

void Label::setForeColor(QColor colour)
{
    fore = colour;
    repaint();
}

void Label::fitCaption()
{
    if (!autoSize)
        return;
    const QFontMetrics metrics(labelFont);
    // A label that sizes itself keeps its top left corner and grows to its text.
    place(left, top, twips(metrics.horizontalAdvance(caption) + 2), twips(metrics.height() + 2));
}

void Label::paint(QPainter &painter) const
{
    const QRect r = pixelRect();
    if (opaque)
        painter.fillRect(r, back);
    painter.setFont(labelFont);
    painter.setPen(fore);
    painter.drawText(r.adjusted(1, 1, -1, -1), (align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop,
                     caption);
}

} // namespace platform
