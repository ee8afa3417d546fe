#include "tile_back.h"

#include "art.h"
#include "lettering.h"

#include <QPolygonF>

namespace art {

namespace {

// The band between the lines x - y = from and x - y = to (in the tile's
// coordinates), long enough to cross the whole tile; mirrored for the other corner.
QPolygonF diagonalBand(double from, double to, bool bottomLeft)
{
    QPolygonF band{QPointF(from - 10, -10), QPointF(from + 60, 60), QPointF(to + 60, 60), QPointF(to - 10, -10)};
    if (bottomLeft)
        for (QPointF &pt : band)
            pt = QPointF(pt.y(), pt.x());
    return band;
}

void drawCornerStripes(QPainter &p)
{
    // Distances (as x - y) from the tile's main diagonal: the stripes start
    // clear of the title and leave a grey tip in the very corner.
    struct Stripe { double from, to; QColor colour; };
    const Stripe stripes[] = {
        {27, 31.5, QColor(255, 0, 0)},
        {31.5, 36, QColor(255, 255, 255)},
        {36, 40.5, QColor(0, 0, 255)},
    };
    p.setPen(Qt::NoPen);
    for (bool bottomLeft : {false, true})
        for (const Stripe &s : stripes) {
            p.setBrush(s.colour);
            p.drawPolygon(diagonalBand(s.from, s.to, bottomLeft));
        }
}

// The title keeps four pixels clear of the bevel on either side, also when the
// lit back moves it one pixel right.
void drawTitle(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(centredText(QStringLiteral("Zuno!"), serifFont(13.5, true, true), QRectF(QPointF(0, 0), TileSize)));
}

} // namespace

void drawTileFace(QPainter &p, BevelState state, const std::function<void(QPainter &)> &content)
{
    drawBevelledFace(p, TileSize, 2, QColor(0, 0, 128), state, content);
}

void drawTileBack(QPainter &p, BevelState state, TileBackCentre centre)
{
    drawTileFace(p, state, [centre](QPainter &p) {
        drawCornerStripes(p);
        if (centre == TileBackCentre::Title)
            drawTitle(p);
    });
}

} // namespace art
