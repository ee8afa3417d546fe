// The "Flags of the World" faces: each country's flag in the top of the tile and its
// name in a strip below. Stripe edges sit on whole pixels so they stay crisp at
// ratio 1; emblems are simplified vector shapes sized to read at 49 pixels.
#include "art.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace art {

namespace {

// Every country draws into this 49 by 33 box. drawFlag scales y afterwards, so the same drawing
// fills a shorter flag when the name needs two lines.
constexpr double W = 49; // flag width
constexpr double H = 33; // flag height; the name strip fills the rest of the tile

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

const QColor White = rgb(255, 255, 255);
const QColor Black = rgb(0, 0, 0);

// Takes two corners, not a size: fillBox(p, 0, 8, W, 25, c) covers y 8 up to 25, which is 17 rows.
void fillBox(QPainter &p, double x0, double y0, double x1, double y1, const QColor &c)
{
    p.fillRect(QRectF(x0, y0, x1 - x0, y1 - y0), c);
}

// The polygon is closed back to its first point and filled without an outline.
void fillPolygon(QPainter &p, std::initializer_list<QPointF> points, const QColor &c)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    p.fillPath(path, c);
}

// Horizontal stripes of equal height, top to bottom, edges rounded to pixels.
void horizontalStripes(QPainter &p, std::initializer_list<QColor> colors)
{
    // H is a double, so the division is exact before rounding, and each stripe starts where the
    // last one ended, with no gap or overlap. Five stripes, as for Cuba, get edges 0, 7, 13, 20,
    // 26 and 33, giving heights 7, 6, 7, 6 and 7.
    const int n = int(colors.size());
    int i = 0;
    for (const QColor &c : colors) {
        fillBox(p, 0, qRound(H * i / n), W, qRound(H * (i + 1) / n), c);
        ++i;
    }
}

// Vertical stripes of equal width, hoist to fly, edges rounded to pixels.
void verticalStripes(QPainter &p, std::initializer_list<QColor> colors)
{
    // Three stripes get edges 0, 16, 33 and 49, so the middle one is a pixel wider than the outer
    // two.
    const int n = int(colors.size());
    int i = 0;
    for (const QColor &c : colors) {
        fillBox(p, qRound(W * i / n), 0, qRound(W * (i + 1) / n), H, c);
        ++i;
    }
}

// A regular star; the first point looks in the direction `angle` (degrees, 0 = right,
// -90 = up).
QPainterPath star(QPointF centre, double outer, double inner, int points, double angle = -90)
{
    // There are twice as many vertices as points, alternating outer and inner radius, each 180 /
    // points degrees on from the last. With five points starting at -90, the outer vertices are at
    // -90, -18, 54, 126 and 198 degrees.
    QPolygonF poly;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = qDegreesToRadians(angle + 180.0 * i / points);
        const double r = i % 2 ? inner : outer;
        poly << centre + QPointF(r * qCos(a), r * qSin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath fivePointStar(QPointF centre, double outer, double angle = -90)
{
    return star(centre, outer, outer * 0.382, 5, angle);
}

QPainterPath disc(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// A Scandinavian cross: the upright's left edge and the bar's top edge in pixels,
// the cross `width` wide, with an optional border of `rim` pixels in another colour.
void nordicCross(QPainter &p, const QColor &field, int x, int y, int width, const QColor &cross,
                 int rim = 0, const QColor &rimColor = QColor())
{
    // The field comes first, then the rim as bands widened by `rim` on each side, then the cross
    // over them, so the rim shows only as a border. For Norway the blue upright covers x 15 to 20
    // on white from 13 to 22.
    fillBox(p, 0, 0, W, H, field);
    if (rim > 0) {
        fillBox(p, x - rim, 0, x + width + rim, H, rimColor);
        fillBox(p, 0, y - rim, W, y + width + rim, rimColor);
    }
    fillBox(p, x, 0, x + width, H, cross);
    fillBox(p, 0, y, W, y + width, cross);
}

// The Union Flag stretched over `r`, built on its 60 x 30 construction grid.
void unionJack(QPainter &p, const QRectF &r)
{
    // The clip keeps the diagonals, which run past the corners, inside r. The scale maps the 60 by
    // 30 grid onto r, so in a 24 by 16 canton one grid unit is 0.4 pixels across and about 0.53
    // down.
    const QColor blue = rgb(1, 33, 105), red = rgb(200, 16, 46);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.translate(r.topLeft());
    p.scale(r.width() / 60.0, r.height() / 30.0);
    fillBox(p, 0, 0, 60, 30, blue);

    // The diagonals of a 60 by 30 grid rise one in two, so (2, 1) / √5 is the unit vector along
    // the top-left to bottom-right diagonal and (-1, 2) / √5 is at right angles to it. The other
    // diagonal mirrors them.
    const double s5 = qSqrt(5.0);
    const QPointF downA(2 / s5, 1 / s5), normalA(-1 / s5, 2 / s5); // top-left to bottom-right
    const QPointF downB(2 / s5, -1 / s5), normalB(1 / s5, 2 / s5);  // bottom-left to top-right
    // A band is the strip between two offsets from the line running from `from` to `to`, measured
    // along `normal`. Offsets -3 to 3 give a band 6 units wide centred on the line.
    auto band = [](QPointF from, QPointF to, QPointF normal, double off0, double off1) {
        QPainterPath path;
        path.addPolygon(QPolygonF({from + normal * off0, to + normal * off0, to + normal * off1,
                                   from + normal * off1}));
        path.closeSubpath();
        return path;
    };
    const QPointF tl(0, 0), br(60, 30), bl(0, 30), tr(60, 0), c(30, 15);
    // Both diagonals start and end 5 units beyond the corners, so the bands' square ends fall
    // outside the clip and the corners are fully covered.
    p.fillPath(band(tl - downA * 5, br + downA * 5, normalA, -3, 3), White);
    p.fillPath(band(bl - downB * 5, tr + downB * 5, normalB, -3, 3), White);
    // The red diagonals are counterchanged: broad white above them at the hoist.
    const struct { QRectF q; QPointF from, to, normal; double off0, off1; } reds[] = {
        {QRectF(0, 0, 30, 15), tl - downA * 5, c, normalA, 0, 2},
        {QRectF(30, 15, 30, 15), c, br + downA * 5, normalA, -2, 0},
        {QRectF(30, 0, 30, 15), c, tr + downB * 5, normalB, -2, 0},
        {QRectF(0, 15, 30, 15), bl - downB * 5, c, normalB, 0, 2},
    };
    // Each red quarter is clipped to its quadrant and lies on one side of the diagonal only. The
    // offset is 0 to 2 in the two left quadrants and -2 to 0 in the two right ones, so the red
    // switches sides at the centre.
    for (const auto &d : reds) {
        p.save();
        p.setClipRect(d.q, Qt::IntersectClip);
        p.fillPath(band(d.from, d.to, d.normal, d.off0, d.off1), red);
        p.restore();
    }
    // The upright cross comes last, red 6 units wide over white 10, so it covers the diagonals
    // where they meet.
    fillBox(p, 25, 0, 35, 30, White);
    fillBox(p, 0, 10, 60, 20, White);
    fillBox(p, 27, 0, 33, 30, red);
    fillBox(p, 0, 12, 60, 18, red);
    p.restore();
}

void australia(QPainter &p)
{
    // A blue field with the Union Flag as a 24 by 16 canton in the top left.
    fillBox(p, 0, 0, W, H, rgb(1, 33, 105));
    unionJack(p, QRectF(0, 0, 24, 16));
    // The Commonwealth Star under the canton and the Southern Cross in the fly.
    p.fillPath(star(QPointF(12.25, 24.75), 5.0, 2.2, 7), White);
    // Star positions are fractions of half the width and of the height, so crossStar(1.50, 0.83)
    // lands at (36.75, about 27.4) in the fly. Each is seven-pointed, with the inner radius 0.45
    // of the outer.
    const double fx = W / 2, fy = H;
    auto crossStar = [&](double x, double y, double outer) {
        p.fillPath(star(QPointF(fx * x, fy * y), outer, outer * 0.45, 7), White);
    };
    crossStar(1.50, 0.83, 2.6);
    crossStar(1.50, 0.17, 2.6);
    crossStar(1.25, 0.42, 2.6);
    crossStar(1.74, 0.36, 2.6);
    p.fillPath(fivePointStar(QPointF(fx * 1.62, fy * 0.57), 1.5), White);
}

void usa(QPainter &p)
{
    // The flag's own proportions, 19 by 10, give thirteen equal stripes of two
    // pixels each; it hangs in the middle of the flag's place on the name strip's paper.
    const int top = 4, stripe = 2;
    // The paper colour fills the flag's place. The stripes then cover y 4 to 30, leaving bands of
    // paper above and below.
    fillBox(p, 0, 0, W, H, rgb(244, 242, 232));
    const QColor red = rgb(178, 34, 52);
    for (int i = 0; i < 13; ++i)
        fillBox(p, 0, top + i * stripe, W, top + (i + 1) * stripe, i % 2 ? White : red);
    // The canton covers the top seven stripes, y 4 to 18, and 20 pixels of width.
    fillBox(p, 0, top, 20, top + 7 * stripe, rgb(60, 59, 110));
    // Fifty stars in nine rows of six and five.
    for (int row = 0; row < 9; ++row) {
        const int count = row % 2 ? 5 : 6;
        for (int i = 0; i < count; ++i) {
            // Five-star rows start 1.6 further right, between the stars of the six-star rows. Rows
            // are 1.42 apart from y 5.3, and a six-star row reaches x 18.15, inside the canton's
            // 20.
            const double x = 1.9 + (row % 2 ? 1.6 : 0) + i * 3.25;
            const double yy = top + 1.3 + row * 1.42;
            p.fillPath(fivePointStar(QPointF(x, yy), 0.9), White);
        }
    }
}

// The upright covers x 16 to 21 and the bar y 14 to 19, so the cross sits nearer the hoist than
// the fly.
void denmark(QPainter &p) { nordicCross(p, rgb(200, 16, 46), 16, 14, 5, White); }

void uk(QPainter &p) { unionJack(p, QRectF(0, 0, W, H)); }

void brazil(QPainter &p)
{
    fillBox(p, 0, 0, W, H, rgb(0, 156, 59));
    // The yellow rhombus stops 4 pixels short of each side and 3.5 short of the top and bottom.
    fillPolygon(p, {QPointF(4, H / 2), QPointF(W / 2, 3.5), QPointF(W - 4, H / 2), QPointF(W / 2, H - 3.5)},
                rgb(255, 223, 0));
    const QPointF c(W / 2, H / 2);
    const double r = 8.5;
    p.fillPath(disc(c, r), rgb(0, 39, 118));
    p.save();
    // Clipping to the globe keeps the band and the stars inside it; restore removes the clip.
    p.setClipPath(disc(c, r));
    // The motto band arches across the globe, rising towards the fly.
    QPainterPath arc;
    // The band starts and ends one pixel outside the globe, so the clip cuts off its flat ends.
    arc.moveTo(c + QPointF(-r - 1, 1.5));
    arc.quadTo(c + QPointF(-1, -4.5), c + QPointF(r + 1, -0.5));
    p.strokePath(arc, QPen(White, 2.4, Qt::SolidLine, Qt::FlatCap));
    const QPointF stars[] = {{-3.5, 3.5}, {0, 5.5}, {3, 3}, {5, 5}, {-1, 2.5}, {1.5, 1}, {-5.5, 4.5}, {3.5, -4.5}};
    for (const QPointF &s : stars)
        p.fillPath(disc(c + s, 0.75), White);
    p.restore();
}

void canada(QPainter &p)
{
    const QColor red = rgb(216, 6, 33);
    fillBox(p, 0, 0, W, H, White);
    // Red bars 12 pixels wide at each side leave a white centre 25 wide, from x 12 to 37.
    fillBox(p, 0, 0, 12, H, red);
    fillBox(p, 37, 0, W, H, red);
    // The eleven-pointed maple leaf, right half mirrored; stem bottom at y 2030.
    static const QPointF half[] = {
        {0, -2000}, {332, -1348}, {423, -1321}, {750, -1510}, {546, -458}, {657, -401},
        {1080, -855}, {1185, -608}, {1258, -570}, {1800, -685}, {1614, -113}, {1648, -34},
        {1860, 65}, {919, 827}, {899, 900}, {1015, 1220}, {156, 1069}, {45, 1167}, {90, 2030},
    };
    // The right half runs from the top point down to the stem's foot. The mirrored half is added
    // in reverse order back up the left side, stopping before index 0 so the top point is not
    // repeated.
    QPolygonF leaf;
    for (const QPointF &pt : half)
        leaf << pt;
    for (int i = int(std::size(half)) - 1; i > 0; --i)
        leaf << QPointF(-half[i].x(), half[i].y());
    // The leaf spans y -2000 to 2030, 4030 units, scaled to 25.5 pixels. After the shift to the
    // centre its top lands near y 4.1 and its foot near 29.6.
    const double scale = 25.5 / 4030.0;
    QTransform t;
    t.translate(W / 2, H / 2 + 0.3);
    t.scale(scale, scale);
    QPainterPath path;
    path.addPolygon(t.map(leaf));
    path.closeSubpath();
    p.fillPath(path, red);
}

void china(QPainter &p)
{
    fillBox(p, 0, 0, W, H, rgb(238, 28, 37));
    const QColor yellow = rgb(255, 255, 0);
    // The flag is laid out on a 30 by 20 grid, so one unit is about 1.63 pixels across and 1.65
    // down.
    const double ux = W / 30, uy = H / 20;
    const QPointF big(5 * ux, 5 * uy);
    p.fillPath(fivePointStar(big, 3 * uy), yellow);
    const QPointF smalls[] = {{10, 2}, {12, 4}, {12, 7}, {10, 9}};
    for (const QPointF &s : smalls) {
        const QPointF c(s.x() * ux, s.y() * uy);
        const QPointF d = big - c;
        // Each small star is turned so that its first point aims at the big star's centre. For the
        // one at (10, 2), the direction is atan2(3 uy, -5 ux).
        p.fillPath(fivePointStar(c, 1.15 * uy, qRadiansToDegrees(qAtan2(d.y(), d.x()))), yellow);
    }
}

void kuwait(QPainter &p)
{
    horizontalStripes(p, {rgb(0, 122, 61), White, rgb(206, 17, 38)});
    // The black trapezoid's short side at x 12 runs from y 11 to 22, the same edges
    // horizontalStripes gives the white stripe.
    fillPolygon(p, {QPointF(0, 0), QPointF(12, 11), QPointF(12, 22), QPointF(0, H)}, Black);
}

void ghana(QPainter &p)
{
    horizontalStripes(p, {rgb(206, 17, 38), rgb(252, 209, 22), rgb(0, 107, 63)});
    // The star's centre at 17.2 is a little below the flag's middle at 16.5.
    p.fillPath(fivePointStar(QPointF(W / 2, 17.2), 5.9), Black);
}

// The blue cross is 9 pixels thick: the upright covers x 14 to 23 and the bar y 12 to 21.
void finland(QPainter &p) { nordicCross(p, White, 14, 12, 9, rgb(0, 47, 108)); }

void japan(QPainter &p)
{
    fillBox(p, 0, 0, W, H, White);
    p.fillPath(disc(QPointF(W / 2, H / 2), 10), rgb(188, 0, 45));
}

void jamaica(QPainter &p)
{
    const QColor green = rgb(0, 155, 58);
    // Green triangles meet at the centre from the top and bottom edges, and black ones from the
    // hoist and fly. The gold saltire is then stroked over the seams.
    fillPolygon(p, {QPointF(0, 0), QPointF(W, 0), QPointF(W / 2, H / 2)}, green);
    fillPolygon(p, {QPointF(0, H), QPointF(W, H), QPointF(W / 2, H / 2)}, green);
    fillPolygon(p, {QPointF(0, 0), QPointF(0, H), QPointF(W / 2, H / 2)}, Black);
    fillPolygon(p, {QPointF(W, 0), QPointF(W, H), QPointF(W / 2, H / 2)}, Black);
    // Square caps carry the gold past the corners, and drawFlag's clip cuts it at the flag's
    // edges. The pen is cleared afterwards, leaving it as drawFlag set it.
    const QPen gold(rgb(254, 209, 0), 5.5, Qt::SolidLine, Qt::SquareCap);
    p.setPen(gold);
    p.drawLine(QPointF(0, 0), QPointF(W, H));
    p.drawLine(QPointF(0, H), QPointF(W, 0));
    p.setPen(Qt::NoPen);
}

void cuba(QPainter &p)
{
    horizontalStripes(p, {rgb(0, 42, 143), White, rgb(0, 42, 143), White, rgb(0, 42, 143)});
    // The red triangle's tip reaches about x 28.6 on the middle line. The star sits inside it, 0.6
    // below the middle.
    fillPolygon(p, {QPointF(0, 0), QPointF(H * 0.866, H / 2), QPointF(0, H)}, rgb(207, 20, 43));
    p.fillPath(fivePointStar(QPointF(H * 0.29, H / 2 + 0.6), 5.2), White);
}

void ireland(QPainter &p) { verticalStripes(p, {rgb(22, 155, 98), White, rgb(255, 136, 62)}); }

void germany(QPainter &p) { horizontalStripes(p, {Black, rgb(221, 0, 0), rgb(255, 206, 0)}); }

void france(QPainter &p) { verticalStripes(p, {rgb(0, 35, 149), White, rgb(237, 41, 57)}); }

void greece(QPainter &p)
{
    const QColor blue = rgb(13, 94, 175);
    // Nine stripes, blue first and last, rounded as in horizontalStripes, give edges 0, 4, 7, 11,
    // 15, 18, 22, 26, 29 and 33. The 18 by 18 canton therefore ends on a stripe edge.
    for (int i = 0; i < 9; ++i)
        fillBox(p, 0, qRound(H * i / 9), W, qRound(H * (i + 1) / 9), i % 2 ? White : blue);
    fillBox(p, 0, 0, 18, 18, blue);
    // The white cross, 4 wide at 7 to 11, is centred in the 18-pixel canton.
    fillBox(p, 7, 0, 11, 18, White);
    fillBox(p, 0, 7, 18, 11, White);
}

void guyana(QPainter &p)
{
    // Each triangle after the first lies over part of the one before, so the earlier colours
    // remain as borders: white round the yellow, and black round the red, which is inset 1.8 at
    // the hoist and stops 3 short of the black tip.
    fillBox(p, 0, 0, W, H, rgb(0, 158, 73));
    fillPolygon(p, {QPointF(0, 0), QPointF(W, H / 2), QPointF(0, H)}, White);
    fillPolygon(p, {QPointF(0, 1.8), QPointF(W - 3.5, H / 2), QPointF(0, H - 1.8)}, rgb(252, 209, 22));
    fillPolygon(p, {QPointF(0, 0), QPointF(W / 2, H / 2), QPointF(0, H)}, Black);
    fillPolygon(p, {QPointF(0, 1.8), QPointF(W / 2 - 3, H / 2), QPointF(0, H - 1.8)}, rgb(206, 17, 38));
}

// A red cross 4 thick at x 16 and y 14, edged by 2 pixels of white on every side.
void iceland(QPainter &p) { nordicCross(p, rgb(2, 82, 156), 16, 14, 4, rgb(220, 30, 53), 2, White); }

void newZealand(QPainter &p)
{
    fillBox(p, 0, 0, W, H, rgb(1, 33, 105));
    unionJack(p, QRectF(0, 0, 24, 16));
    // The Southern Cross: four red stars edged in white.
    auto crossStar = [&](double x, double y, double outer) {
        // Positions are fractions of the flag's width and height. Each star is a slightly larger
        // white star under a red one with the same centre and angle, so a white edge shows round
        // it.
        const QPointF c(W * x, H * y);
        p.fillPath(fivePointStar(c, outer + 1.1), White);
        p.fillPath(fivePointStar(c, outer), rgb(200, 16, 46));
    };
    crossStar(0.75, 0.83, 3.1);
    crossStar(0.75, 0.22, 2.8);
    crossStar(0.62, 0.48, 2.6);
    crossStar(0.88, 0.41, 2.3);
}

void norway(QPainter &p) { nordicCross(p, rgb(186, 12, 47), 15, 14, 5, rgb(0, 32, 91), 2, White); }

void iraq(QPainter &p)
{
    horizontalStripes(p, {rgb(206, 17, 38), White, Black});
    // "Allahu akbar" in a simplified Kufic hand: tall letters on a baseline.
    const QColor green = rgb(0, 122, 61);
    // The strokes are 1.2 thick and stand on a baseline at y 19.5, inside the white stripe that
    // horizontalStripes puts at y 11 to 22.
    const double base = 19.5, top = 12.6, t = 1.2;
    // An upright runs from y0 down to the baseline.
    auto upright = [&](double x, double y0) { fillBox(p, x, y0, x + t, base, green); };
    // Right word, read from the right: alif, lam, lam, ha.
    upright(35.5, top);
    upright(32.5, top);
    upright(29.8, top);
    // A baseline stroke joins the right word's letters from x 25.3 to 36.7.
    fillBox(p, 25.3, base - t, 36.7, base, green);
    // The loop is an outline, so drawEllipse needs a pen; the pen is cleared right after.
    p.setPen(QPen(green, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(26.6, base - 2.3), 1.3, 1.6);
    p.setPen(Qt::NoPen);
    // Left word: alif with hamza, kaf, ba, ra.
    upright(22.3, top);
    fillBox(p, 21.0, top - 1.3, 23.5, top - 0.4, green);
    upright(18.8, top + 1);
    fillBox(p, 15.8, top + 1, 20.0, top + 2.2, green);
    upright(15.8, base - 3.2);
    fillBox(p, 12.2, base - t, 20.0, base, green);
    // The slanted piece hangs below the baseline at the left end of the word.
    fillPolygon(p, {QPointF(12.2, base - t), QPointF(13.4, base - t), QPointF(12.0, base + 1.8),
                    QPointF(10.8, base + 1.8)},
                green);
}

void india(QPainter &p)
{
    horizontalStripes(p, {rgb(255, 153, 51), White, rgb(19, 136, 8)});
    // The Ashoka Chakra: a navy wheel of 24 spokes.
    const QColor navy = rgb(0, 0, 128);
    const QPointF c(W / 2, H / 2);
    const double r = 4.9;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(navy, 1.0));
    // A 1-pixel pen on radius 4.4 puts the ring's outer edge at 4.9. The 24 spokes, one every 15
    // degrees, stop at 4.1 inside the ring, and a hub disc covers the point where they meet.
    p.drawEllipse(c, r - 0.5, r - 0.5);
    p.setPen(QPen(navy, 0.45));
    for (int i = 0; i < 24; ++i) {
        const double a = qDegreesToRadians(15.0 * i);
        p.drawLine(c, c + QPointF((r - 0.8) * qCos(a), (r - 0.8) * qSin(a)));
    }
    p.setPen(Qt::NoPen);
    p.fillPath(disc(c, 1.1), navy);
}

void israel(QPainter &p)
{
    const QColor blue = rgb(0, 56, 184);
    fillBox(p, 0, 0, W, H, White);
    // Blue bars 5 pixels high, at y 3 to 8 and 25 to 30, each 3 pixels from the flag's edge.
    fillBox(p, 0, 3, W, 8, blue);
    fillBox(p, 0, 25, W, 30, blue);
    // The Star of David: two interlaced triangles drawn as outlines.
    const QPointF c(W / 2, H / 2);
    const double r = 6.4;
    p.setBrush(Qt::NoBrush);
    // One triangle points up (-90) and one down (90); mitred joins keep their corners sharp.
    p.setPen(QPen(blue, 1.35, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (double start : {-90.0, 90.0}) {
        QPolygonF tri;
        for (int i = 0; i < 3; ++i) {
            const double a = qDegreesToRadians(start + 120.0 * i);
            tri << c + QPointF(r * qCos(a), r * qSin(a));
        }
        p.drawPolygon(tri);
    }
    p.setPen(Qt::NoPen);
}

void italy(QPainter &p) { verticalStripes(p, {rgb(0, 146, 70), White, rgb(206, 43, 55)}); }

void pakistan(QPainter &p)
{
    fillBox(p, 0, 0, 12, H, White);
    fillBox(p, 12, 0, W, H, rgb(1, 65, 28));
    // A crescent opening towards the upper fly, with the star in its mouth.
    const QPointF c(30.5, 17.3);
    // Subtracting a smaller disc moved 2.9 up and right leaves a crescent opening that way. The
    // star's centre lies further along the same diagonal, 5.6 each way, and the angle of -45
    // points it up and to the right.
    QPainterPath crescent = disc(c, 10).subtracted(disc(c + QPointF(2.9, -2.9), 8.9));
    p.fillPath(crescent, White);
    p.fillPath(fivePointStar(c + QPointF(5.6, -5.6), 3.3, -45), White);
}

void russia(QPainter &p) { horizontalStripes(p, {White, rgb(0, 57, 166), rgb(213, 43, 30)}); }

void southAfrica(QPainter &p)
{
    fillBox(p, 0, 0, W, H / 2, rgb(224, 60, 49));
    fillBox(p, 0, H / 2, W, H, rgb(0, 20, 137));
    // The green Y: white-edged towards the red and blue, gold-edged round the
    // black triangle at the hoist.
    const double fork = 21, mid = H / 2;
    // The arms start off the flag, beyond the top and bottom of the hoist. They meet at the fork
    // (21, 16.5) and continue as one bar to beyond the fly.
    const QPointF top(-0.3 * fork, -0.3 * mid), bottom(-0.3 * fork, H + 0.3 * mid);
    QPainterPath y;
    y.moveTo(top);
    y.lineTo(fork, mid);
    y.lineTo(W + 2, mid);
    y.moveTo(bottom);
    y.lineTo(fork, mid);
    auto strokeY = [&](double width, const QColor &c) {
        p.strokePath(y, QPen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    };
    // The stroking order builds the edges: white 11 wide, then the black wedge between the arms,
    // then gold 11 wide clipped to the wedge so it shows only on the black side. Green 7 wide goes
    // on top, leaving 2 pixels of white outside and 2 of gold inside.
    strokeY(11, White);
    QPainterPath wedge;
    wedge.addPolygon(QPolygonF({top, QPointF(fork, mid), bottom}));
    wedge.closeSubpath();
    p.save();
    p.setClipPath(wedge, Qt::IntersectClip);
    p.fillPath(wedge, Black);
    strokeY(11, rgb(255, 182, 18));
    p.restore();
    strokeY(7, rgb(0, 119, 73));
}

void spain(QPainter &p)
{
    const QColor red = rgb(170, 21, 27), yellow = rgb(241, 191, 0);
    // Red, yellow and red bands of 8, 17 and 8 pixels.
    fillBox(p, 0, 0, W, 8, red);
    fillBox(p, 0, 8, W, 25, yellow);
    fillBox(p, 0, 25, W, H, red);
    // The coat of arms, simplified: crown, quartered shield and the two pillars.
    const double cx = 15.5;
    const QColor grey = rgb(170, 170, 170);
    // A pillar on each side of the shield, each with a gold top and a red band across its middle.
    for (double px : {cx - 6.2, cx + 4.4}) {
        fillBox(p, px, 12.2, px + 1.8, 22.5, grey);
        fillBox(p, px - 0.4, 11.4, px + 2.2, 12.4, rgb(200, 150, 0));
        fillBox(p, px - 0.6, 16.5, px + 2.4, 17.6, red);
    }
    QPainterPath shield;
    shield.moveTo(cx - 3.6, 12.4);
    shield.lineTo(cx + 3.6, 12.4);
    shield.lineTo(cx + 3.6, 18.8);
    shield.quadTo(cx + 3.6, 22.4, cx, 22.4);
    shield.quadTo(cx - 3.6, 22.4, cx - 3.6, 18.8);
    shield.closeSubpath();
    p.save();
    // Clipped to the shield's outline, the quarters are filled as boxes that overshoot it. The
    // lower left quarter is yellow with red stripes 0.7 wide every 1.4.
    p.setClipPath(shield);
    fillBox(p, cx - 4, 12, cx, 16.5, red);
    fillBox(p, cx, 12, cx + 4, 16.5, rgb(240, 235, 225));
    fillBox(p, cx - 4, 16.5, cx, 23, yellow);
    for (double sx = cx - 3.3; sx < cx; sx += 1.4)
        fillBox(p, sx, 16.5, sx + 0.7, 23, red);
    fillBox(p, cx, 16.5, cx + 4, 23, red);
    p.restore();
    // A small blue disc on the shield's centre, drawn after the clip is removed, then a brown
    // outline over the quarters' edges.
    p.fillPath(disc(QPointF(cx, 16.5), 1.0), rgb(30, 60, 170));
    p.setPen(QPen(rgb(120, 60, 20), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
    p.setPen(Qt::NoPen);
    // The crown's points above the shield, then a red band across its base.
    fillPolygon(p, {QPointF(cx - 3.2, 12.2), QPointF(cx - 3.4, 9.6), QPointF(cx - 1.6, 10.6), QPointF(cx, 8.8),
                    QPointF(cx + 1.6, 10.6), QPointF(cx + 3.4, 9.6), QPointF(cx + 3.2, 12.2)},
                rgb(200, 150, 0));
    fillBox(p, cx - 2.4, 10.8, cx + 2.4, 11.8, red);
}

void sweden(QPainter &p) { nordicCross(p, rgb(0, 106, 167), 15, 13, 7, rgb(254, 204, 0)); }

void taiwan(QPainter &p)
{
    const QColor blue = rgb(0, 0, 149);
    // The canton covers the top left 25 by 17, and the sun is centred in it at (12.5, 8.5).
    fillBox(p, 0, 0, W, H, rgb(254, 0, 0));
    fillBox(p, 0, 0, 25, 17, blue);
    // The white sun of twelve rays, ringed in blue.
    const QPointF c(12.5, 8.5);
    // Twelve rays, then a blue disc with a smaller white one over it, leaving a blue ring from
    // radius 3.0 to 3.6.
    p.fillPath(star(c, 6.8, 3.9, 12), White);
    p.fillPath(disc(c, 3.6), blue);
    p.fillPath(disc(c, 3.0), White);
}

void tanzania(QPainter &p)
{
    fillPolygon(p, {QPointF(0, 0), QPointF(W, 0), QPointF(0, H)}, rgb(30, 181, 58));
    fillPolygon(p, {QPointF(W, 0), QPointF(W, H), QPointF(0, H)}, rgb(0, 163, 221));
    // Gold 13 wide under black 8.5 on the same diagonal leaves 2.25 pixels of gold on each side.
    // The square caps and drawFlag's clip cover the corners.
    p.setPen(QPen(rgb(252, 209, 22), 13, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(0, H), QPointF(W, 0));
    p.setPen(QPen(Black, 8.5, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(0, H), QPointF(W, 0));
    p.setPen(Qt::NoPen);
}

void austria(QPainter &p) { horizontalStripes(p, {rgb(200, 16, 46), White, rgb(200, 16, 46)}); }

void malaysia(QPainter &p)
{
    // Fourteen stripes starting with red, each edge rounded as in horizontalStripes.
    for (int i = 0; i < 14; ++i)
        fillBox(p, 0, qRound(H * i / 14), W, qRound(H * (i + 1) / 14), i % 2 ? White : rgb(204, 0, 1));
    const QColor yellow = rgb(255, 204, 0);
    fillBox(p, 0, 0, 25, 19, rgb(1, 0, 102));
    const QPointF c(9.2, 9.5);
    // A disc of radius 7 less one of radius 6 moved 2.2 right leaves a crescent opening towards
    // the fly, with the fourteen-pointed star beside it.
    p.fillPath(disc(c, 7.0).subtracted(disc(c + QPointF(2.2, 0), 6.0)), yellow);
    p.fillPath(star(QPointF(17.6, 9.5), 5.2, 2.2, 14), yellow);
}

void jordan(QPainter &p)
{
    horizontalStripes(p, {Black, White, rgb(0, 122, 61)});
    // The red triangle's tip reaches the middle of the flag.
    fillPolygon(p, {QPointF(0, 0), QPointF(W / 2, H / 2), QPointF(0, H)}, rgb(206, 17, 38));
    p.fillPath(star(QPointF(8.6, H / 2), 3.7, 1.7, 7), White);
}

void kenya(QPainter &p)
{
    // Bands of 10, 2, 9, 2 and 10 pixels, the two white ones edging the red.
    fillBox(p, 0, 0, W, 10, Black);
    fillBox(p, 0, 10, W, 12, White);
    fillBox(p, 0, 12, W, 21, rgb(187, 0, 0));
    fillBox(p, 0, 21, W, 23, White);
    fillBox(p, 0, 23, W, H, rgb(0, 102, 0));
    const QPointF c(W / 2, H / 2);
    // Two crossed spears behind the Maasai shield.
    for (int side : {-1, 1}) {
        // Each spear runs from its foot below to its head above, passing through the centre, 17
        // across and 28 high. d is the unit vector along it and n is at right angles to d, so the
        // head is a diamond from 1.5 beyond the shaft's end back 5 along it, 1.3 wide each side.
        const QPointF foot = c + QPointF(-side * 8.5, 14), head = c + QPointF(side * 8.5, -14);
        p.setPen(QPen(White, 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(foot, head);
        const QPointF d = (head - foot) / std::hypot(head.x() - foot.x(), head.y() - foot.y());
        const QPointF n(-d.y(), d.x());
        p.setPen(Qt::NoPen);
        fillPolygon(p, {head + d * 1.5, head - d * 2.5 + n * 1.3, head - d * 5, head - d * 2.5 - n * 1.3}, White);
    }
    QPainterPath shield;
    const double hh = 12.5, hw = 5.6;
    shield.moveTo(c.x(), c.y() - hh);
    // Each side is a quadratic whose midpoint lies at (P0 + 2·C + P2) / 4. With the control point
    // 2 × 5.6 out, the shield is 5.6 wide on each side at its middle and 12.5 high each way.
    shield.quadTo(c.x() + 2 * hw, c.y(), c.x(), c.y() + hh);
    shield.quadTo(c.x() - 2 * hw, c.y(), c.x(), c.y() - hh);
    p.fillPath(shield, Black);
    QPainterPath inner;
    const double ih = 11.5, iw = 3.2;
    inner.moveTo(c.x(), c.y() - ih);
    inner.quadTo(c.x() + 2 * iw, c.y(), c.x(), c.y() + ih);
    inner.quadTo(c.x() - 2 * iw, c.y(), c.x(), c.y() - ih);
    // A narrower red shield inside, then a white stripe, a central disc, and four small discs, two
    // above and two below the centre.
    p.fillPath(inner, rgb(187, 0, 0));
    fillBox(p, c.x() - 0.4, c.y() - 9, c.x() + 0.4, c.y() + 9, White);
    p.fillPath(disc(c, 1.3), White);
    for (int dy : {-1, 1})
        for (int dx : {-1, 1})
            p.fillPath(disc(c + QPointF(dx * 1.6, dy * 6.0), 0.7), White);
}

// Entry pair - 1 of Countries belongs to pair `pair`; its draw function paints in the W by H box.
struct Country {
    const char *name;
    void (*draw)(QPainter &);
};

const Country Countries[36] = {
    {"Australia", australia}, {"U.S.A.", usa},         {"Denmark", denmark},
    {"U.K.", uk},             {"Brazil", brazil},      {"Canada", canada},
    {"China", china},         {"Kuwait", kuwait},      {"Ghana", ghana},
    {"Finland", finland},     {"Japan", japan},        {"Jamaica", jamaica},
    {"Cuba", cuba},           {"Ireland", ireland},    {"Germany", germany},
    {"France", france},       {"Greece", greece},      {"Guyana", guyana},
    {"Iceland", iceland},     {"New Zealand", newZealand}, {"Norway", norway},
    {"Iraq", iraq},           {"India", india},        {"Israel", israel},
    {"Italy", italy},         {"Pakistan", pakistan},  {"Russia", russia},
    {"South Africa", southAfrica}, {"Spain", spain},   {"Sweden", sweden},
    {"Taiwan", taiwan},       {"Tanzania", tanzania},  {"Austria", austria},
    {"Malaysia", malaysia},   {"Jordan", jordan},      {"Kenya", kenya},
};

// The country's name in bold type, with a margin of two and a half pixels on either
// side. All names share one size, the largest at which every name that fits on
// one line at a readable size does; a name that does not goes on two lines, for
// which the flag gives up a little of its height.
struct NameLayout {
    // One entry per line; there is more than one only for names that do not fit on one line.
    QStringList lines;
    QFont font;
    // H for a one-line name, 28 when the name takes more lines.
    double flagHeight;
};

// NameRoom is the tile width of 49 less a 2.5-pixel margin on each side.
constexpr double NameRoom = 44, LargestName = 11.5, SmallestName = 9.5;

// The size at which `text` just fills the room.
double fittingSize(const QString &text)
{
    // Measures the name's ink at the largest size, then scales the font's pixel size by the room
    // over the ink width. This assumes the ink widens in proportion to the size, so ink twice the
    // room halves the size.
    const QFont font = sansFont(LargestName, true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return font.pixelSize() * NameRoom / path.boundingRect().width();
}

bool fitsOnOneLine(const QString &name)
{
    // A name with no space cannot be split, so it counts as one line even when its fitting size is
    // below the smallest.
    return fittingSize(name) >= SmallestName || !name.contains(QLatin1Char(' '));
}

double sharedNameSize()
{
    // Starts at the largest size and lowers it to each one-line name's fitting size, rounded down
    // to a whole size. Two-line names do not count, so a long name never shrinks the others.
    double size = LargestName;
    for (const Country &country : Countries) {
        const QString name = QString::fromLatin1(country.name);
        if (fitsOnOneLine(name))
            size = std::min(size, std::floor(fittingSize(name)));
    }
    return size;
}

NameLayout layoutName(const QString &name)
{
    // Computed once, on the first call, and reused for every name after it.
    static const double size = sharedNameSize();
    if (fitsOnOneLine(name))
        return {{name}, sansFont(size, true), H};
    // A long name is split at each space, one word per line, at the shared size but no more than
    // 9.5, and the flag is shortened to 28.
    return {name.split(QLatin1Char(' ')), sansFont(std::min(size, SmallestName), true), 28};
}

void nameStrip(QPainter &p, const NameLayout &layout)
{
    // The strip fills the tile below the flag, with a dark one-pixel rule along its top.
    const QRectF strip(0, layout.flagHeight, 49, 49 - layout.flagHeight);
    p.fillRect(strip, rgb(244, 242, 232));
    p.fillRect(QRectF(0, layout.flagHeight, 49, 1), rgb(40, 40, 40));
    const QFontMetricsF metrics(layout.font);
    const double lineStep = layout.lines.size() > 1 ? 9 : 0;
    // A single line sits on baseline 44; two lines sit on 37.5 and 46.5 under the 28-pixel flag.
    double baseline = layout.lines.size() > 1 ? layout.flagHeight + 9.5 : 44;
    for (const QString &line : layout.lines) {
        QPainterPath text;
        // Each line is centred on x 24.5 by its advance and rounded to a whole pixel.
        text.addText(std::round(24.5 - metrics.horizontalAdvance(line) / 2), baseline, layout.font, line);
        p.fillPath(text, rgb(20, 20, 20));
        baseline += lineStep;
    }
}

} // namespace

void drawFlag(QPainter &p, int pair)
{
    // pair must run from 1 to 36, as it indexes the 36 entries of Countries.
    const Country &country = Countries[pair - 1];
    const NameLayout layout = layoutName(QString::fromLatin1(country.name));
    p.save();
    p.setPen(Qt::NoPen);
    // The clip keeps each drawing, including strokes that run past the edges, inside the flag's
    // part of the tile.
    p.setClipRect(QRectF(0, 0, W, layout.flagHeight), Qt::IntersectClip);
    // Drawings are made for height H. For a two-line name the scale is 28 / 33, about 0.85, so the
    // flag shrinks only in height.
    p.scale(1, layout.flagHeight / H);
    country.draw(p);
    // restore drops the clip and the scale before the name strip, which is laid out in tile
    // pixels.
    p.restore();
    nameStrip(p, layout);
}

} // namespace art
