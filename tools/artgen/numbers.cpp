// The "Numbers" faces: the pair's figure, big and bold in light green on dark green,
// with a soft shadow and a bevelled rim so the tile reads as a raised counter.
#include "art.h"

#include <QPainterPath>

namespace art {

namespace {

const QColor DarkGreen(0, 100, 0);
const QColor LightGreen(144, 238, 144);
const QColor Shadow(0, 48, 0);

// The figure as an outline path, centred on its ink and no wider than the room left.
QPainterPath figurePath(int number)
{
    const QString text = QString::number(number);
    QFont font = sansFont(text.size() == 1 ? 42 : 34, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, text.size() == 1 ? 0 : -0.5);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    const double room = 41;
    const double squeeze = qMin(1.0, room / ink.width());
    QTransform t;
    t.translate(24.5, 24.5);
    t.scale(squeeze, 1);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

} // namespace

void drawNumber(QPainter &p, int pair)
{
    p.save();
    p.fillRect(QRectF(0, 0, 49, 49), DarkGreen);
    // Light from the top left: a bright rim above and left, a dark one below and right.
    p.fillRect(QRectF(0, 0, 49, 1), QColor(60, 160, 60));
    p.fillRect(QRectF(0, 0, 1, 49), QColor(60, 160, 60));
    p.fillRect(QRectF(0, 48, 49, 1), Shadow);
    p.fillRect(QRectF(48, 0, 1, 49), Shadow);

    const QPainterPath figure = figurePath(pair);
    p.fillPath(figure.translated(1.5, 1.5), Shadow);
    p.fillPath(figure, LightGreen);
    p.restore();
}

} // namespace art
