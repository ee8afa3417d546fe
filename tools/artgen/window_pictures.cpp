// The main window's icon and its toolbar's Exit button.
#include "art.h"
#include "bevel.h"
#include "lettering.h"

#include <QPolygonF>

namespace art {

namespace {

// A grey band crossed by diagonal stripes in groups of red, white and black.
void drawStripedBand(QPainter &p, const QRect &band)
{
    const QColor colours[] = {QColor(255, 0, 0), QColor(255, 255, 255), QColor(0, 0, 0)};
    const double stripe = 3;
    // A group is three 3-pixel stripes and a 6-pixel grey gap, 15 pixels in all.
    const double period = 3 * stripe + 6;
    // Leaning by the band's height gives 45-degree stripes, one pixel right per pixel up.
    const double slope = band.height();
    p.save();
    // Intersected with any existing clip so the stripes' overhanging ends stay in the band; the
    // save and restore undo it for the caller.
    p.setClipRect(band, Qt::IntersectClip);
    p.fillRect(band, QColor(192, 192, 192));
    p.setPen(Qt::NoPen);
    // Starting a slope and a period left of the band lets the leaning stripes already cover its
    // left edge.
    for (double x = band.left() - slope - period + 2; x < band.right() + 1; x += period)
        for (int i = 0; i < 3; ++i) {
            const double left = x + i * stripe;
            p.setBrush(colours[i]);
            p.drawPolygon(QPolygonF{QPointF(left, band.bottom() + 1), QPointF(left + slope, band.top()),
                                    QPointF(left + slope + stripe, band.top()), QPointF(left + stripe, band.bottom() + 1)});
        }
    p.restore();
}

void drawIcon(QPainter &p)
{
    drawStripedBand(p, QRect(0, 0, 32, 10));
    drawStripedBand(p, QRect(0, 22, 32, 10));
    // The blue middle fills the 12 rows left between the two 10-row striped bands.
    const QRect blue(0, 10, 32, 12);
    p.fillRect(blue, QColor(0, 0, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 255, 0));
    p.drawPath(centredText(QStringLiteral("Zuno!"), sansFont(11, true), blue));
}

void drawExit(QPainter &p)
{
    drawToolbarButton(p, BevelState::Raised, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(centredText(QStringLiteral("Exit"), sansFont(15, true), toolbarContentRect()));
    });
}

} // namespace

PictureList windowPictures()
{
    return {
        {{32, 32}, drawIcon, "icon"},
        {ToolbarButtonSize, drawExit, "exit"},
    };
}

} // namespace art
