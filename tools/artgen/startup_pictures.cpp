// The pictures of the start-up window, which shows while the game loads.
#include "art.h"
#include "lettering.h"
#include "tile_back.h"

namespace art {

namespace {

// Fills the picture with the window's white and centres one line of text in it.
void drawCaption(QPainter &p, QSize size, const QFont &font, const QString &text, const QColor &colour)
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(centredText(text, font, QRectF(QPointF(0, 0), size)));
}

void drawBandedTileBack(QPainter &p)
{
    drawTileBack(p, BevelState::Raised, TileBackCentre::Bare);
    const QRect band(1, 16, 47, 17);
    p.fillRect(band, QColor(0, 0, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 160, 0));
    p.drawPath(centredText(QStringLiteral("Zuno"), serifFont(18, true, true), band));
}

} // namespace

PictureList startupPictures()
{
    return {
        {{178, 21}, [](QPainter &p) {
             drawCaption(p, {178, 21}, serifFont(20, true, true), QStringLiteral("Zuno! for Windows"), QColor(0, 0, 255));
         }, "title"},
        {TileSize, [](QPainter &p) { drawTileBack(p); }, "tile back"},
        {TileSize, drawBandedTileBack, "banded tile back"},
        {{235, 20}, [](QPainter &p) {
             drawCaption(p, {235, 20}, serifFont(18, true), QStringLiteral("Initializing: Please Wait"),
                         QColor(255, 0, 255));
         }, "initializing"},
    };
}

} // namespace art
