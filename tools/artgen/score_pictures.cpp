// The score window's pictures: the waving title and the logo tiles beside it.
#include "art.h"
#include "lettering.h"
#include "tile_back.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace art {

namespace {

// The score window's own back colour, so the pictures sit on it without a seam.
const QColor ScoreGreen(0, 128, 0);

constexpr int TitleFrameCount = 8;
constexpr QSize TitleSize(86, 42);

// Letters with an edge around them: the edge is stroked first and the letters
// filled over it, so only the outer half of the stroke shows.
void drawEdgedLetters(QPainter &p, const QPainterPath &letters, const QColor &fill, const QColor &edge, double edgeWidth)
{
    p.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(letters);
}

// One frame of the title, its letters riding a wave that moves one eighth of
// a period per frame, so frame 8 runs on into frame 1 as smoothly as the others.
void drawTitleFrame(QPainter &p, int frame)
{
    p.fillRect(QRect(QPoint(0, 0), TitleSize), ScoreGreen);

    const QString title = QStringLiteral("Zuno!");
    const QFont font = serifFont(30, true, true);
    const QFontMetricsF metrics(font);
    const double amplitude = 4;
    const double phasePerLetter = 2 * std::numbers::pi / 6;
    const double time = 2 * std::numbers::pi * frame / TitleFrameCount;

    QPainterPath letters;
    for (int i = 0; i < title.size(); ++i) {
        QPainterPath letter;
        const double rise = amplitude * std::sin(time - i * phasePerLetter);
        letter.addText(metrics.horizontalAdvance(title.left(i)), -rise, font, title.mid(i, 1));
        letters.addPath(letter);
    }
    // Centre on the letters at rest, so that only the wave moves them.
    QPainterPath still;
    still.addText(0, 0, font, title);
    const QPointF shift = QRectF(QPointF(0, 0), TitleSize).center() - still.boundingRect().center();
    letters.translate(std::round(shift.x()), std::round(shift.y()));

    drawEdgedLetters(p, letters, QColor(150, 255, 150), QColor(255, 255, 0), 2.6);
}

void drawLogoTile(QPainter &p)
{
    drawTileFace(p, BevelState::Raised, [](QPainter &p) {
        const QColor colours[] = {QColor(255, 0, 0), QColor(255, 255, 255), QColor(0, 0, 255)};
        const double stripe = 5;
        p.setPen(Qt::NoPen);
        int i = 0;
        for (double x = -49; x < 49; x += stripe, ++i) {
            p.setBrush(colours[i % 3]);
            p.drawPolygon(QPolygonF{QPointF(x, 49), QPointF(x + 49, 0), QPointF(x + 49 + stripe, 0),
                                    QPointF(x + stripe, 49)});
        }
        // The name sits on a plaque of its own across the stripes, with room on
        // either side, so the stripes frame it instead of running through it.
        const QRectF plaque(4.5, 17.5, 40, 15);
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.setBrush(QColor(255, 252, 235));
        p.drawRect(plaque);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(centredText(QStringLiteral("Zuno!"), serifFont(13.5, true, true), plaque));
    });
}

} // namespace

PictureList scorePictures()
{
    PictureList list;
    for (int frame = 0; frame < TitleFrameCount; ++frame)
        list.push_back({TitleSize, [frame](QPainter &p) { drawTitleFrame(p, frame); },
                        QStringLiteral("title %1").arg(frame + 1)});
    list.push_back({TileSize, drawLogoTile, "logo"});
    return list;
}

} // namespace art
