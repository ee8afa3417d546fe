/*
 * Draws small shapes cell by cell in picture pixels and reports how many device pixels the painter
 * scales each picture pixel to.
 */
#include "pixel_grid.h"

#include <QTransform>

#include <cmath>

namespace art {

int pixelRatio(const QPainter &p)
{
    const QTransform &t = p.worldTransform();
    // Length of the transform's first basis vector, so a turned painter keeps its scale.
    return qRound(std::hypot(t.m11(), t.m12()));
}

void drawPixels(QPainter &p, std::span<const char *const> rows, QPoint topLeft, const QColor &ink)
{
    QColor half = ink;
    half.setAlphaF(0.45);
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; rows[y][x]; ++x)
            if (rows[y][x] != '.')
                p.fillRect(QRect(topLeft.x() + x, topLeft.y() + y, 1, 1), rows[y][x] == '#' ? ink : half);
}

} // namespace art
