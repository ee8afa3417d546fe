// Shapes of a handful of pixels, laid on the pixel grid by hand at ratio 1 where
// an anti-aliased outline would blur them (see art.h).
#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>

#include <span>

namespace art {

// How many device pixels the painter gives each picture pixel: the sheet
// writer scales it by the ratio it renders (and a turned drawing turns it too).
int pixelRatio(const QPainter &p);

// Lays a shape on the pixel grid row by row from `topLeft`: '#' is ink, '+'
// half ink and '.' nothing.
void drawPixels(QPainter &p, std::span<const char *const> rows, QPoint topLeft, const QColor &ink);

} // namespace art
