// Lettering drawn as outlines, for pictures that centre a word in a box.
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace art {

// The text's outline centred on the box. The shift is rounded to whole pixels:
// a baseline and upright strokes on the pixel grid keep letters sharp at ratio 1.
QPainterPath centredText(const QString &text, const QFont &font, const QRectF &box);

} // namespace art
