// Tile faces of objects 1..12. Each object is an eight-frame loop that the board
// plays over and over, so every motion is built to run from its last frame back
// into its first without a jump (or, for the stories, to restart cleanly).
#include "art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace art {

namespace {

// Every face in this file is drawn on a 49 by 49 canvas. Centre is 24.5, the middle of pixel 24,
// so a shape centred on it is symmetric about that column.
constexpr double Tile = 49.0;
constexpr double Centre = Tile / 2.0;
const QRectF TileRect(0, 0, Tile, Tile);

// Angle of the loop at this frame: one full turn over the eight frames.
double turn(int frame)
{
    // Frame 2 gives pi/2 and frame 4 gives pi. Frame 8 would give 2 pi, the same as frame 0, so
    // any sine or cosine driven by this closes its loop after frames 0..7.
    return 2.0 * M_PI * frame / 8.0;
}

// Degrees are measured from the +x axis. Because screen y grows downward, positive angles turn
// clockwise; for example, polar(c, 4, -90) is 4 pixels straight above c.
QPointF polar(QPointF centre, double radius, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

// Builds 2 × points corners, alternating outer and inner radius, each 180 / points degrees after
// the last. For 5 points that is 10 corners 36 degrees apart, so the tips sit 72 degrees apart. A
// firstDegrees of -90 puts the first tip straight up.
QPainterPath starPath(QPointF centre, double outer, double inner, int points, double firstDegrees)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const QPointF corner = polar(centre, i % 2 ? inner : outer, firstDegrees + 180.0 * i / points);
        if (i == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

// The gradient runs from r's own top edge to its bottom edge, so the full blend spans exactly this
// rectangle wherever it sits on the tile.
void fillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// A soft halo of light fading out to nothing at the radius.
void glow(QPainter &p, QPointF centre, double radius, QColor colour)
{
    // The edge colour keeps the same RGB and only drops alpha to 0, so the halo thins out without
    // shading towards another colour. The pen is left as NoPen afterwards, and a caller that draws
    // a filled shape next, like the sun in drawSailingShip, relies on that.
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

QPolygonF polygon(std::initializer_list<QPointF> corners)
{
    // A helper so callers can write a polygon's corners inline as a braced list.
    return QPolygonF(QVector<QPointF>(corners));
}

// ---------------------------------------------------------------- 1: cube

// A quarter turn brings a cube back onto itself, so the eight frames cover 90
// degrees; the edges are coloured by level (top, bottom, upright) so the colours
// also match up across the loop.
void drawTurningCube(QPainter &p, int frame)
{
    // Deep teal, so the cube's night is not the cannon's or the fireworks'.
    fillVertical(p, TileRect, QColor(0, 100, 105), QColor(0, 44, 54));
    // Frame 0 is at 15 degrees and frame 7 at 93.75. Frame 8 would be 105, a quarter turn past
    // frame 0, and a cube looks the same there, so the loop has no jump. Frame 4 is at 60 degrees.
    const double yaw = qDegreesToRadians(15.0 + 90.0 * frame / 8.0);
    const double pitch = qDegreesToRadians(24.0);
    // Perspective factor eye / (eye - z2): a corner at depth 1.7 is scaled by 7 / 5.3 ≈ 1.32, one
    // at -1.7 by 7 / 8.7 ≈ 0.80. Corners of a ±1 cube lie within √3 ≈ 1.73 of the centre, which is
    // where the ±1.7 depth range used below comes from.
    const double eye = 7.0;
    const double scale = 12.0;

    // Corners are indexed by bits: bit 0 sets x, bit 1 sets y, bit 2 sets z. For example, corner 5
    // is (1, -1, 1).
    std::array<QPointF, 8> screen;
    std::array<double, 8> depth;
    for (int i = 0; i < 8; ++i) {
        const double x = (i & 1) ? 1 : -1;
        const double y = (i & 2) ? 1 : -1;
        const double z = (i & 4) ? 1 : -1;
        // The corner is first yawed about the vertical y axis, then pitched about x so the top
        // face shows.
        const double x1 = x * std::cos(yaw) + z * std::sin(yaw);
        const double z1 = -x * std::sin(yaw) + z * std::cos(yaw);
        const double y2 = y * std::cos(pitch) - z1 * std::sin(pitch);
        const double z2 = y * std::sin(pitch) + z1 * std::cos(pitch);
        const double perspective = eye / (eye - z2);
        // Model y points up and screen y points down, hence the subtraction. The + 1.0 lowers the
        // cube one pixel.
        screen[i] = QPointF(Centre + scale * x1 * perspective, Centre + 1.0 - scale * y2 * perspective);
        depth[i] = z2;
    }

    struct Edge { int a, b; double depth; QColor colour; };
    std::vector<Edge> edges;
    // Each corner ORs in one axis bit at a time and skips bits it already has. That makes every
    // one of the 12 edges come out exactly once, from its lower-numbered end.
    for (int a = 0; a < 8; ++a) {
        for (int bit : {1, 2, 4}) {
            const int b = a | bit;
            if (b == a)
                continue;
            QColor colour;
            // Bit 2 is the y axis, so those edges are the uprights. The other edges are
            // horizontal, and a's y bit tells top from bottom. Yaw never changes an edge's level,
            // so each edge keeps its colour through the turn.
            if (bit == 2)
                colour = QColor(255, 40, 40);
            else if (a & 2)
                colour = QColor(255, 230, 0);
            else
                colour = QColor(40, 130, 255);
            edges.push_back({a, b, (depth[a] + depth[b]) / 2, colour});
        }
    }
    // A larger z2 is nearer the eye, since the perspective factor grows. Sorting by rising mean
    // depth therefore draws far edges first and lets near ones cover them.
    std::sort(edges.begin(), edges.end(), [](const Edge &l, const Edge &r) { return l.depth < r.depth; });

    for (const Edge &e : edges) {
        // Far edges are drawn thinner and dimmer so the turn reads in depth.
        const double nearness = std::clamp((e.depth + 1.7) / 3.4, 0.0, 1.0);
        QColor c = e.colour;
        c.setAlphaF(0.45 + 0.55 * nearness);
        p.setPen(QPen(c, 1.2 + 1.3 * nearness, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(screen[e.a], screen[e.b]);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        const double nearness = std::clamp((depth[i] + 1.7) / 3.4, 0.0, 1.0);
        // Corner dots run from alpha 120 and radius 0.8 at the back to alpha 255 and radius 1.6 at
        // the front.
        p.setBrush(QColor(255, 255, 255, int(120 + 135 * nearness)));
        const double r = 0.8 + 0.8 * nearness;
        p.drawEllipse(screen[i], r, r);
    }
}

// ---------------------------------------------------------------- 2: Christmas tree

void drawPresent(QPainter &p, const QRectF &box, const QColor &paper, const QColor &ribbon)
{
    // The outline is the paper colour darkened. Two 2-pixel ribbon bands cross at the box centre.
    // The bow is two 3.2 × 2.4 loops that meet at the top centre, one on each side.
    p.setPen(QPen(paper.darker(170), 0.8));
    p.setBrush(paper);
    p.drawRect(box);
    p.setPen(Qt::NoPen);
    p.setBrush(ribbon);
    p.drawRect(QRectF(box.center().x() - 1, box.top(), 2, box.height()));
    p.drawRect(QRectF(box.left(), box.center().y() - 1, box.width(), 2));
    const QPointF knot(box.center().x(), box.top());
    p.setPen(QPen(ribbon, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(knot.x() - 3.2, knot.y() - 2.4, 3.2, 2.4));
    p.drawEllipse(QRectF(knot.x(), knot.y() - 2.4, 3.2, 2.4));
}

void drawChristmasTree(QPainter &p, int frame)
{
    // Indoors by a warm wood-panelled wall: the night sky is the cannon's.
    fillVertical(p, TileRect, QColor(92, 56, 34), QColor(54, 30, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 242, 255));
    // The pale ellipse runs past both tile edges, so only its upper curve shows as the floor line.
    p.drawEllipse(QRectF(-10, 41, 69, 16));

    p.setBrush(QColor(110, 60, 20));
    p.drawRect(QRectF(22, 35, 5, 8));

    struct Tier { double apex, base, half; };
    // The tiers are listed from the bottom up, so each higher tier overlaps the one below it. Each
    // base is a quadratic curve with its control point 2.5 below the corners, so the middle sags
    // 1.25 pixels.
    const Tier tiers[] = {{18, 37, 16}, {11.5, 29, 12.5}, {6, 21, 9}};
    for (const Tier &t : tiers) {
        QPainterPath branch;
        branch.moveTo(Centre, t.apex);
        branch.lineTo(Centre + t.half, t.base);
        branch.quadTo(Centre, t.base + 2.5, Centre - t.half, t.base);
        branch.closeSubpath();
        p.setPen(QPen(QColor(8, 70, 20), 0.8));
        p.setBrush(QColor(24, 140, 48));
        p.drawPath(branch);
    }

    // Each light steps through the colours and dims one frame in four, out of
    // step with its neighbours, so the tree twinkles.
    const QPointF lights[] = {{12, 35.5}, {19.5, 37}, {29.5, 37}, {37, 35.5},
                              {15.5, 27.5}, {24.5, 29.5}, {33.5, 27.5},
                              {19.5, 19.5}, {29.5, 19.5}, {24.5, 12.5}};
    const QColor colours[] = {{255, 40, 40}, {255, 220, 0}, {70, 170, 255}, {255, 90, 230}};
    for (int i = 0; i < int(std::size(lights)); ++i) {
        // Both the colour and the dimming repeat every 4 frames, so the 8-frame loop plays them
        // twice and closes. On frame 0 lights 0, 4 and 8 are dim; on frame 1 it is lights 1, 5 and
        // 9.
        const QColor c = colours[(i + frame) % 4];
        const bool dim = (i * 3 + frame) % 4 == 0;
        if (!dim) {
            QColor halo = c;
            halo.setAlpha(150);
            // Only lit bulbs get a halo; a dim bulb is just a darkened dot.
            glow(p, lights[i], 4.0, halo);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(dim ? c.darker(250) : c.lighter(120));
        p.drawEllipse(lights[i], 1.6, 1.6);
    }

    drawPresent(p, QRectF(2.5, 36.5, 10, 8), QColor(220, 30, 40), QColor(255, 220, 40));
    drawPresent(p, QRectF(36.5, 38.5, 10, 6), QColor(40, 90, 230), QColor(250, 250, 250));

    const QPointF starCentre(Centre, 6.5);
    // The star switches between a large and a small shape on every frame, an even cycle that lines
    // up across the loop.
    const bool bright = frame % 2 == 0;
    glow(p, starCentre, bright ? 9 : 6.5, QColor(255, 240, 120, bright ? 200 : 120));
    p.setPen(QPen(QColor(190, 120, 0), 0.7));
    p.setBrush(QColor(255, 225, 40));
    p.drawPath(starPath(starCentre, bright ? 5.5 : 4.7, 2.2, 5, -90));
}

// ---------------------------------------------------------------- 3: noughts and crosses

void drawNoughtsAndCrosses(QPainter &p, int frame)
{
    // Played in ink on ruled paper, so it is not taken for the hangman's blackboard.
    p.fillRect(TileRect, QColor(250, 248, 236));
    p.setPen(QPen(QColor(222, 230, 245), 1.0));
    // A ruled line every 6 pixels, starting at 4.5. A 1-pixel pen centred on a half-pixel fills
    // one whole pixel row at ratio 1.
    for (double y = 4.5; y < Tile; y += 6)
        p.drawLine(QPointF(0, y), QPointF(Tile, y));
    p.setPen(QPen(QColor(40, 40, 64), 2.0, Qt::SolidLine, Qt::RoundCap));
    // The grid lines at 17 and 32 divide the 3..46 span into thirds. That matches the cell centres
    // 9.5, 24.5 and 39.5 that cell() returns.
    for (double at : {17.0, 32.0}) {
        p.drawLine(QPointF(at, 3), QPointF(at, 46));
        p.drawLine(QPointF(3, at), QPointF(46, at));
    }

    // A real game: X takes the centre, builds a fork and wins on its fourth move.
    struct Move { int row, column; };
    // Even indices are X and odd ones O. X plays (1,1), (0,0), (2,0) and (0,2), which completes
    // the diagonal from bottom left to top right.
    const Move moves[] = {{1, 1}, {0, 1}, {0, 0}, {2, 2}, {2, 0}, {1, 0}, {0, 2}};
    auto cell = [](int row, int column) { return QPointF(9.5 + 15 * column, 9.5 + 15 * row); };

    // Frame n shows the first n moves: frame 0 is an empty board and frame 7 shows all seven. The
    // frame must therefore stay within 0..7.
    for (int i = 0; i < frame; ++i) {
        const QPointF c = cell(moves[i].row, moves[i].column);
        if (i % 2 == 0) {
            p.setPen(QPen(QColor(215, 30, 30), 3.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-4.5, -4.5), c + QPointF(4.5, 4.5));
            p.drawLine(c + QPointF(-4.5, 4.5), c + QPointF(4.5, -4.5));
        } else {
            p.setPen(QPen(QColor(30, 80, 205), 2.6));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 4.6, 4.6);
        }
    }
    // The winning stroke is drawn twice, wide and dark under narrow and bright, so it has an
    // outline.
    if (frame == 7) {
        const QPointF from = cell(2, 0) + QPointF(-5, 5);
        const QPointF to = cell(0, 2) + QPointF(5, -5);
        p.setPen(QPen(QColor(0, 70, 20), 5.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        p.setPen(QPen(QColor(40, 190, 70), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    }
}

// ---------------------------------------------------------------- 4: seven-segment digit

void drawCountingDigit(QPainter &p, int frame)
{
    // A black display set in a brushed metal housing.
    fillVertical(p, TileRect, QColor(200, 202, 208), QColor(130, 132, 142));
    p.setPen(QPen(QColor(70, 70, 78), 1.0));
    p.setBrush(QColor(18, 18, 22));
    p.drawRoundedRect(QRectF(7.5, 1.5, 34, 46), 3, 3);

    // Segments a..g as centre lines on the digit's frame; each digit lists the lit ones.
    const double w = 15, h = 33, x0 = 17, y0 = 8;
    // The digit is 15 wide and 33 tall from (17, 8), so segment g runs along y = 24.5, the tile's
    // middle row.
    const QLineF segments[7] = {
        {x0, y0, x0 + w, y0},                   // a
        {x0 + w, y0, x0 + w, y0 + h / 2},       // b
        {x0 + w, y0 + h / 2, x0 + w, y0 + h},   // c
        {x0, y0 + h, x0 + w, y0 + h},           // d
        {x0, y0 + h / 2, x0, y0 + h},           // e
        {x0, y0, x0, y0 + h / 2},               // f
        {x0, y0 + h / 2, x0 + w, y0 + h / 2},   // g
    };
    // The frame indexes the table directly, so frame n shows digit n, counting 0 to 7 before the
    // loop returns to 0. The frame must be 0..7.
    const char *const lit[8] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc"};
    const QString on = QString::fromLatin1(lit[frame]);

    p.save();
    // The shear is applied about the tile centre so the digit leans without moving off-centre.
    // With -0.12, a point 16.5 above the centre, like segment a at y 8, moves about 2 pixels to
    // the right.
    p.translate(Centre, Centre);
    p.shear(-0.12, 0);
    p.translate(-Centre, -Centre);
    const double half = 2.6, gap = 0.7;
    for (int s = 0; s < 7; ++s) {
        const QLineF &l = segments[s];
        // u runs along the segment and n is its normal. Pulling both ends in by gap keeps
        // neighbouring segments from touching. The hexagon comes to a point at a and b and is 2 ×
        // half = 5.2 wide in the middle.
        const QPointF u = (l.p2() - l.p1()) / l.length();
        const QPointF n(-u.y(), u.x());
        const QPointF a = l.p1() + u * gap, b = l.p2() - u * gap;
        const QPolygonF shape = polygon({a, a + (u + n) * half, b + (n - u) * half,
                                         b, b - (u + n) * half, a + (u - n) * half});
        // Segment s is named by the letter 'a' + s. Lit segments get a wide, translucent pen as a
        // glow. Unlit ones stay dark red, so the whole figure eight still shows faintly.
        const bool isOn = on.contains(QChar('a' + s));
        if (isOn) {
            p.setPen(QPen(QColor(255, 30, 0, 90), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(255, 40, 25));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(52, 10, 10));
        }
        p.drawPolygon(shape);
    }
    p.restore();
}

// ---------------------------------------------------------------- 5: sailing ship

// Wave height at x; the pattern moves one eighth of a wavelength a frame.
double wave(double x, int frame, double wavelength, double amplitude)
{
    // The phase moves by wavelength / 8 each frame, a full wavelength after 8 frames, so frame 8
    // would equal frame 0. Adding the shift to x moves the crests towards smaller x. For example,
    // a 16-pixel wave shifts 4 pixels by frame 2.
    return amplitude * std::sin(2.0 * M_PI * (x + wavelength * frame / 8.0) / wavelength);
}

void drawSailingShip(QPainter &p, int frame)
{
    fillVertical(p, QRectF(0, 0, Tile, 31), QColor(80, 160, 245), QColor(185, 225, 255));
    glow(p, QPointF(41, 8), 7, QColor(255, 250, 200, 200));
    p.setBrush(QColor(255, 230, 80));
    p.drawEllipse(QPointF(41, 8), 3.5, 3.5);
    fillVertical(p, QRectF(0, 31, Tile, 18), QColor(30, 100, 190), QColor(10, 45, 120));

    QPainterPath far;
    // The curve runs from x = -1 to 50, past both edges, so it has no visible ends. The first
    // point starts the path.
    for (double x = -1; x <= 50; x += 1) {
        const QPointF pt(x, 32.5 + wave(x, frame, 12, 0.8));
        if (x < 0) far.moveTo(pt); else far.lineTo(pt);
    }
    p.setPen(QPen(QColor(140, 195, 245), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(far);

    const double a = turn(frame);
    p.save();
    // The ship bobs 1.3 pixels with the sine of the loop and rocks 4 degrees with the cosine. It
    // is therefore tilted most while level and level while highest or lowest. Ship coordinates
    // below are relative to (23.5, 35).
    p.translate(Centre - 1, 35 + 1.3 * std::sin(a));
    p.rotate(4.0 * std::cos(a));

    // Sails first so the masts and hull sit in front of their feet.
    auto sail = [&p](double left, double right, double top, double bottom) {
        QPainterPath s;
        // Both side edges bow rightward by half the bulge at mid-height. For example, a 14-wide
        // sail has a bulge of 3.5 and bows 1.75 pixels.
        const double bulge = (right - left) * 0.25;
        s.moveTo(left, top);
        s.lineTo(right, top);
        s.quadTo(right + bulge, (top + bottom) / 2, right, bottom);
        s.lineTo(left, bottom);
        s.quadTo(left + bulge, (top + bottom) / 2, left, top);
        p.drawPath(s);
    };
    p.setPen(QPen(QColor(150, 140, 120), 0.7));
    p.setBrush(QColor(252, 250, 240));
    sail(-10, 4, -29, -20);
    sail(-11, 5, -18.5, -7);
    sail(5, 14, -23, -16);
    sail(4.5, 15, -14.5, -7);
    QPainterPath jib;
    jib.moveTo(10.5, -24);
    jib.lineTo(22, -6);
    jib.quadTo(17, -9, 15.5, -6.5);
    jib.closeSubpath();
    p.drawPath(jib);

    // The masts' feet at y = -4 end just below the hull's top edge (-6 to -7), so the hull drawn
    // later covers them.
    p.setPen(QPen(QColor(80, 45, 15), 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-3, -4), QPointF(-3, -32));
    p.drawLine(QPointF(10, -4), QPointF(10, -25));
    p.drawLine(QPointF(15, -5), QPointF(23, -7));

    // Pennants flap between two shapes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 20, 30));
    // The pennant's tail swaps between two shapes on odd and even frames, which gives an even
    // cycle over the loop.
    const double flap = frame % 2 ? 1.2 : -1.2;
    QPainterPath pennant;
    pennant.moveTo(-3, -32);
    pennant.quadTo(-7, -32.5 + flap, -11, -31 + flap);
    pennant.lineTo(-3, -29.5);
    pennant.closeSubpath();
    p.drawPath(pennant);

    QPainterPath hull;
    hull.moveTo(-17, -6);
    hull.lineTo(19, -7);
    hull.quadTo(15, 0, 11, 4);
    hull.lineTo(-11, 4);
    hull.quadTo(-15, 0, -17, -6);
    p.setPen(QPen(QColor(60, 25, 5), 0.8));
    p.setBrush(QColor(140, 65, 20));
    p.drawPath(hull);
    p.setPen(QPen(QColor(250, 200, 50), 1.4));
    p.drawLine(QPointF(-16, -3.8), QPointF(17, -4.6));
    p.restore();

    // The sea is drawn after the ship, in tile coordinates again. Its surface at about 39.5 ± 1.5
    // covers the hull's bottom near y 39, so the ship sits in the water.
    QPainterPath sea;
    sea.moveTo(-1, 49);
    for (double x = -1; x <= 50; x += 1)
        sea.lineTo(x, 39.5 + wave(x, frame, 16, 1.5));
    sea.lineTo(50, 49);
    sea.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 90, 180));
    p.drawPath(sea);
    QPainterPath crest;
    // Traces the same curve as the sea's top edge to draw a bright crest line along it.
    for (double x = -1; x <= 50; x += 1) {
        const QPointF pt(x, 39.5 + wave(x, frame, 16, 1.5));
        if (x < 0) crest.moveTo(pt); else crest.lineTo(pt);
    }
    p.setPen(QPen(QColor(225, 240, 255), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(crest);
    QPainterPath low;
    for (double x = -1; x <= 50; x += 1) {
        // This wave is offset 5 pixels so its crests do not line up with the ones above.
        const QPointF pt(x, 45 + wave(x + 5, frame, 16, 1.2));
        if (x < 0) low.moveTo(pt); else low.lineTo(pt);
    }
    p.setPen(QPen(QColor(120, 180, 240), 1.0));
    p.drawPath(low);
}

// ---------------------------------------------------------------- 6: cannon and flying saucer

// A cloud of smoke: three overlapping balls, fading out as it thins.
void drawPuff(QPainter &p, QPointF centre, double size, int alpha)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 190, 200, alpha));
    QPainterPath cloud;
    cloud.addEllipse(centre + QPointF(-0.45 * size, 0.2 * size), 0.6 * size, 0.55 * size);
    cloud.addEllipse(centre + QPointF(0.45 * size, 0.25 * size), 0.55 * size, 0.5 * size);
    cloud.addEllipse(centre + QPointF(0, -0.3 * size), 0.65 * size, 0.6 * size);
    // The winding fill plus simplified() merges the three balls into one outline. Otherwise the
    // translucent fill would show darker where they overlap.
    cloud.setFillRule(Qt::WindingFill);
    p.drawPath(cloud.simplified());
}

void drawSaucer(QPainter &p, QPointF centre, double tiltDegrees, int frame)
{
    // The scale comes after the rotation, so every size below is drawn 1.2 times larger and tilted
    // about the saucer's centre. The dome is drawn before the rim so the rim covers its lower
    // half.
    p.save();
    p.translate(centre);
    p.rotate(tiltDegrees);
    p.scale(1.2, 1.2);
    p.setPen(QPen(QColor(20, 80, 110), 0.7));
    p.setBrush(QColor(130, 235, 255));
    p.drawEllipse(QRectF(-4.5, -6, 9, 8));
    QLinearGradient metal(0, -3, 0, 3);
    metal.setColorAt(0, QColor(235, 235, 245));
    metal.setColorAt(1, QColor(110, 110, 130));
    p.setPen(QPen(QColor(50, 50, 60), 0.7));
    p.setBrush(metal);
    p.drawEllipse(QRectF(-9, -2.8, 18, 5.6));
    const QColor lights[] = {{255, 60, 60}, {255, 230, 0}, {60, 255, 90}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        // The lights shift one colour each frame and repeat every 3 frames.
        p.setBrush(lights[(i + frame) % 3]);
        p.drawEllipse(QPointF(-5 + 5 * i, 0.3), 1.1, 1.1);
    }
    p.restore();
}

void drawCannonShot(QPainter &p, int frame)
{
    fillVertical(p, TileRect, QColor(2, 2, 20), QColor(20, 20, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (const QPointF star : {QPointF(4, 4), QPointF(15, 9), QPointF(27, 3), QPointF(8, 17),
                               QPointF(22, 15), QPointF(44, 28), QPointF(34, 35), QPointF(45, 4)})
        p.drawEllipse(star, 0.6, 0.6);
    p.setBrush(QColor(30, 80, 30));
    p.drawEllipse(QRectF(-20, 42, 90, 20));

    // The saucer flies in from the right while the shell climbs to meet it.
    const QPointF pivot(12, 37.5), hit(36, 14);
    // From pivot (12, 37.5) to hit (36, 14) is (24, -23.5), about 33.6 long. The barrel therefore
    // points at about -44.4 degrees, up and to the right.
    const QPointF aim = (hit - pivot) / QLineF(pivot, hit).length();
    const double aimDegrees = qRadiansToDegrees(std::atan2(aim.y(), aim.x()));
    // On the firing frame the barrel is pulled back 1.5 pixels. The muzzle, 15 along the barrel,
    // moves back with it.
    const double recoil = frame == 1 ? 1.5 : 0.0;
    const QPointF muzzle = pivot + aim * (15 - recoil);

    // The saucer flies along the first four points on frames 0..3, rocking ±4 degrees. On frame 4
    // it sits at the hit point, tilted 22 degrees as it is struck. From frame 5 on it is gone.
    const QPointF saucerAt[5] = {{50, 10}, {46, 12}, {42.5, 11.5}, {39, 13}, hit};
    if (frame <= 3)
        drawSaucer(p, saucerAt[frame], frame % 2 ? 4 : -4, frame);
    if (frame == 4)
        drawSaucer(p, hit + QPointF(0.5, 0.5), 22, frame);

    if (frame >= 1 && frame <= 3) {
        // The fraction of the way from muzzle to hit on frames 1..3; entry 0 is never used. On
        // frame 3 the shell is 80% of the way there.
        const double along[] = {0.0, 0.12, 0.45, 0.8};
        const QPointF shell = muzzle + (hit - muzzle) * along[frame];
        // The trail starts 6 pixels behind the shell along the aim and fades to fully transparent
        // at its tail.
        const QPointF tail = shell - aim * 6;
        QLinearGradient trail(tail, shell);
        trail.setColorAt(0, QColor(255, 160, 40, 0));
        trail.setColorAt(1, QColor(255, 200, 80, 220));
        p.setPen(QPen(QBrush(trail), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tail, shell);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 200));
        p.drawEllipse(shell, 1.8, 1.8);
    }
    if (frame == 1) {
        p.setBrush(QColor(255, 150, 0));
        // The flash stars are turned by the aim angle so a tip points along the barrel. They are
        // centred 2.5 pixels past the muzzle.
        p.drawPath(starPath(muzzle + aim * 2.5, 6, 2.5, 7, aimDegrees));
        p.setBrush(QColor(255, 240, 120));
        p.drawPath(starPath(muzzle + aim * 2.5, 3.5, 1.5, 7, aimDegrees + 20));
    }
    if (frame == 2 || frame == 3)
        drawPuff(p, muzzle + aim * (frame == 2 ? 3.0 : 5.0) - QPointF(0, frame == 2 ? 0 : 2),
                 frame == 2 ? 3.5 : 5.0, frame == 2 ? 170 : 90);

    // The hit plays over the second half of the loop: a white flash on frame 4, a fireball on
    // frame 5, and smoke with debris on frames 6 and 7. That leaves frame 0 clean for the next
    // run.
    if (frame == 4) {
        glow(p, hit, 10, QColor(255, 255, 200, 230));
        p.setBrush(QColor(255, 255, 230));
        p.drawPath(starPath(hit, 8, 2.5, 8, 10));
    } else if (frame == 5) {
        glow(p, hit, 14, QColor(255, 150, 0, 200));
        p.setBrush(QColor(240, 60, 10));
        p.drawPath(starPath(hit, 12, 6, 11, 0));
        p.setBrush(QColor(255, 170, 0));
        p.drawPath(starPath(hit, 8.5, 4, 9, 15));
        p.setBrush(QColor(255, 250, 170));
        p.drawEllipse(hit, 3.2, 3.2);
    } else if (frame >= 6) {
        drawPuff(p, hit - QPointF(0, frame == 6 ? 0 : 3), frame == 6 ? 7 : 9, frame == 6 ? 190 : 90);
        if (frame == 6) {
            p.setBrush(QColor(255, 130, 0, 200));
            p.drawEllipse(hit, 2.5, 2.5);
        }
        // Pieces of saucer tumble to the ground.
        const double drop = frame == 6 ? 4 : 12;
        const QPointF pieces[] = {{-9, 0}, {8, -3}, {-4, -8}, {10, 5}, {-1, 6}};
        for (int i = 0; i < 5; ++i) {
            p.save();
            // On frame 7 the debris spreads 1.3 times wider and has dropped 12 pixels instead of
            // 4.
            p.translate(hit + pieces[i] * (frame == 6 ? 1.0 : 1.3) + QPointF(0, drop));
            // Each piece has its own angle, and all of them tumble 60 degrees from frame 6 to
            // frame 7.
            p.rotate(40.0 * i + 60 * frame);
            p.setBrush(i % 2 ? QColor(190, 190, 205) : QColor(130, 235, 255));
            p.drawRect(QRectF(-1.5, -0.9, 3, 1.8));
            p.restore();
        }
    }

    // Cannon last, so the flash sits at its mouth and the wheel in front.
    p.save();
    // The barrel is drawn along its own x axis, with the breech near -4 and a mouth band from 13
    // to 15.5, so it ends where muzzle was placed. The recoil moves the whole barrel back.
    p.translate(pivot - aim * recoil);
    p.rotate(aimDegrees);
    QLinearGradient iron(0, -3.5, 0, 3.5);
    iron.setColorAt(0, QColor(150, 150, 160));
    iron.setColorAt(0.4, QColor(70, 70, 80));
    iron.setColorAt(1, QColor(25, 25, 30));
    p.setPen(QPen(QColor(10, 10, 12), 0.7));
    p.setBrush(iron);
    p.drawPolygon(polygon({{-4, -3.6}, {14, -2.6}, {14, 2.6}, {-4, 3.6}}));
    p.drawRoundedRect(QRectF(13, -3.2, 2.5, 6.4), 0.8, 0.8);
    p.drawEllipse(QPointF(-4.5, 0), 3.2, 3.2);
    p.restore();

    p.setPen(QPen(QColor(60, 30, 10), 0.8));
    p.setBrush(QColor(130, 75, 30));
    // The carriage and wheel come after the barrel so they cover its breech.
    p.drawPolygon(polygon({{3, 45}, {19, 45}, {14, 38}, {8, 36}}));
    const QPointF wheel(12, 41);
    p.setBrush(QColor(165, 100, 40));
    p.drawEllipse(wheel, 4.8, 4.8);
    p.setPen(QPen(QColor(60, 30, 10), 1.0));
    // Each line passes through the hub, so three lines give six spokes 60 degrees apart.
    for (int spoke = 0; spoke < 3; ++spoke) {
        const double d = 60.0 * spoke + 15;
        p.drawLine(polar(wheel, 4.2, d), polar(wheel, 4.2, d + 180));
    }
}

// ---------------------------------------------------------------- 7: police cars

void drawPoliceCar(QPainter &p, QPointF at, bool blueLit, int frame)
{
    // The car is drawn in its own coordinates, 30 wide, with the roof at y 0 and the wheels
    // centred at 13.5. The headlight is at the right and the tail light at the left, so it faces
    // the way it travels.
    p.save();
    p.translate(at);
    p.setPen(QPen(QColor(20, 20, 30), 0.7));
    p.setBrush(QColor(245, 245, 250));
    p.drawPolygon(polygon({{8, 2.5}, {20.5, 2.5}, {25, 7.5}, {4, 7.5}}));
    p.drawRoundedRect(QRectF(0, 7, 30, 6.5), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 35, 70));
    p.drawPolygon(polygon({{9, 3.7}, {14, 3.7}, {14, 7}, {6.3, 7}}));
    p.drawPolygon(polygon({{15.2, 3.7}, {20, 3.7}, {23.2, 7}, {15.2, 7}}));
    p.setBrush(QColor(30, 60, 210));
    p.drawRect(QRectF(0.4, 9.3, 29.2, 2));
    p.setBrush(QColor(255, 240, 150));
    p.drawRect(QRectF(28.6, 7.6, 1.2, 1.4));
    p.setBrush(QColor(220, 20, 20));
    p.drawRect(QRectF(0.2, 7.6, 1.2, 1.4));

    // Wheels turn with the road going by.
    for (double x : {7.0, 23.0}) {
        const QPointF hub(x, 13.5);
        p.setBrush(QColor(15, 15, 15));
        p.drawEllipse(hub, 3.1, 3.1);
        p.setBrush(QColor(170, 170, 180));
        p.drawEllipse(hub, 1.4, 1.4);
        p.setPen(QPen(QColor(15, 15, 15), 0.6));
        // The hub line turns 45 degrees a frame. A line through the hub looks the same after 180
        // degrees, so its spin repeats every 4 frames.
        p.drawLine(polar(hub, 1.4, 45.0 * frame), polar(hub, 1.4, 45.0 * frame + 180));
        p.setPen(Qt::NoPen);
    }

    const QPointF blue(13.5, 1.3), red(18.5, 1.3);
    // Only the lit beacon glows; the other lamp is drawn dark.
    glow(p, blueLit ? blue : red, 12, blueLit ? QColor(70, 130, 255, 210) : QColor(255, 40, 40, 210));
    p.setPen(QPen(QColor(20, 20, 30), 0.5));
    p.setBrush(blueLit ? QColor(150, 200, 255) : QColor(20, 30, 110));
    p.drawRoundedRect(QRectF(11, 0, 5, 2.6), 0.8, 0.8);
    p.setBrush(blueLit ? QColor(110, 0, 0) : QColor(255, 150, 140));
    p.drawRoundedRect(QRectF(16, 0, 5, 2.6), 0.8, 0.8);
    p.restore();
}

// Two cars race along the street, one lane apart and half a run behind each
// other. Each drives a car's length and a tile's width in the eight frames,
// leaving on the right as it comes back in on the left, so the loop never stops.
void drawPoliceCars(QPainter &p, int frame)
{
    fillVertical(p, QRectF(0, 0, Tile, 14), QColor(10, 10, 30), QColor(30, 30, 50));
    p.fillRect(QRectF(0, 14, Tile, 35), QColor(55, 55, 62));
    p.fillRect(QRectF(0, 14, Tile, 1), QColor(200, 200, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 235));
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(i * 10.0 + 2.5, 31.5, 5, 1.2));

    // Run is 79: from x = -30, fully off the left edge, to 49, fully off the right. Each frame
    // moves a car 9.875 pixels. On frame 0 the near car is at -30 and the far car, half a run
    // ahead, is at 9.5. On frame 8 both would be back where they started.
    constexpr double CarLength = 30, Run = Tile + CarLength;
    const double travelled = Run * frame / 8.0;
    // The beacons swap every frame, and the two cars are always opposite, so one blue and one red
    // light show on each frame.
    const bool blueFirst = frame % 2 == 0;
    const double farX = std::fmod(travelled + Run / 2, Run) - CarLength;
    drawPoliceCar(p, QPointF(farX, 14), blueFirst, frame);
    const double nearX = std::fmod(travelled, Run) - CarLength;
    drawPoliceCar(p, QPointF(nearX, 31.5), !blueFirst, frame);
}

// ---------------------------------------------------------------- 8: jack-in-the-box

void drawJack(QPainter &p, QPointF base, double rise, double leanDegrees)
{
    // The rotation is about the base, so the jack leans from where the spring leaves the box.
    p.save();
    p.translate(base);
    p.rotate(leanDegrees);
    p.translate(-base);
    const QPointF neck = base - QPointF(0, rise);
    // Spring: a zigzag between box and neck, squeezed or stretched with the rise.
    QPainterPath spring;
    spring.moveTo(base);
    // The spring zigzags 3.5 pixels each side in 6 equal steps and ends centred at the neck. For
    // example, with a length of 17 the steps are about 2.8 pixels apart.
    const int turns = 6;
    for (int i = 1; i <= turns; ++i) {
        const double y = base.y() - (base.y() - neck.y()) * i / turns;
        spring.lineTo(neck.x() + (i == turns ? 0 : (i % 2 ? 3.5 : -3.5)), y);
    }
    p.setPen(QPen(QColor(210, 210, 220), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spring);

    p.setPen(QPen(QColor(150, 110, 0), 0.6));
    p.setBrush(QColor(255, 220, 40));
    // The collar is an 8-point star at the neck, drawn before the head so the head covers its top.
    p.drawPath(starPath(neck, 6, 3, 8, 0));

    const QPointF head = neck - QPointF(0, 4.5);
    p.setPen(QPen(QColor(120, 70, 40), 0.6));
    p.setBrush(QColor(255, 225, 190));
    p.drawEllipse(head, 5, 5);
    QPainterPath hat;
    hat.moveTo(head + QPointF(-4.5, -2.8));
    hat.lineTo(head + QPointF(4.5, -2.8));
    hat.lineTo(head + QPointF(1.5, -8));
    hat.closeSubpath();
    p.setPen(QPen(QColor(10, 80, 20), 0.6));
    p.setBrush(QColor(40, 190, 70));
    p.drawPath(hat);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 40));
    p.drawEllipse(head + QPointF(1.5, -8), 1.4, 1.4);
    p.setBrush(Qt::black);
    p.drawEllipse(head + QPointF(-1.8, -0.8), 0.8, 0.8);
    p.drawEllipse(head + QPointF(1.8, -0.8), 0.8, 0.8);
    p.setBrush(QColor(230, 20, 20));
    p.drawEllipse(head + QPointF(0, 1), 1.4, 1.4);
    p.setPen(QPen(QColor(200, 20, 20), 0.8));
    p.setBrush(Qt::NoBrush);
    // drawArc angles are in sixteenths of a degree and run counter-clockwise from three o'clock.
    // Starting at 200 and sweeping 140 degrees draws the lower arc, the smile.
    p.drawArc(QRectF(head.x() - 2.8, head.y() - 0.5, 5.6, 4), 200 * 16, 140 * 16);
    p.restore();
}

void drawJackInTheBox(QPainter &p, int frame)
{
    fillVertical(p, TileRect, QColor(20, 50, 110), QColor(40, 90, 160));
    // Drawn a little smaller about the foot of the box, so the jack at full spring keeps below the top edge.
    p.save();
    // The scale is centred on (23, 46), near the bottom of the box, so the box stays on the floor
    // while it shrinks.
    p.translate(23.0, 46.0);
    p.scale(0.88, 0.88);
    p.translate(-23.0, -46.0);

    // Front face, side face and top, seen a little from the right and above.
    const QPolygonF front = polygon({{9, 31}, {31, 31}, {31, 46}, {9, 46}});
    const QPolygonF side = polygon({{31, 31}, {37, 26}, {37, 41}, {31, 46}});
    const QPolygonF top = polygon({{9, 31}, {31, 31}, {37, 26}, {15, 26}});
    const QPointF back(6, -5);      // one box depth, going back
    const QPointF up(0, -7.8);      // the same length, going up

    // How far the lid has swung about its back hinge, and how high the jack stands.
    const double lidDegrees[8] = {0, 20, 100, 118, 112, 118, 114, 60};
    // There is one entry per frame. The lid is shut on frame 0 and jolts open a little on frame 1.
    // The jack shoots up to 11 on frame 3 and then bobs and sways. On frame 7 the lid is back at
    // 60 degrees with the jack almost down.
    const double rise[8] = {0, 0, 3, 11, 5, 10, 7, 2};
    const double lean[8] = {0, 0, 0, -7, 6, -4, 3, 0};
    const double phi = qDegreesToRadians(lidDegrees[frame]);
    // The lid turns about its hinge on the top's back edge. At 0 degrees the swing is (-6, 5),
    // which puts the free edge on the top's front corner (9, 31), so the lid covers the top
    // exactly. At 90 degrees the swing is (0, -7.8) and the lid stands upright.
    const QPointF lidSwing = -back * std::cos(phi) + up * std::sin(phi);
    const QPolygonF lid = polygon({{15, 26}, {37, 26}, QPointF(37, 26) + lidSwing, QPointF(15, 26) + lidSwing});
    // Swung past upright, the lid stands behind the jack and shows its inside.
    const bool lidBehind = lidDegrees[frame] >= 90;

    // Just before it pops, the box jolts.
    p.save();
    // This is inside the inner save, so the box, the jack and the crank all shift together.
    if (frame == 1)
        p.translate(-1, 0);

    const QPen edge(QColor(70, 0, 10), 0.8);
    // The draw order builds the depth: a lid open past upright first, then the top, the dark
    // opening and the jack. After that come the front and side faces, which hide the spring's
    // foot, and last a lid that is less than upright.
    if (lidBehind) {
        p.setPen(edge);
        p.setBrush(QColor(200, 150, 30));
        p.drawPolygon(lid);
    }
    p.setPen(edge);
    p.setBrush(QColor(245, 90, 90));
    p.drawPolygon(top);
    // The dark opening shows whenever the lid is off the box, even the 20-degree gap of frame 1.
    if (lidDegrees[frame] > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 10, 15));
        p.drawPolygon(polygon({{11.5, 30}, {29.5, 30}, {34.5, 27}, {16.5, 27}}));
    }
    // The jack only appears once it has risen, from frame 2 on. Its spring is always at least 6
    // pixels long.
    if (rise[frame] > 0)
        drawJack(p, QPointF(23, 31), rise[frame] + 6, lean[frame]);

    p.setPen(edge);
    p.setBrush(QColor(225, 30, 45));
    p.drawPolygon(front);
    p.setBrush(QColor(150, 15, 30));
    p.drawPolygon(side);
    p.setPen(QPen(QColor(150, 110, 0), 0.6));
    p.setBrush(QColor(255, 220, 40));
    p.drawPath(starPath(QPointF(20, 38.5), 5.2, 2.2, 5, -90));

    // The crank keeps turning, a quarter turn a frame.
    const QPointF axle(34, 36);
    // The grip points straight up on frame 0, right on frame 1 and down on frame 2, completing a
    // turn every 4 frames.
    const QPointF grip = polar(axle, 4, -90.0 + 90.0 * frame);
    p.setPen(QPen(QColor(220, 220, 230), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(axle, grip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(grip, 1.5, 1.5);
    p.setBrush(QColor(220, 220, 230));
    p.drawEllipse(axle, 1.0, 1.0);

    if (!lidBehind) {
        p.setPen(edge);
        p.setBrush(QColor(255, 215, 40));
        p.drawPolygon(lid);
    }
    p.restore();
    p.restore();
}

// ---------------------------------------------------------------- 9: jumping jack

void drawLimb(QPainter &p, QPointF pivot, double degrees, double length, double width, const QColor &colour,
              const QColor &endColour, double endRadius)
{
    p.save();
    p.translate(pivot);
    p.rotate(degrees);
    p.setPen(QPen(colour.darker(180), 0.7));
    p.setBrush(colour);
    // Each limb lies along local x from the pivot. The rounded rectangle starts half a width
    // behind the pivot so its round end covers the joint, and the ball at the far end is the hand
    // or shoe.
    p.drawRoundedRect(QRectF(-width / 2, -width / 2, length + width / 2, width), width / 2, width / 2);
    p.setBrush(endColour);
    p.setPen(QPen(endColour.darker(170), 0.6));
    p.drawEllipse(QPointF(length, 0), endRadius, endRadius);
    p.restore();
}

void drawJumpingJack(QPainter &p, int frame)
{
    fillVertical(p, TileRect, QColor(255, 236, 160), QColor(255, 205, 110));
    // Drawn a little smaller so hat, hands and bead keep clear of the edges.
    p.save();
    p.translate(Centre, Centre);
    p.scale(0.88, 0.88);
    p.translate(-Centre, -Centre);
    // How far the string is pulled: 0 hanging, 1 arms and legs right up.
    const double pull = (1.0 - std::cos(turn(frame))) / 2.0;

    // The pull string and its bead move down as the limbs go up.
    const QPointF bead(Centre, 42.5 + 3.5 * pull);
    p.setPen(QPen(QColor(90, 60, 40), 0.8));
    p.drawLine(QPointF(Centre, 27), bead);
    p.setPen(QPen(QColor(120, 60, 10), 0.6));
    p.setBrush(QColor(230, 120, 30));
    p.drawEllipse(bead, 2.2, 2.2);

    const QColor skin(255, 215, 175), trousers(40, 70, 210), jacket(225, 35, 40);
    const double leg = 5.0 + 35.0 * pull;
    // Angle 90 points straight down, and the two sides mirror about it. The limbs are drawn before
    // the body so the jacket covers the shoulder and hip ends.
    drawLimb(p, QPointF(22, 27), 90 + leg, 13, 5, trousers, QColor(30, 30, 30), 2.3);
    drawLimb(p, QPointF(27, 27), 90 - leg, 13, 5, trousers, QColor(30, 30, 30), 2.3);
    // The arms swing from 15 to 155 degrees off straight down. At pull 0.5 they are 85 degrees
    // out, almost level; at full pull they are 25 degrees short of straight up.
    const double arm = 15.0 + 140.0 * pull;
    drawLimb(p, QPointF(20.5, 16), 90 + arm, 11, 4, jacket, skin, 2.2);
    drawLimb(p, QPointF(28.5, 16), 90 - arm, 11, 4, jacket, skin, 2.2);

    p.setPen(QPen(jacket.darker(180), 0.7));
    p.setBrush(jacket);
    p.drawRoundedRect(QRectF(19.5, 13.5, 10, 15), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 40));
    for (double y : {18.0, 22.0, 26.0})
        p.drawEllipse(QPointF(Centre, y), 1.0, 1.0);
    p.setBrush(QColor(120, 90, 20));
    // The pins are drawn over the jacket to mark where each limb pivots.
    for (const QPointF pin : {QPointF(20.5, 16), QPointF(28.5, 16), QPointF(22, 27), QPointF(27, 27)})
        p.drawEllipse(pin, 0.8, 0.8);

    const QPointF head(Centre, 9.5);
    p.setPen(QPen(skin.darker(160), 0.6));
    p.setBrush(skin);
    p.drawEllipse(head, 4.6, 4.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(head + QPointF(-1.6, 0), 0.7, 0.7);
    p.drawEllipse(head + QPointF(1.6, 0), 0.7, 0.7);
    p.setBrush(QColor(230, 60, 60));
    p.drawEllipse(head + QPointF(-2.8, 2), 1.0, 0.8);
    p.drawEllipse(head + QPointF(2.8, 2), 1.0, 0.8);
    QPainterPath hat;
    hat.moveTo(head + QPointF(-5, -2.5));
    hat.lineTo(head + QPointF(5, -2.5));
    hat.lineTo(head + QPointF(0, -8.5));
    hat.closeSubpath();
    p.setPen(QPen(QColor(20, 40, 140), 0.6));
    p.setBrush(trousers);
    p.drawPath(hat);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(head + QPointF(0, -8.5), 1.3, 1.3);
    p.restore();
}

// ---------------------------------------------------------------- 10: bouncing ball

void drawBouncingBall(QPainter &p, int frame)
{
    // A lilac playroom wall: the cannon has the night sky to itself.
    fillVertical(p, QRectF(0, 0, Tile, 39), QColor(222, 212, 240), QColor(180, 166, 214));
    fillVertical(p, QRectF(0, 39, Tile, 10), QColor(200, 140, 70), QColor(130, 80, 35));
    p.fillRect(QRectF(0, 39, Tile, 1), QColor(90, 50, 20));

    // A parabola through the loop: on the floor at the first frame, at the top half way.
    const double t = frame / 8.0;
    // With t = frame / 8 the ball is on the floor at frame 0 and 26 high at frame 4. Frame 1 is 26
    // × (1 - 0.5625) ≈ 11.4 high and frame 2 is 19.5.
    const double height = 26.0 * (1.0 - (2 * t - 1) * (2 * t - 1));
    const double radius = 8.0;
    double sx = 1.0, sy = 1.0;
    // The ball squashes flat on the contact frame and stretches tall on the frames just after and
    // before it, when it moves fastest.
    if (frame == 0) {
        sx = 1.35;
        sy = 0.68;
    } else if (frame == 1 || frame == 7) {
        sx = 0.88;
        sy = 1.14;
    }
    const double floorY = 45.0;
    // The centre is placed so the scaled ball's bottom rests on the floor line when the height is
    // 0. For example, on frame 0 it is 45 - 8 × 0.68 ≈ 39.6.
    const double cy = floorY - radius * sy - height;

    // The shadow shrinks and fades as the ball rises; at the top, 26 high, it is scaled to 0.35.
    const double shade = 1.0 - height / 40.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 20, 0, int(170 * shade)));
    p.drawEllipse(QPointF(Centre, floorY), 9.5 * shade * sx, 2.0 * shade);

    if (frame == 0) {
        p.setPen(QPen(QColor(70, 50, 110, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 42), QPointF(7.5, 39.5));
        p.drawLine(QPointF(38, 42), QPointF(41.5, 39.5));
        p.drawLine(QPointF(13, 38), QPointF(11.5, 34.5));
        p.drawLine(QPointF(36, 38), QPointF(37.5, 34.5));
    }

    p.save();
    p.translate(Centre, cy);
    p.scale(sx, sy);
    QRadialGradient g(QPointF(-3, -3.2), 11.5);
    g.setColorAt(0, QColor(255, 200, 190));
    g.setColorAt(0.25, QColor(245, 40, 30));
    g.setColorAt(1, QColor(110, 0, 0));
    p.setPen(QPen(QColor(80, 0, 0), 0.6));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(-3, -3.4), 1.9, 1.3);
    p.restore();

    // Speed lines on the fast frames near the floor.
    if (frame == 1 || frame == 7) {
        // The lines trail behind the motion: below the ball going down on frame 1, when it rises,
        // and above it going up on frame 7, when it falls.
        const double y = frame == 1 ? cy + radius * sy + 1 : cy - radius * sy - 1;
        const double dir = frame == 1 ? 1 : -1;
        p.setPen(QPen(QColor(70, 50, 110, 150), 0.9, Qt::SolidLine, Qt::RoundCap));
        for (double x : {-3.5, 0.0, 3.5})
            p.drawLine(QPointF(Centre + x, y), QPointF(Centre + x, y + dir * 5));
    }
}

// ---------------------------------------------------------------- 11: dice and pawns

void drawDie(QPainter &p, QPointF centre, double size, double degrees, int face)
{
    // Face selects a row of the pip table, so it must be 0..6; 0 draws no pips. For a 15-pixel die
    // the pips are 4.2 apart and 1.425 in radius. Face 1 draws a single red pip 1.5 times larger.
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    const double half = size / 2;
    QLinearGradient g(-half, -half, half, half);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(200, 200, 210));
    p.setPen(QPen(QColor(40, 40, 50), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(-half, -half, size, size), size * 0.2, size * 0.2);

    // Pips on a 3 x 3 grid, -1..1 each way.
    static const std::array<std::vector<QPoint>, 7> pips = {{
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    }};
    const double step = size * 0.28;
    const double pip = size * 0.095;
    p.setPen(Qt::NoPen);
    p.setBrush(face == 1 ? QColor(220, 20, 20) : QColor(15, 15, 20));
    for (const QPoint &at : pips[face])
        p.drawEllipse(QPointF(at.x() * step, at.y() * step), face == 1 ? pip * 1.5 : pip, face == 1 ? pip * 1.5 : pip);
    p.restore();
}

void drawPawn(QPainter &p, QPointF foot, double height, const QColor &colour)
{
    // The pawn is designed 20 units tall and scaled by k. The head's top at 16.5k + 3.6k = 20.1k
    // comes to about the requested height. The base, body, collar and head are drawn back to
    // front.
    const double k = height / 20.0;
    QLinearGradient g(foot.x() - 6 * k, 0, foot.x() + 6 * k, 0);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.45, colour);
    g.setColorAt(1, colour.darker(200));
    p.setPen(QPen(colour.darker(260), 0.7));
    p.setBrush(g);
    QPainterPath body;
    body.moveTo(foot + QPointF(-5.5 * k, -1.5 * k));
    body.quadTo(foot + QPointF(-2 * k, -6 * k), foot + QPointF(-1.8 * k, -12.5 * k));
    body.lineTo(foot + QPointF(1.8 * k, -12.5 * k));
    body.quadTo(foot + QPointF(2 * k, -6 * k), foot + QPointF(5.5 * k, -1.5 * k));
    body.closeSubpath();
    p.drawEllipse(QRectF(foot.x() - 6 * k, foot.y() - 3.5 * k, 12 * k, 3.5 * k));
    p.drawPath(body);
    p.drawEllipse(QRectF(foot.x() - 3.8 * k, foot.y() - 13.6 * k, 7.6 * k, 2.2 * k));
    p.drawEllipse(foot + QPointF(0, -16.5 * k), 3.6 * k, 3.6 * k);
}

void drawDiceAndPawns(QPainter &p, int frame)
{
    QRadialGradient felt(QPointF(Centre, Centre), 36);
    felt.setColorAt(0, QColor(30, 140, 60));
    felt.setColorAt(1, QColor(8, 70, 28));
    p.fillRect(TileRect, felt);

    // The blue pawn stands further up the table and is drawn first, so the red one in front
    // overlaps it.
    drawPawn(p, QPointF(42.5, 38), 19, QColor(40, 90, 235));
    drawPawn(p, QPointF(35, 47), 20, QColor(235, 40, 40));

    // Two dice tumble and hop, showing a new face every frame.
    const int facesA[8] = {1, 4, 2, 6, 3, 5, 2, 6};
    const int facesB[8] = {5, 3, 6, 1, 4, 2, 3, 1};
    // The hops are a quarter loop out of step. Die A touches the table on frames 0 and 4, die B on
    // frames 2 and 6, and each rises at most 3 pixels. The shadows narrow as the dice lift.
    const double hopA = 3.0 * std::abs(std::sin(turn(frame)));
    const double hopB = 3.0 * std::abs(std::cos(turn(frame)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 40, 10, 110));
    p.drawEllipse(QPointF(13, 23), 7 - hopA * 0.6, 2.2);
    p.drawEllipse(QPointF(20, 43), 7 - hopB * 0.6, 2.2);
    // The dice turn 22.5 degrees a frame, 180 over the loop. A square outline looks the same after
    // half a turn, so the spin has no jump.
    drawDie(p, QPointF(13, 14 - hopA), 15, 22.5 * frame, facesA[frame]);
    drawDie(p, QPointF(20, 34 - hopB), 15, -22.5 * frame + 10, facesB[frame]);
}

// ---------------------------------------------------------------- 12: WILD CARD

// The words stretched to fill a box exactly, whatever the font's own widths.
QPainterPath wordPath(const QString &word, const QRectF &box)
{
    QPainterPath path;
    path.addText(0, 0, sansFont(20, true), word);
    const QRectF bounds = path.boundingRect();
    QTransform fit;
    fit.translate(box.left(), box.top());
    // The width and height are scaled separately, so the ink bounds fill the box exactly even if
    // the letters are stretched unevenly.
    fit.scale(box.width() / bounds.width(), box.height() / bounds.height());
    fit.translate(-bounds.left(), -bounds.top());
    return fit.map(path);
}

void drawWildCard(QPainter &p, int frame)
{
    // Four colour pairs, each shown plain and then turned inside out.
    const QColor pairs[4][2] = {
        {{220, 0, 0}, {255, 230, 0}},
        {{0, 60, 220}, {255, 255, 255}},
        {{0, 150, 40}, {255, 240, 60}},
        {{20, 20, 20}, {255, 120, 0}},
    };
    // Frame / 2 picks the colour pair and frame % 2 swaps its roles. For example, frame 2 is white
    // ink on blue and frame 3 is blue ink on white.
    const QColor &back = pairs[frame / 2][frame % 2];
    const QColor &ink = pairs[frame / 2][1 - frame % 2];
    p.fillRect(TileRect, back);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    // With a 1.5 pen centred 1.75 in from each side, the border covers 1.0 to 2.5 pixels from
    // every edge.
    p.drawRect(QRectF(1.75, 1.75, Tile - 3.5, Tile - 3.5));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(wordPath(QStringLiteral("WILD"), QRectF(5, 5.5, 39, 17)));
    p.drawPath(wordPath(QStringLiteral("CARD"), QRectF(5, 26.5, 39, 17)));
}

} // namespace

void drawObjectA(QPainter &p, int object, int frame)
{
    // Objects outside 1..12 draw nothing. The frame is passed through unchanged, and many faces
    // index per-frame tables with it, so it must be 0..7.
    switch (object) {
    case 1: drawTurningCube(p, frame); break;
    case 2: drawChristmasTree(p, frame); break;
    case 3: drawNoughtsAndCrosses(p, frame); break;
    case 4: drawCountingDigit(p, frame); break;
    case 5: drawSailingShip(p, frame); break;
    case 6: drawCannonShot(p, frame); break;
    case 7: drawPoliceCars(p, frame); break;
    case 8: drawJackInTheBox(p, frame); break;
    case 9: drawJumpingJack(p, frame); break;
    case 10: drawBouncingBall(p, frame); break;
    case 11: drawDiceAndPawns(p, frame); break;
    case 12: drawWildCard(p, frame); break;
    default: break;
    }
}

} // namespace art
