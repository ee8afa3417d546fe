/*
 * Centres a text outline in a box by shifting the centre of its ink bounds onto the box centre.
 */
#include "lettering.h"

#include <cmath>

namespace art {

QPainterPath centredText(const QString &text, const QFont &font, const QRectF &box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QPointF shift = box.center() - path.boundingRect().center();
    return path.translated(std::round(shift.x()), std::round(shift.y()));
}

} // namespace art
