// Tile faces of objects 13..24, eight frames each, shown in an endless loop.
// Whatever swings, turns or travels completes whole cycles in the eight frames
// so the loop has no jump; pictures that build up or tell a little story
// (hangman, kiosk, lottery draw, music) simply start again.
#include "art.h"
#include "lettering.h"
#include "pixel_grid.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace art {

namespace {

constexpr double Tile = 49.0;
constexpr double Centre = Tile / 2.0;

// Angle of the loop at this frame, one full turn over the eight frames.
double turn(int frame)
{
    return 2.0 * M_PI * frame / 8.0;
}

void fillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

QPen roundPen(const QColor &c, double width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Four-pointed twinkle used for sparkles and shine.
void drawSparkle(QPainter &p, QPointF c, double size, const QColor &colour)
{
    QPainterPath star;
    const double w = size * 0.22;
    star.moveTo(c.x(), c.y() - size);
    star.quadTo(c.x() + w, c.y() - w, c.x() + size, c.y());
    star.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + size);
    star.quadTo(c.x() - w, c.y() + w, c.x() - size, c.y());
    star.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - size);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(star);
}

// 13: the gallows and the hanged man appear in chalk, one stroke a frame; the
// newest stroke is still bright yellow from the chalk.
void drawHangman(QPainter &p, int frame)
{
    fillVertical(p, QRectF(0, 0, Tile, Tile), QColor(40, 92, 62), QColor(24, 64, 42));
    p.setPen(QPen(QColor(150, 96, 46), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, Tile - 3, Tile - 3));

    const QColor chalk(240, 244, 232);
    const QColor fresh(255, 232, 80);
    struct Stroke { QLineF a, b; bool circle; };
    const Stroke strokes[8] = {
        {{6, 42, 28, 42}, {}, false},                 // ground
        {{11, 42, 11, 8}, {}, false},                 // post
        {{11, 8, 34, 8}, {11, 15, 18, 8}, false},     // beam and brace
        {{32, 8, 32, 14}, {}, false},                 // rope
        {{32, 18.5, 0, 0}, {}, true},                 // head
        {{32, 23, 32, 33}, {}, false},                // body
        {{32, 25, 26.5, 30}, {32, 25, 37.5, 30}, false}, // arms
        {{32, 33, 27.5, 40.5}, {32, 33, 36.5, 40.5}, false}, // legs
    };
    for (int i = 0; i <= frame; ++i) {
        const Stroke &s = strokes[i];
        p.setPen(roundPen(i == frame ? fresh : chalk, 2.2));
        p.setBrush(Qt::NoBrush);
        if (s.circle) {
            p.drawEllipse(s.a.p1(), 4.5, 4.5);
            continue;
        }
        p.drawLine(s.a);
        if (!s.b.isNull())
            p.drawLine(s.b);
    }
}

// 14: a green caterpillar munches its way along a twig. It keeps its place in
// the middle of the tile while the twig slides under it from the right, bringing
// sprigs of berries of mixed sizes up to its mouth, and each berry is gone once
// it reaches the mouth, then its stalk. The twig slides on by one stretch of its
// pattern over the loop, and the wave that lifts the body runs from tail to head
// twice, so the last frame leads into the first without a jump.
void drawCaterpillar(QPainter &p, int frame)
{
    fillVertical(p, QRectF(0, 0, Tile, Tile), QColor(150, 205, 245), QColor(225, 245, 205));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    for (QPointF c : {QPointF(9, 9), QPointF(13, 7.5), QPointF(16.5, 9.5)})
        p.drawEllipse(c, 3.6, 2.6);

    // The twig's pattern repeats every `stretch` pixels: a long sprig, a short
    // one, a leaf hanging under it and a knot. It moves three whole pixels a
    // frame, so each frame's twig is the last one's moved on, pixel for pixel.
    // At the first frame a long sprig comes in at the right edge.
    constexpr double stretch = 24, step = stretch / 8, twigY = 37.5;
    const auto stretchAt = [frame](int copy) { return 45 + (copy - frame / 8.0) * stretch; };
    const QPointF head(29, 27.5);
    const double mouthX = head.x() + 3.6;

    const QColor bark(120, 78, 40), barkDark(78, 48, 22);
    p.setPen(roundPen(barkDark, 4.2));
    p.drawLine(QLineF(-2, twigY, 51, twigY));
    p.setPen(roundPen(bark, 2.6));
    p.drawLine(QLineF(-2, twigY - 0.5, 51, twigY - 0.5));

    struct Berry { double x, y, radius; QColor colour; };
    struct Sprig { double at; QPointF tip; std::vector<Berry> berries; };
    const Sprig sprigs[2] = {
        {0, {3.5, -12}, {{6.2, -10.2, 1.7, QColor(235, 60, 50)},
                         {3.0, -12.6, 1.5, QColor(230, 50, 60)},
                         {1.6, -8.8, 2.7, QColor(215, 25, 45)},
                         {5.2, -6.8, 2.2, QColor(190, 15, 40)},
                         {1.8, -4.6, 1.8, QColor(225, 40, 50)}}},
        {13, {2, -7}, {{0.6, -6.4, 2.1, QColor(200, 20, 45)}, {4.0, -7.6, 1.5, QColor(240, 80, 50)}}},
    };
    // Four stretches cover the tile in every frame.
    for (int copy = -2; copy <= 1; ++copy) {
        const double x0 = stretchAt(copy);
        // A knot in the bark and a leaf hanging under the twig.
        p.setPen(QPen(barkDark, 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x0 + 7, twigY - 1.2, 2.6, 1.8), 0, 180 * 16);
        QPainterPath leaf(QPointF(x0 + 18, twigY + 0.5));
        leaf.cubicTo(x0 + 22, twigY + 1.5, x0 + 24, twigY + 4.5, x0 + 22.5, twigY + 7);
        leaf.cubicTo(x0 + 19, twigY + 6.5, x0 + 17, twigY + 3.5, x0 + 18, twigY + 0.5);
        p.setPen(QPen(QColor(40, 110, 40), 0.8));
        p.setBrush(QColor(90, 170, 70));
        p.drawPath(leaf);

        // Whatever has reached the mouth is eaten: the stalk is cut there, a
        // berry is gone once its middle has passed it.
        for (const Sprig &sprig : sprigs) {
            const QPointF base(x0 + sprig.at, twigY - 1.5);
            p.save();
            p.setClipRect(QRectF(mouthX, 0, Tile, Tile));
            QPainterPath stalk(base);
            stalk.quadTo(base + QPointF(sprig.tip.x() * 0.1, sprig.tip.y() * 0.6), base + sprig.tip);
            p.setPen(roundPen(QColor(70, 120, 40), 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(stalk);
            p.restore();
            for (const Berry &b : sprig.berries) {
                const QPointF c = base + QPointF(b.x, b.y);
                if (c.x() < mouthX)
                    continue;
                p.setPen(QPen(b.colour.darker(180), 0.6));
                p.setBrush(b.colour);
                p.drawEllipse(c, b.radius, b.radius);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 210, 210));
                p.drawEllipse(c + QPointF(-0.35, -0.35) * b.radius, 0.3 * b.radius, 0.3 * b.radius);
            }
        }
    }

    // Body: three segments and a tail behind the head, each lifted in turn by a
    // wave that runs forward, its legs treading as it passes.
    const QColor skin(120, 200, 60), skinDark(50, 120, 30), spot(240, 230, 90);
    const auto lift = [frame](int segment) {
        return 2.2 * std::max(0.0, std::sin(turn(frame) * 2 - segment * M_PI / 2));
    };
    struct Segment { double back, radius; };
    const Segment segments[4] = {{18, 3}, {13.6, 3.7}, {9.1, 4.1}, {4.6, 4.2}}; // tail first
    for (int i = 0; i < 4; ++i) {
        const QPointF c(head.x() - segments[i].back, 31 - lift(i));
        const double r = segments[i].radius;
        const double tread = 0.4 * lift(i);
        p.setPen(roundPen(QColor(40, 40, 30), 1.1));
        p.drawLine(QLineF(c.x() - 1, c.y() + r - 0.5, c.x() - 1.3 - tread, c.y() + r + 1.5));
        p.drawLine(QLineF(c.x() + 1, c.y() + r - 0.5, c.x() + 1.3 - tread, c.y() + r + 1.5));
        QRadialGradient shade(c - QPointF(r * 0.35, r * 0.45), r * 1.3);
        shade.setColorAt(0, skin.lighter(125));
        shade.setColorAt(1, skin.darker(120));
        p.setPen(QPen(skinDark, 0.8));
        p.setBrush(shade);
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(spot);
        p.drawEllipse(c + QPointF(0, -r * 0.45), r * 0.28, r * 0.28);
    }

    // Head, raised a little above the body, with two feelers.
    const QPointF face = head - QPointF(0, lift(4) * 0.5);
    p.setPen(roundPen(skinDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QLineF(face + QPointF(-1.5, -4.5), face + QPointF(-3.5, -9.5)));
    p.drawLine(QLineF(face + QPointF(1.5, -4.5), face + QPointF(2.5, -10)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 140, 40));
    p.drawEllipse(face + QPointF(-3.5, -9.5), 1.2, 1.2);
    p.drawEllipse(face + QPointF(2.5, -10), 1.2, 1.2);

    QRadialGradient shade(face - QPointF(1.5, 2), 7);
    shade.setColorAt(0, QColor(190, 235, 110));
    shade.setColorAt(1, QColor(110, 185, 50));
    p.setPen(QPen(skinDark, 0.9));
    p.setBrush(shade);
    p.drawEllipse(face, 5, 5);

    p.setPen(QPen(QColor(30, 50, 20), 0.6));
    p.setBrush(Qt::white);
    p.drawEllipse(face + QPointF(1, -1.8), 1.9, 2.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(face + QPointF(1.7, -1.6), 1, 1.2);
    p.setBrush(QColor(255, 150, 150, 150));
    p.drawEllipse(face + QPointF(-1.2, 2), 1.5, 1);

    // Mouth: shut and chewing on a berry that has just gone in, else open for
    // one coming within two frames' slide of it.
    bool chewing = false, berryComing = false;
    for (int copy = -2; copy <= 1; ++copy)
        for (const Sprig &sprig : sprigs)
            for (const Berry &b : sprig.berries) {
                const double x = stretchAt(copy) + sprig.at + b.x;
                chewing = chewing || (x < mouthX && x + step >= mouthX);
                berryComing = berryComing || (x >= mouthX && x < mouthX + 2 * step);
            }
    const QPointF mouth = face + QPointF(3.6, 2);
    if (berryComing && !chewing) {
        p.setPen(QPen(QColor(60, 20, 10), 0.6));
        p.setBrush(QColor(120, 30, 30));
        p.drawEllipse(mouth, 1.2, 1.5);
    } else {
        p.setPen(roundPen(QColor(60, 20, 10), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(mouth.x() - 2, mouth.y() - 1.8, 2.8, 2.6), 200 * 16, 110 * 16);
    }
}

// 15: bubbles of several sizes wobble up through the water past swaying weed.
void drawBubbles(QPainter &p, int frame)
{
    fillVertical(p, QRectF(0, 0, Tile, Tile), QColor(60, 170, 230), QColor(10, 50, 130));

    // Light from the surface.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawPolygon(QPolygonF({{8, 0}, {16, 0}, {6, 49}, {0, 49}}));
    p.drawPolygon(QPolygonF({{26, 0}, {31, 0}, {24, 49}, {18, 49}}));

    p.setBrush(QColor(214, 190, 120));
    QPainterPath sand;
    sand.moveTo(0, 44);
    sand.cubicTo(14, 41, 30, 46, 49, 42);
    sand.lineTo(49, 49);
    sand.lineTo(0, 49);
    sand.closeSubpath();
    p.drawPath(sand);

    const double sway = 2.0 * std::sin(turn(frame));
    const struct { double x, height; } weeds[] = {{6, 18}, {41, 24}, {45, 14}};
    for (const auto &w : weeds) {
        QPainterPath blade;
        blade.moveTo(w.x, 46);
        blade.cubicTo(w.x - 3, 46 - w.height * 0.35, w.x + 3 + sway, 46 - w.height * 0.65,
                      w.x + sway * 1.5, 46 - w.height);
        p.setPen(roundPen(QColor(40, 160, 70), 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(blade);
    }

    // Each bubble makes a whole number of trips up the tile per loop.
    struct Bubble { double x, start, radius; int laps; };
    const Bubble bubbles[] = {
        {14, 0.00, 4.5, 1}, {14, 0.50, 3.0, 1}, {24, 0.25, 5.5, 1}, {24, 0.75, 2.5, 1},
        {33, 0.10, 3.5, 2}, {33, 0.60, 2.0, 2}, {20, 0.40, 2.0, 2}, {38, 0.85, 4.0, 1},
    };
    const double travel = 60;
    for (const Bubble &b : bubbles) {
        const double rise = std::fmod(b.start + b.laps * frame / 8.0, 1.0);
        const double y = 50 - rise * travel;
        const double x = b.x + 1.6 * std::sin(rise * 4 * M_PI + b.start * 6);
        const double r = b.radius * (0.8 + 0.35 * rise);
        p.setPen(QPen(QColor(235, 250, 255), 1.1));
        p.setBrush(QColor(200, 235, 255, 70));
        p.drawEllipse(QPointF(x, y), r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x - r * 0.4, y - r * 0.4), r * 0.28, r * 0.28);
    }
}

// 16: the road's centre dashes, kerbs, verge stripes and posts rush out of the
// horizon towards the driver, the road winds left and right and the wheel
// turns with it; the dashboard holds still in front.
void drawRoad(QPainter &p, int frame)
{
    const double horizon = 15;
    // The far road swings to one side and back over the loop.
    const double bend = 12 * std::sin(turn(frame));
    const double vanish = Centre;
    fillVertical(p, QRectF(0, 0, Tile, horizon), QColor(70, 150, 235), QColor(190, 225, 250));
    p.fillRect(QRectF(0, horizon, Tile, Tile - horizon), QColor(60, 150, 50));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 120, 90));
    QPainterPath hills;
    hills.moveTo(-10, horizon);
    hills.cubicTo(-4, 9, 2, 10, 8, horizon);
    hills.cubicTo(18, 8, 28, 7, 39, horizon - 1);
    hills.cubicTo(46, 8, 54, 9, 60, horizon);
    hills.closeSubpath();
    p.drawPath(hills.translated(5 - bend * 0.6, 0));

    // Perspective: a point at distance z sits depth / z below the horizon, and
    // the road is roadHalf / z wide either side of the middle. Bands of one
    // period move one period nearer over the loop.
    const double depth = 24, roadHalf = 22, kerb = 3, period = 1.0;
    const double shift = period * frame / 8.0;
    auto rowOf = [&](double z) { return horizon + depth / z; };
    auto columnOf = [&](double z, double lateral) { return vanish + bend * (1 - 0.3 / z) + lateral / z; };
    auto band = [&](double zNear, double zFar, double from, double to) {
        return QPolygonF({{columnOf(zFar, from), rowOf(zFar)}, {columnOf(zFar, to), rowOf(zFar)},
                          {columnOf(zNear, to), rowOf(zNear)}, {columnOf(zNear, from), rowOf(zNear)}});
    };
    p.setBrush(QColor(100, 100, 106));
    p.drawPolygon(band(0.3, 1000, -roadHalf - kerb, roadHalf + kerb));
    for (int i = 0; i < 40; ++i) {
        const double zNear = 0.3 + i * period - shift;
        const double zFar = zNear + period / 2;
        if (zNear <= 0.05)
            continue;
        p.setBrush(QColor(120, 205, 85));
        p.drawPolygon(band(zNear, zFar, -200, -roadHalf - kerb));
        p.drawPolygon(band(zNear, zFar, roadHalf + kerb, 200));
        p.setBrush(Qt::white);
        p.drawPolygon(band(zNear, zFar, -roadHalf - kerb, -roadHalf));
        p.drawPolygon(band(zNear, zFar, roadHalf, roadHalf + kerb));
        p.drawPolygon(band(zNear, zFar, -0.9, 0.9));
        p.setBrush(QColor(220, 30, 30));
        p.drawPolygon(band(zFar, zFar + period / 2, -roadHalf - kerb, -roadHalf));
        p.drawPolygon(band(zFar, zFar + period / 2, roadHalf, roadHalf + kerb));
    }
    // Marker posts on both verges, one every other period, nearest drawn last.
    for (int i = 20; i >= 0; --i) {
        const double z = 0.45 + 2 * i * period - 2 * shift;
        if (z <= 0.4)
            continue;
        for (double side : {-1.0, 1.0}) {
            const double x = columnOf(z, side * (roadHalf + kerb + 5));
            const double foot = rowOf(z), height = 13 / z, width = std::max(0.7, 2.2 / z);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(x - width / 2, foot - height, width, height));
            p.setBrush(QColor(220, 30, 30));
            p.drawRect(QRectF(x - width / 2, foot - height, width, height * 0.3));
        }
    }

    // Dashboard with its gauges, and the wheel in front of it.
    QPainterPath dash;
    dash.moveTo(0, 39);
    dash.cubicTo(14, 36, 35, 36, 49, 39);
    dash.lineTo(49, 49);
    dash.lineTo(0, 49);
    dash.closeSubpath();
    p.setBrush(QColor(55, 50, 52));
    p.drawPath(dash);
    for (double gx : {6.0, 43.0}) {
        p.setPen(QPen(QColor(170, 170, 170), 0.8));
        p.setBrush(QColor(15, 15, 20));
        p.drawEllipse(QPointF(gx, 44), 3.6, 3.6);
        p.setPen(roundPen(QColor(255, 120, 30), 1));
        p.drawLine(QLineF(gx, 44, gx + (gx < Centre ? 2.2 : -1.2), 41.6));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(18, 18, 20), 4));
    p.drawEllipse(QPointF(Centre, 51), 14, 14);
    p.setPen(QPen(QColor(120, 120, 128), 1));
    p.drawArc(QRectF(Centre - 15, 36, 30, 30), 45 * 16, 90 * 16);
    p.save();
    p.translate(Centre, 51);
    p.rotate(bend * 2.5);
    p.setPen(QPen(QColor(18, 18, 20), 3));
    p.drawLine(QLineF(-13, -2, 13, -2));
    // The top mark of the rim shows how far the wheel is turned.
    p.setPen(QPen(QColor(230, 60, 40), 4, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(-14, -14, 28, 28), 84 * 16, 12 * 16);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    p.drawEllipse(QPointF(Centre, 49), 5, 3.5);
}

// The kiosk's sign at ratio 1: letters three pixels wide and five tall, laid on
// the pixel grid, where an outline of that size is a grey smear.
const char *const PoliceSignPixels[] = {
    "###.###.#...###.###.###",
    "#.#.#.#.#....#..#...#..",
    "###.#.#.#....#..#...##.",
    "#...#.#.#....#..#...#..",
    "#...###.###.###.###.###",
};
const QRect KioskSign(13, 15, 23, 5);
const QRect KioskOutline(9, 12, 31, 28); // roof to foot

// A police kiosk on the town square, its foot on the paving at 40 once it
// stands: cream walls under a bottle-green roof whose fascia carries its name,
// a green-and-cream chequered band, a counter window and a green door with a
// gold star. The walls, band, window, door and roof lie on whole pixels (the
// star alone is a smooth shape), and the kiosk only ever moves by whole
// pixels, so the sign stays sharp at ratio 1. `lit` lights the window.
void drawPoliceKiosk(QPainter &p, bool lit)
{
    const QColor green(28, 110, 70), darkGreen(16, 72, 44), cream(250, 244, 226), gold(250, 196, 40);

    // Walls, and the shade down their right side.
    p.fillRect(QRect(11, 21, 27, 19), darkGreen);
    p.fillRect(QRect(12, 21, 25, 19), cream);
    p.fillRect(QRect(34, 25, 3, 15), QColor(226, 216, 192));

    // The chequered band under the fascia.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 9; ++col)
            p.fillRect(QRect(11 + col * 3, 21 + row * 2, 3, 2), (row + col) % 2 ? cream : green);

    // Counter window with its ledge, and the door.
    p.fillRect(QRect(13, 27, 13, 9), darkGreen);
    QLinearGradient glass(0, 28, 0, 35);
    glass.setColorAt(0, lit ? QColor(255, 238, 160) : QColor(176, 214, 226));
    glass.setColorAt(1, lit ? QColor(250, 190, 80) : QColor(110, 160, 176));
    p.fillRect(QRect(14, 28, 11, 7), glass);
    p.fillRect(QRect(19, 28, 1, 7), darkGreen);
    p.fillRect(QRect(12, 36, 15, 1), QColor(150, 130, 100));
    p.fillRect(QRect(29, 27, 7, 13), darkGreen);
    p.fillRect(QRect(30, 28, 5, 12), green);
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 0.9 : 2.1;
        const double a = qDegreesToRadians(-90 + k * 36.0);
        const QPointF at(32.5 + r * std::cos(a), 31.5 + r * std::sin(a));
        if (k == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    p.fillPath(star, gold);
    p.fillRect(QRect(34, 34, 1, 1), gold); // the handle

    // Flat roof over the walls, its fascia with the name.
    p.fillRect(QRect(9, 12, 31, 2), darkGreen);
    p.fillRect(QRect(9, 14, 31, 7), green);
    p.fillRect(QRect(9, 20, 31, 1), darkGreen);
    if (pixelRatio(p) == 1) {
        drawPixels(p, PoliceSignPixels, KioskSign.topLeft(), cream);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(cream);
        p.drawPath(centredText(QStringLiteral("POLICE"), sansFont(7, true), QRectF(KioskSign)));
    }
}

// 17: on a sunny town square a twinkle, then a burst of coloured sparkles, as
// from a conjuror's wand, and out of the paving a police kiosk pops up: it
// rises, leaps a little clear of the ground and lands, while the sparkles fly
// out round it and drift down; its window lights up at the end.
void drawKioskPoppingUp(QPainter &p, int frame)
{
    const QColor sky(255, 212, 150), horizon(255, 238, 200);
    fillVertical(p, QRectF(0, 0, Tile, 40), sky, horizon);

    // The houses round the square.
    struct House { int left, width, roof; QColor front; };
    const House houses[] = {{-2, 10, 26, QColor(232, 160, 120)}, {8, 9, 23, QColor(236, 206, 140)},
                            {31, 10, 24, QColor(214, 180, 200)}, {41, 10, 27, QColor(232, 176, 120)}};
    for (const House &h : houses) {
        p.fillRect(QRect(h.left, h.roof, h.width, 40 - h.roof), h.front);
        p.fillRect(QRect(h.left, h.roof - 2, h.width, 2), QColor(176, 90, 70));
        for (int wx = h.left + 2; wx + 2 <= h.left + h.width - 1; wx += 4)
            for (int wy = h.roof + 3; wy + 3 <= 38; wy += 6)
                p.fillRect(QRect(wx, wy, 2, 3), QColor(120, 100, 110));
    }

    // The paving, laid in rows of flagstones.
    fillVertical(p, QRectF(0, 40, Tile, 9), QColor(214, 192, 156), QColor(196, 172, 134));
    for (int row = 0; row < 3; ++row) {
        p.fillRect(QRect(0, 42 + row * 3, int(Tile), 1), QColor(186, 162, 126));
        for (int x = (row % 2) * 4; x < Tile; x += 8)
            p.fillRect(QRect(x, 40 + row * 3, 1, 2), QColor(186, 162, 126));
    }

    const QPointF spot(Centre, 38);

    // How far below its standing place the kiosk is: under the paving before
    // it pops up, rising, a leap clear of the ground, then standing.
    const int underground = KioskOutline.height();
    const int below[8] = {underground, underground, 16, 6, -3, 0, 0, 0};
    const bool shows = below[frame] < underground;
    const QRectF kiosk = QRectF(KioskOutline).translated(0, below[frame]);

    // The burst: sparkles fly out in a fan round the rising kiosk, slow down,
    // then drift down and shrink away. One that meets the kiosk goes behind
    // it, so that nothing covers its name or its face.
    struct Spark { QPointF at; double size; QColor colour; };
    std::vector<Spark> behind, inFront;
    const double out[8] = {0, 6, 12, 17, 20, 21.5, 22, 22};
    const double fall[8] = {0, 0, 0, 1, 3, 6, 9, 12};
    const double size[8] = {0, 2.6, 2.4, 2.1, 1.8, 1.5, 1.2, 0.9};
    const QColor colours[5] = {QColor(230, 40, 140), QColor(40, 140, 230), QColor(130, 60, 210),
                               QColor(30, 170, 90), QColor(255, 255, 255)};
    const double reaches[11] = {0.95, 0.75, 1.1, 0.85, 1.2, 0.7, 1.15, 0.8, 1.05, 0.72, 0.95};
    for (int k = 0; frame >= 1 && k < 11; ++k) {
        const double a = qDegreesToRadians(-165 + k * 15.0);
        const double reach = out[frame] * reaches[k];
        const Spark spark{spot + QPointF(reach * std::cos(a), 1.3 * reach * std::sin(a) + fall[frame]),
                          size[frame] * (k % 3 ? 1.0 : 1.25), colours[k % 5]};
        const QRectF box(spark.at - QPointF(spark.size, spark.size), QSizeF(2, 2) * spark.size);
        (shows && box.intersects(kiosk) ? behind : inFront).push_back(spark);
    }
    for (const Spark &spark : behind)
        drawSparkle(p, spark.at, spark.size, spark.colour);

    if (shows) {
        if (below[frame] < 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(120, 96, 70, 90));
            p.drawEllipse(QPointF(Centre, 40.5), 14, 1.5);
        }
        p.save();
        p.setClipRect(QRectF(0, 0, Tile, 40));
        p.translate(0, below[frame]);
        drawPoliceKiosk(p, frame >= 6);
        p.restore();
    }
    for (const Spark &spark : inFront)
        drawSparkle(p, spark.at, spark.size, spark.colour);

    // Frame 0: a twinkle on the paving where it will come up; frame 1: the flash.
    if (frame == 0)
        drawSparkle(p, spot, 2.6, Qt::white);
    if (frame == 1) {
        QRadialGradient flash(spot, 12);
        flash.setColorAt(0, QColor(255, 255, 240, 230));
        flash.setColorAt(1, QColor(255, 240, 200, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(flash);
        p.drawEllipse(spot, 12, 12);
    }
}

// 18: a wall clock; the brass pendulum swings to and fro behind the glass.
void drawPendulumClock(QPainter &p, int frame)
{
    // Pale blue wallpaper and honey oak: the grandfather clock stands in a dark
    // green room in mahogany, so the two clocks never pass for each other.
    p.fillRect(QRectF(0, 0, Tile, Tile), QColor(200, 222, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 238, 248));
    for (double x = 3; x < Tile; x += 8)
        p.drawRect(QRectF(x, 0, 3, Tile));

    const QColor wood(196, 136, 64), woodDark(120, 76, 28);
    // Case body, then the round head with the dial.
    p.setBrush(wood);
    p.setPen(QPen(woodDark, 1));
    p.drawRoundedRect(QRectF(13.5, 18.5, 22, 28), 2, 2);
    p.drawEllipse(QPointF(Centre, 14), 12, 12);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(14, 18, 21, 4));

    // Window onto the pendulum.
    p.setBrush(QColor(40, 22, 10));
    p.drawRect(QRectF(15.5, 26, 18, 18));

    const double angle = 0.34 * std::cos(turn(frame));
    const QPointF pivot(Centre, 24);
    const double length = 15.5;
    const QPointF bob(pivot.x() + length * std::sin(angle), pivot.y() + length * std::cos(angle));
    p.save();
    p.setClipRect(QRectF(15.5, 26, 18, 18));
    p.setPen(roundPen(QColor(200, 160, 60), 1.2));
    p.drawLine(pivot, bob);
    QRadialGradient brass(bob - QPointF(1, 1), 4);
    brass.setColorAt(0, QColor(255, 240, 160));
    brass.setColorAt(1, QColor(190, 130, 20));
    p.setPen(QPen(QColor(120, 80, 10), 0.6));
    p.setBrush(brass);
    p.drawEllipse(bob, 3.6, 3.6);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QLineF(18.5, 42, 22.5, 28));

    // Dial.
    p.setPen(QPen(QColor(200, 160, 60), 1.2));
    p.setBrush(QColor(250, 245, 225));
    p.drawEllipse(QPointF(Centre, 14), 9, 9);
    p.setPen(QPen(QColor(40, 30, 20), 1));
    for (int h = 0; h < 12; ++h) {
        const double a = h * M_PI / 6;
        const double in = h % 3 == 0 ? 5.8 : 6.8;
        p.drawLine(QLineF(Centre + in * std::sin(a), 14 - in * std::cos(a),
                          Centre + 8 * std::sin(a), 14 - 8 * std::cos(a)));
    }
    p.setPen(roundPen(QColor(20, 20, 20), 1.4));
    p.drawLine(QLineF(Centre, 14, Centre - 3.5, 11.5)); // hour hand at ten
    p.drawLine(QLineF(Centre, 14, Centre + 5, 11));      // minute hand at ten past
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(Centre, 14), 1, 1);
}

// One guardsman in profile facing right, feet on groundY; stride is -1..1.
void drawGuardsman(QPainter &p, double x, double groundY, double stride)
{
    const double hip = groundY - 11.5;
    const double legLength = 11.5;
    const QColor trousers(20, 24, 48);
    const double swing = 0.5 * stride;
    // Back leg and back arm first.
    for (double s : {-swing, swing}) {
        const QPointF foot(x + legLength * std::sin(s), hip + legLength * std::cos(s));
        p.setPen(roundPen(trousers, 3.2));
        p.drawLine(QPointF(x, hip), foot);
        p.setPen(roundPen(Qt::black, 2.2));
        p.drawLine(foot, foot + QPointF(2, 0));
    }
    p.setPen(QPen(QColor(230, 40, 40), 0.8));
    const QPointF front(x + legLength * std::sin(swing), hip + legLength * std::cos(swing));
    p.drawLine(QPointF(x, hip + 1), front - QPointF(0, 1.2));

    // Red tunic with white belt and gold buttons.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 20, 24));
    p.drawRoundedRect(QRectF(x - 3.5, groundY - 24, 7.5, 13.5), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x - 3.5, groundY - 17, 7.5, 1.6));
    p.setBrush(QColor(255, 215, 40));
    for (double by : {groundY - 21.5, groundY - 19.5, groundY - 14})
        p.drawEllipse(QPointF(x + 3.2, by), 0.6, 0.6);

    // Rifle at the slope on the shoulder.
    p.setPen(roundPen(QColor(90, 55, 25), 1.4));
    p.drawLine(QLineF(x - 0.5, groundY - 17, x - 4.5, groundY - 32));
    p.setPen(roundPen(QColor(200, 200, 210), 0.8));
    p.drawLine(QLineF(x - 4.5, groundY - 32, x - 5.5, groundY - 35.5));

    // Face and the tall black bearskin.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 200, 160));
    p.drawRoundedRect(QRectF(x - 1, groundY - 28, 4.5, 4.5), 1.5, 1.5);
    p.setBrush(QColor(12, 12, 14));
    p.drawRoundedRect(QRectF(x - 4, groundY - 39, 7.5, 12), 3.5, 3.5);
    p.setPen(QPen(QColor(230, 190, 40), 0.7));
    p.drawLine(QLineF(x + 2.6, groundY - 28, x + 3, groundY - 24));

    // Near arm swings against the near leg, white glove at the end.
    const double armAngle = -0.55 * stride;
    const QPointF shoulder(x + 0.5, groundY - 22.5);
    const QPointF hand(shoulder.x() + 9 * std::sin(armAngle), shoulder.y() + 9 * std::cos(armAngle));
    p.setPen(roundPen(QColor(180, 12, 18), 2.6));
    p.drawLine(shoulder, hand);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(hand, 1.4, 1.4);
}

// 19: two guardsmen in red coats and bearskins march in step.
void drawGuardsmen(QPainter &p, int frame)
{
    fillVertical(p, QRectF(0, 0, Tile, 40), QColor(120, 180, 235), QColor(200, 228, 248));
    // Palace railings behind.
    p.setPen(QPen(QColor(40, 40, 50), 1));
    p.drawLine(QLineF(0, 27.5, 49, 27.5));
    for (double x = 2; x < Tile; x += 4)
        p.drawLine(QLineF(x, 26, x, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 60));
    for (double x = 2; x < Tile; x += 4)
        p.drawEllipse(QPointF(x, 25.5), 0.9, 0.9);

    fillVertical(p, QRectF(0, 40, Tile, 9), QColor(215, 195, 150), QColor(180, 160, 115));
    // Gravel marks slide back as the pair advances.
    p.setBrush(QColor(150, 130, 95));
    const double shift = 2.0 * frame;
    for (double x = -std::fmod(shift, 8.0); x < Tile; x += 8) {
        p.drawRect(QRectF(x, 43, 2.5, 1));
        p.drawRect(QRectF(x + 4, 46.5, 2.5, 1));
    }

    const double stride = std::sin(turn(frame));
    drawGuardsman(p, 15, 44, stride);
    drawGuardsman(p, 35, 44, stride);
}

void drawBall(QPainter &p, QPointF c, double r, const QColor &colour)
{
    QRadialGradient shade(c - QPointF(r * 0.35, r * 0.35), r * 1.3);
    shade.setColorAt(0, colour.lighter(170));
    shade.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(170), 0.6));
    p.setBrush(shade);
    p.drawEllipse(c, r, r);
}

// 20: a wire lottery drum turns with its balls tumbling inside; one ball at a
// time drops out of the chute and joins the row of numbers drawn.
void drawLotteryDrum(QPainter &p, int frame)
{
    // A studio spotlight in steel blue: the singer has the purple to herself.
    QRadialGradient spot(QPointF(Centre, 16), 34);
    spot.setColorAt(0, QColor(130, 160, 200));
    spot.setColorAt(1, QColor(20, 28, 50));
    p.fillRect(QRectF(0, 0, Tile, Tile), spot);

    const QPointF hub(Centre, 17);
    const double radius = 14;
    // Stand and chute.
    p.setPen(roundPen(QColor(200, 200, 215), 2));
    p.drawLine(hub, QPointF(13, 37));
    p.drawLine(hub, QPointF(36, 37));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 170));
    p.drawRect(QRectF(21.5, 30, 6, 7));

    p.setBrush(QColor(200, 230, 255, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(hub, radius, radius);

    // Balls ride round with the drum: 90 degrees a loop, the colour pattern repeating every 90 degrees.
    const double rotation = turn(frame) / 4.0;
    const QColor ring[2] = {QColor(230, 40, 40), QColor(250, 200, 20)};
    for (int i = 0; i < 8; ++i) {
        const double a = rotation + i * M_PI / 4;
        drawBall(p, hub + QPointF(9.5 * std::cos(a), 9.5 * std::sin(a)), 3, ring[i % 2]);
    }
    for (int i = 0; i < 4; ++i) {
        const double a = rotation + M_PI / 4 + i * M_PI / 2;
        drawBall(p, hub + QPointF(4 * std::cos(a), 4 * std::sin(a)), 2.6, QColor(40, 170, 240));
    }

    p.setPen(QPen(QColor(225, 225, 240), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(hub, radius, radius);
    p.setPen(QPen(QColor(225, 225, 240), 0.9));
    for (int i = 0; i < 4; ++i) {
        const double a = rotation + i * M_PI / 2;
        p.drawLine(hub, hub + QPointF(radius * std::cos(a), radius * std::sin(a)));
    }
    p.setBrush(QColor(225, 225, 240));
    p.drawEllipse(hub, 1.8, 1.8);

    // Tray of drawn balls; ball k falls from the chute on frame 2k and lands on
    // 2k+1. The balls are as big as the tray allows and their figures are set
    // on whole pixels, so they read at 49 pixels.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 14, 28));
    p.drawRoundedRect(QRectF(1, 36.5, 47, 12), 6, 6);
    const QColor drawn[4] = {QColor(200, 20, 20), QColor(20, 120, 45), QColor(30, 70, 200), QColor(190, 80, 0)};
    const char *const numbers[4] = {"7", "23", "41", "16"};
    const QFont figures = sansFont(8, true);
    for (int k = 0; k < 4; ++k) {
        QPointF at;
        if (frame == 2 * k)
            at = QPointF(Centre, 31.5);
        else if (frame > 2 * k)
            at = QPointF(7.5 + 11.4 * k, 42);
        else
            continue;
        drawBall(p, at, 5.3, drawn[k]);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(centredText(QString::fromLatin1(numbers[k]), figures, QRectF(at.x() - 5, at.y() - 5, 10, 10)));
    }
}

// 21: after a blank stave, each frame writes the next note of "Twinkle,
// Twinkle, Little Star" on the sheet while its key goes down.
void drawPianoAndMusic(QPainter &p, int frame)
{
    fillVertical(p, QRectF(0, 0, Tile, Tile), QColor(60, 24, 20), QColor(24, 10, 8));

    const QColor highlight(230, 50, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 248, 232));
    p.drawRect(QRectF(2, 2, 45, 23));
    const double bottomLine = 20.5;
    const double step = 1.5; // one letter of the scale
    p.setPen(QPen(QColor(70, 70, 70), 0.7));
    for (int l = 0; l < 5; ++l)
        p.drawLine(QLineF(4, bottomLine - l * 2 * step, 45, bottomLine - l * 2 * step));

    // Treble clef, curled round the G line.
    QPainterPath clef;
    const double g = bottomLine - 2 * step;
    clef.moveTo(6.3, bottomLine + 2.2);
    clef.quadTo(7.2, bottomLine + 4.3, 8.6, bottomLine + 2.5);
    clef.cubicTo(8.9, g - 2, 7.2, g - 10, 8.6, g - 13);
    clef.cubicTo(10.6, g - 11, 10.2, g - 8, 6.8, g - 4);
    clef.cubicTo(4.6, g - 1.5, 5.5, g + 2.8, 8.4, g + 2.8);
    clef.cubicTo(11.2, g + 2.8, 11.2, g - 2, 8.4, g - 2);
    clef.cubicTo(6.8, g - 2, 6.5, g + 0.5, 7.8, g + 1);
    p.setPen(roundPen(QColor(30, 30, 30), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clef);

    // Scale steps above the bottom line (E), from G upward: G G D D E E D.
    const int tune[7] = {2, 2, 6, 6, 7, 7, 6};
    for (int i = 0; i < frame; ++i) {
        const double x = 15 + i * 4.7;
        const double y = bottomLine - tune[i] * step;
        const bool newest = i == frame - 1;
        const bool last = i == 6; // the phrase ends on a half note
        const QColor ink = newest ? highlight : QColor(20, 20, 20);
        p.save();
        p.translate(x, y);
        p.rotate(-20);
        p.setPen(last ? QPen(ink, 0.9) : Qt::NoPen);
        p.setBrush(last ? Qt::NoBrush : QBrush(ink));
        p.drawEllipse(QPointF(0, 0), last ? 1.7 : 2.0, last ? 1.2 : 1.5);
        p.restore();
        // Stems point up below the middle line and down above it.
        p.setPen(QPen(ink, 0.8));
        if (tune[i] < 4)
            p.drawLine(QLineF(x + 1.8, y - 0.3, x + 1.8, y - 8));
        else
            p.drawLine(QLineF(x - 1.8, y + 0.3, x - 1.8, y + 8));
    }

    // Keyboard: eight white keys from G with the black keys over them.
    const double keysTop = 28, keysBottom = 47, keyWidth = 5.5, left = 2.5;
    const int pressed = frame == 0 ? -1 : tune[frame - 1] - 2;
    p.setBrush(QColor(10, 10, 10));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(0, keysTop - 1.5, Tile, 1.5));
    for (int k = 0; k < 8; ++k) {
        const QRectF key(left + k * keyWidth, keysTop, keyWidth, keysBottom - keysTop);
        p.setPen(QPen(QColor(90, 90, 90), 0.6));
        p.setBrush(k == pressed ? highlight.lighter(140) : QColor(250, 250, 245));
        p.drawRect(k == pressed ? key.adjusted(0, 0, 0, -1.5) : key);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 15, 15));
    for (int k : {0, 1, 3, 4, 6})
        p.drawRect(QRectF(left + (k + 1) * keyWidth - 1.75, keysTop, 3.5, 11));
}

// 22: a diamond kite sways and dips on the wind, its bowed tail rippling.
void drawKite(QPainter &p, int frame)
{
    fillVertical(p, QRectF(0, 0, Tile, Tile), QColor(60, 140, 235), QColor(170, 215, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    for (QPointF c : {QPointF(8, 9), QPointF(12, 7), QPointF(15, 9.5)})
        p.drawEllipse(c, 4.5, 3);
    for (QPointF c : {QPointF(38, 33), QPointF(42, 31), QPointF(45, 33.5)})
        p.drawEllipse(c, 4, 2.6);
    p.setBrush(QColor(80, 170, 60));
    QPainterPath hill;
    hill.moveTo(0, 43);
    hill.cubicTo(12, 39, 30, 41, 49, 46);
    hill.lineTo(49, 49);
    hill.lineTo(0, 49);
    hill.closeSubpath();
    p.drawPath(hill);

    const double a = turn(frame);
    const QPointF centre(27 + 4 * std::sin(a), 16 + 1.5 * std::sin(2 * a));
    const double tilt = 12 * std::sin(a + 0.6);

    // String down to the hill.
    p.setPen(QPen(QColor(255, 255, 255), 0.7));
    p.setBrush(Qt::NoBrush);
    QPainterPath line;
    line.moveTo(centre + QPointF(0, 3));
    line.quadTo(QPointF(centre.x() - 6, 36), QPointF(4, 45));
    p.drawPath(line);

    p.save();
    p.translate(centre);
    p.rotate(tilt);
    // Tail waving behind, with bows.
    QPainterPath tail;
    tail.moveTo(0, 12);
    QPointF bows[3];
    for (int i = 1; i <= 3; ++i) {
        const double y = 12 + i * 6.5;
        const double x = 3.2 * std::sin(a * 1 - i * 1.3) * (0.5 + i * 0.25);
        tail.lineTo(x, y);
        bows[i - 1] = QPointF(x, y);
    }
    p.setPen(QPen(QColor(60, 40, 40), 0.8));
    p.drawPath(tail);
    const QColor bowColours[3] = {QColor(255, 220, 0), QColor(230, 30, 60), QColor(40, 80, 220)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(bowColours[i]);
        const QPointF c = bows[i];
        p.drawPolygon(QPolygonF({c, c + QPointF(-3, -1.5), c + QPointF(-3, 1.5)}));
        p.drawPolygon(QPolygonF({c, c + QPointF(3, -1.5), c + QPointF(3, 1.5)}));
    }
    // Sail in four coloured quarters.
    const QPointF top(0, -11), right(8, -3), bottom(0, 12), left(-8, -3), mid(0, -3);
    const struct { QPointF a, b; QColor c; } quarters[] = {
        {top, right, QColor(235, 30, 40)}, {right, bottom, QColor(255, 210, 0)},
        {bottom, left, QColor(235, 30, 40)}, {left, top, QColor(255, 210, 0)},
    };
    for (const auto &q : quarters) {
        p.setBrush(q.c);
        p.drawPolygon(QPolygonF({mid, q.a, q.b}));
    }
    p.setPen(QPen(QColor(90, 50, 20), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawLine(top, bottom);
    p.drawLine(left, right);
    p.setPen(QPen(QColor(120, 20, 20), 0.6));
    p.drawPolygon(QPolygonF({top, right, bottom, left}));
    p.restore();
}

// 23: a clown's face: the hair bobs, the left eye winks, then the red nose
// swells with a honk.
void drawClown(QPainter &p, int frame)
{
    p.fillRect(QRectF(0, 0, Tile, Tile), QColor(255, 225, 90));
    p.setPen(Qt::NoPen);
    const QColor confetti[3] = {QColor(240, 90, 160), QColor(70, 170, 240), QColor(120, 200, 80)};
    const QPointF bits[] = {{5, 5}, {44, 7}, {4, 44}, {45, 42}, {42, 24}, {6, 25}, {24, 46}};
    for (int i = 0; i < 7; ++i) {
        p.setBrush(confetti[i % 3]);
        p.drawEllipse(bits[i], 1.6, 1.6);
    }
    // The face drawn a little smaller than the tile so hat and hair keep clear of the edges.
    p.save();
    p.translate(Centre, Centre);
    p.scale(0.9, 0.9);
    p.translate(-Centre, -Centre);

    const bool wink = frame == 2 || frame == 3;
    const bool honk = frame == 5 || frame == 6;
    const double bob = frame % 2 == 0 ? 0 : -1.2;

    // Hair in curly tufts either side.
    p.setBrush(QColor(240, 80, 20));
    for (int side : {-1, 1})
        for (QPointF c : {QPointF(15, 16), QPointF(11, 21), QPointF(10, 27), QPointF(13, 32)})
            p.drawEllipse(QPointF(Centre + side * (Centre - c.x()), c.y() + bob), 4.5, 4.5);

    // Face.
    p.setBrush(QColor(252, 250, 245));
    p.setPen(QPen(QColor(200, 180, 170), 0.8));
    p.drawEllipse(QPointF(Centre, 26), 12.5, 15);

    // Pointed hat with a bobble.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 90, 220));
    p.drawPolygon(QPolygonF({{16.5, 14}, {32.5, 14}, {Centre + 2, 1.5 + bob}}));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(Centre + 2, 2.5 + bob), 2.3, 2.3);
    p.setBrush(QColor(255, 225, 60));
    for (QPointF d : {QPointF(21, 11), QPointF(26.5, 8), QPointF(28.5, 12)})
        p.drawEllipse(d, 1, 1);

    // Eyes with painted blue diamonds; the left one winks.
    for (int side : {-1, 1}) {
        const QPointF eye(Centre + side * 5, 22);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 140, 240));
        p.drawPolygon(QPolygonF({eye + QPointF(0, -5.5), eye + QPointF(2.5, 0), eye + QPointF(0, 5), eye + QPointF(-2.5, 0)}));
        if (side < 0 && wink) {
            p.setPen(roundPen(QColor(20, 20, 20), 1.2));
            p.drawLine(QLineF(eye + QPointF(-2, 0.3), eye + QPointF(2, 0.3)));
        } else {
            p.setBrush(Qt::white);
            p.drawEllipse(eye, 1.9, 2.3);
            p.setBrush(QColor(20, 20, 20));
            p.drawEllipse(eye + QPointF(0, 0.3), 1.2, 1.4);
        }
    }

    // Big red smile, wider during the honk.
    const double grin = honk ? 1.5 : 0;
    QPainterPath smile;
    smile.moveTo(15 - grin, 30);
    smile.cubicTo(18, 40, 31, 40, 34 + grin, 30);
    smile.cubicTo(30, 35.5 + grin, 19, 35.5 + grin, 15 - grin, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 20, 30));
    p.drawPath(smile);

    // Nose.
    const double nose = honk ? 5 : 3.8;
    drawBall(p, QPointF(Centre, 28), nose, QColor(235, 20, 20));
    if (honk) {
        p.setPen(roundPen(QColor(230, 40, 40), 1));
        p.drawLine(QLineF(34, 24, 38, 22));
        p.drawLine(QLineF(35, 28, 39.5, 28));
        p.drawLine(QLineF(14, 24, 10, 22));
    }
    p.restore();
}

// 24: a toy locomotive steams along: the wheels turn with their coupling rod,
// puffs roll back from the chimney and the sleepers slide by beneath.
void drawSteamTrain(QPainter &p, int frame)
{
    fillVertical(p, QRectF(0, 0, Tile, 40), QColor(110, 180, 240), QColor(200, 230, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 190, 90));
    p.drawRect(QRectF(0, 38, Tile, 11));

    // Sleepers and rail.
    p.setBrush(QColor(120, 80, 45));
    const double shift = 2.0 * frame;
    for (double x = -std::fmod(shift, 8.0); x < Tile; x += 8)
        p.drawRect(QRectF(x, 44, 4, 2.5));
    p.setBrush(QColor(110, 110, 120));
    p.drawRect(QRectF(0, 43, Tile, 1.5));

    // The engine surges forward and back on its coupling and bobs on its springs
    // with every beat, while the wheels turn under it.
    const double surge = 2.5 * std::sin(turn(frame));
    const double bob = frame % 2 ? 0.8 : 0;
    p.save();
    p.translate(surge, 0);

    // Steam: four puffs at staggered ages drift back, low enough to stay under
    // the top edge, and grow as they fade.
    for (int i = 0; i < 4; ++i) {
        const double age = std::fmod(frame + 2.0 * i, 8.0);
        const QPointF c(34.5 - age * 3.6, 9 - age * 0.3);
        const double r = 2 + age * 0.45;
        p.setBrush(QColor(255, 255, 255, int(255 * (1.0 - age / 10.0))));
        p.drawEllipse(c, r, r * 0.85);
    }

    p.save();
    p.translate(0, bob);
    // Boiler, smokebox, chimney and dome.
    p.setBrush(QColor(220, 30, 40));
    p.drawRoundedRect(QRectF(17, 21, 21, 12), 3, 3);
    p.setBrush(QColor(40, 40, 48));
    p.drawRoundedRect(QRectF(36, 21.5, 5, 11), 2, 2);
    p.drawPolygon(QPolygonF({{32.5, 21.5}, {36.5, 21.5}, {37.5, 12.5}, {31.5, 12.5}}));
    p.drawRect(QRectF(31, 11, 7, 2));
    p.setBrush(QColor(255, 200, 40));
    p.drawRoundedRect(QRectF(24, 17.5, 5, 5), 2.5, 2.5);
    p.drawRect(QRectF(17, 25.5, 19, 1.5));

    // Cab with roof and window.
    p.setBrush(QColor(30, 80, 200));
    p.drawRect(QRectF(6, 14, 13, 20));
    p.setBrush(QColor(20, 50, 140));
    p.drawRect(QRectF(4.5, 12.5, 16, 2.5));
    p.setBrush(QColor(255, 240, 150));
    p.drawRoundedRect(QRectF(9, 17, 7, 6), 1, 1);

    // Footplate and cow-catcher.
    p.setBrush(QColor(40, 40, 48));
    p.drawRect(QRectF(4, 33, 38, 2.5));
    p.setBrush(QColor(255, 200, 40));
    p.drawPolygon(QPolygonF({{41, 33}, {45.5, 42.5}, {41, 42.5}}));
    p.restore();

    // Wheels: a light tyre and four dark spokes, turning an eighth of a circle a
    // frame; the crank pins turn with them, carrying the rod.
    const double angle = turn(frame); // clockwise on screen, rolling to the right
    const auto wheel = [&p, angle](QPointF c, double r) {
        p.setPen(QPen(QColor(255, 210, 40), 1.2));
        p.setBrush(QColor(220, 36, 36));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(QColor(90, 10, 10), 1.1, Qt::SolidLine, Qt::FlatCap));
        for (int k = 0; k < 2; ++k) {
            const QPointF d((r - 0.9) * std::cos(angle + k * M_PI / 2), (r - 0.9) * std::sin(angle + k * M_PI / 2));
            p.drawLine(c - d, c + d);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 40));
        p.drawEllipse(c, 1.3, 1.3);
    };
    const QPointF big[2] = {{13, 38}, {26, 38}};
    const double pin = 3.2;
    for (QPointF c : big)
        wheel(c, 5.5);
    wheel(QPointF(37, 39.5), 3.7);

    const QPointF offset(pin * std::cos(angle + M_PI / 4), pin * std::sin(angle + M_PI / 4));
    p.setPen(roundPen(QColor(235, 235, 245), 1.6));
    p.drawLine(big[0] + offset, big[1] + offset);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    for (QPointF c : big)
        p.drawEllipse(c + offset, 1, 1);
    p.restore();
}

} // namespace

void drawObjectB(QPainter &p, int object, int frame)
{
    p.save();
    switch (object) {
    case 13: drawHangman(p, frame); break;
    case 14: drawCaterpillar(p, frame); break;
    case 15: drawBubbles(p, frame); break;
    case 16: drawRoad(p, frame); break;
    case 17: drawKioskPoppingUp(p, frame); break;
    case 18: drawPendulumClock(p, frame); break;
    case 19: drawGuardsmen(p, frame); break;
    case 20: drawLotteryDrum(p, frame); break;
    case 21: drawPianoAndMusic(p, frame); break;
    case 22: drawKite(p, frame); break;
    case 23: drawClown(p, frame); break;
    case 24: drawSteamTrain(p, frame); break;
    default: break;
    }
    p.restore();
}

} // namespace art
