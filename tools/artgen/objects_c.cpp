// Animated tile faces 25..36. Every object loops through eight frames, so each
// motion is laid out on a cycle whose last frame leads back into the first.
#include "art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>

namespace art {

namespace {

// Every frame argument in this file is expected to lie in 0..Frames-1. drawObjectC rejects
// anything else, and the per-frame tables below are sized by this constant, so changing it means
// resizing each of them.
constexpr int Frames = 8;
// The whole 49 by 49 face in painter units. Filling it paints the full background before any
// object is drawn on top.
const QRectF Tile(0, 0, 49, 49);

// Angle of a frame on a loop that turns `cycles` times in eight frames.
double turn(int frame, double cycles = 1.0)
{
    // Example: frame 2 with cycles 1 gives 2π·2/8 = π/2, and with cycles 2 gives π. With a whole
    // number of cycles, frame 8 would land back on frame 0's angle, so frame 7 flows into frame 0
    // without a jump.
    return 2 * M_PI * cycles * frame / Frames;
}

// Where a frame sits on a loop that is offset by `shift` (0..1), as 0..1.
double loopPosition(int frame, double shift)
{
    // fmod keeps the result in [0, 1) for non-negative inputs. For example, frame 6 with shift 1/3
    // gives 0.75 + 0.333 = 1.083, which wraps to 0.083. A moving item therefore restarts at its
    // beginning instead of running past its end.
    return std::fmod(double(frame) / Frames + shift, 1.0);
}

QPen pen(const QColor &colour, double width = 1.0)
{
    // Round caps and joins let a stroked path double as a limb with rounded ends and smooth
    // elbows, which is how drawLimb uses it.
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fillGradient(QPainter &p, const QRectF &area, const QColor &top, const QColor &bottom)
{
    // The gradient runs along the left edge from the area's top to its bottom, so colour changes
    // only with height. `top` sits exactly at the upper edge of `area` and `bottom` at its lower
    // edge.
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(area, g);
}

// A limb drawn as a thick rounded stroke with a darker rim.
void drawLimb(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &rim, double width)
{
    // The rim is stroked 1.2 wider first and the fill is stroked over it, leaving a 0.6-wide dark
    // border on each side. Swapping the two strokes would hide the fill completely.
    p.strokePath(path, pen(rim, width + 1.2));
    p.strokePath(path, pen(fill, width));
}

void drawLimb(QPainter &p, QPointF from, QPointF to, const QColor &fill, const QColor &rim, double width)
{
    // A single straight segment, passed on to the path version so both forms draw identically.
    QPainterPath path(from);
    path.lineTo(to);
    drawLimb(p, path, fill, rim, width);
}

QPointF polar(QPointF centre, double radius, double degrees)
{
    const double r = qDegreesToRadians(degrees);
    // The y term is negated because Qt's y axis points down. Angles therefore run anticlockwise on
    // screen, with 0 pointing right and 90 pointing up. Example: polar((0,0), 2, 90) gives (0,
    // -2), two units above the centre.
    return centre + QPointF(radius * std::cos(r), -radius * std::sin(r));
}

// ---------------------------------------------------------------- 25 fish

void drawFish(QPainter &p, int frame)
{
    // One full turn over the eight frames drives the body bob, the weed sway and, doubled, the
    // tail and fin beats.
    const double a = turn(frame);
    fillGradient(p, Tile, QColor(70, 185, 245), QColor(10, 55, 150));

    // A wavy band of sand along the bottom edge, filled with no outline.
    QPainterPath sand;
    sand.moveTo(0, 45);
    sand.quadTo(12, 42, 25, 45);
    sand.quadTo(38, 48, 49, 44);
    sand.lineTo(49, 49);
    sand.lineTo(0, 49);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 120));
    p.drawPath(sand);

    struct Weed { double x, height, phase; };
    // Each weed has its own phase, so the three never sway in step. The phases only shift the
    // sine, so each weed still returns to its frame-0 shape after frame 7.
    for (const Weed &w : {Weed{5.5, 20, 0.0}, Weed{9.5, 13, 1.3}, Weed{43, 16, 2.2}}) {
        const double sway = 2.5 * std::sin(a + w.phase);
        QPainterPath stalk(QPointF(w.x, 47));
        // The two control points take 30% and 70% of the sway, so the stalk stays rooted at y 47
        // and bends more towards its tip, which moves the full ±2.5.
        stalk.cubicTo(w.x - 2 + sway * 0.3, 47 - w.height / 3, w.x + 2 + sway * 0.7, 47 - 2 * w.height / 3,
                      w.x + sway, 47 - w.height);
        p.strokePath(stalk, pen(QColor(30, 140, 60), 2.6));
    }

    // The body's centre line bobs ±1.5 about y 24. Every fish shape below is written relative to
    // cy so the whole fish rises and falls together.
    const double cy = 24 + 1.5 * std::sin(a);
    const QColor rim(130, 45, 0);
    const QColor fin(255, 100, 10);

    // The fish is drawn smaller than its water so the beating tail stays inside.
    p.save();
    // This scales by 0.84 about (24.5, cy) and then lands that point at x 23, so the fish also
    // moves 1.5 left. Example: the tail tip at rest, x 47.5, ends at 23 + 23·0.84 ≈ 42.3.
    p.translate(23, cy);
    p.scale(0.84, 0.84);
    p.translate(-24.5, -cy);
    // A second save confines the tail's rotation to the tail. The restore after it brings back the
    // scaled frame for the fins and body.
    p.save();
    p.translate(36, cy);
    // The tail hinges at x 36 and swings ±24 degrees. It uses twice the base angle, so it beats
    // twice per loop while the body bobs once.
    p.rotate(24 * std::sin(a * 2));
    QPainterPath tail;
    tail.moveTo(0, -2.5);
    tail.cubicTo(4, -4, 8, -8, 11.5, -11);
    tail.cubicTo(9, -4, 9, 4, 11.5, 11);
    tail.cubicTo(8, 8, 4, 4, 0, 2.5);
    tail.closeSubpath();
    p.setPen(pen(rim));
    p.setBrush(fin);
    p.drawPath(tail);
    p.restore();

    // The fins are drawn before the body, so the body later covers their roots and only their
    // outer parts show.
    p.setPen(pen(rim));
    p.setBrush(fin);
    QPainterPath dorsal;
    dorsal.moveTo(17, cy - 7);
    dorsal.quadTo(22, cy - 17, 33, cy - 14);
    dorsal.quadTo(31, cy - 9, 34, cy - 5);
    dorsal.closeSubpath();
    QPainterPath anal;
    anal.moveTo(25, cy + 7);
    anal.quadTo(29, cy + 13, 34, cy + 12);
    anal.quadTo(32, cy + 8, 35, cy + 4);
    anal.closeSubpath();
    p.drawPath(dorsal);
    p.drawPath(anal);

    QPainterPath body;
    body.moveTo(9.5, cy + 1);
    body.cubicTo(11, cy - 9, 29, cy - 11.5, 38, cy - 1.5);
    body.lineTo(38, cy + 1.5);
    body.cubicTo(29, cy + 11, 11, cy + 9.5, 9.5, cy + 1);
    // The scale gradient spans cy-10 to cy+10, so it follows the bob with the body instead of
    // staying fixed on the tile.
    QLinearGradient scales(0, cy - 10, 0, cy + 10);
    scales.setColorAt(0, QColor(255, 130, 10));
    scales.setColorAt(1, QColor(255, 220, 90));
    p.setBrush(scales);
    p.drawPath(body);

    QPainterPath gill(QPointF(21, cy - 6));
    gill.quadTo(24, cy, 21, cy + 6);
    p.strokePath(gill, pen(QColor(200, 80, 0), 1.1));

    // Only the outer control points of the pectoral fin get the flap offset. Its root at (22,
    // cy+1) stays fixed while the tip flutters ±1.5 at the tail's rate.
    const double flap = 1.5 * std::sin(a * 2);
    QPainterPath pectoral(QPointF(22, cy + 1));
    pectoral.cubicTo(26, cy + 0.5 + flap, 29, cy + 4 + flap, 28.5, cy + 7 + flap);
    pectoral.cubicTo(26, cy + 6, 23, cy + 4, 22, cy + 1);
    p.setPen(pen(rim, 0.8));
    p.setBrush(fin);
    p.drawPath(pectoral);

    QPainterPath mouth(QPointF(9.8, cy + 1));
    mouth.lineTo(12.5, cy + 2);
    p.strokePath(mouth, pen(rim, 1));

    // The eye is layered as a white ball, then a pupil shifted slightly forward, then a small
    // white highlight up and to the left.
    p.setPen(pen(QColor(60, 20, 0), 0.8));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(15.5, cy - 2.5), 3.2, 3.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(15, cy - 2.3), 1.8, 1.8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(14.4, cy - 3), 0.6, 0.6);
    // This restore ends the 0.84 scale. The bubbles below are drawn at full size in plain tile
    // coordinates.
    p.restore();

    // The three bubbles sit a third of a loop apart on the same rise, so one is always low, one
    // midway and one near the top.
    for (int i = 0; i < 3; ++i) {
        const double t = loopPosition(frame, i / 3.0);
        const QPointF c(8 + 1.5 * std::sin(t * 9), 20 - 14 * t); // bursts below the top edge
        // The radius grows from 1.3 to just under 3.0 as t goes from 0 to 1. Example: frame 0,
        // bubble 1 has t = 1/3, so it sits at y ≈ 15.3 with radius ≈ 1.87.
        const double r = 1.3 + 1.7 * t;
        p.setPen(pen(QColor(235, 250, 255), 0.9));
        p.setBrush(QColor(255, 255, 255, 50));
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The glint is offset up and to the left by 0.4 of the radius and is 0.3 of it in size, so
        // it scales with the bubble.
        p.drawEllipse(c + QPointF(-r * 0.4, -r * 0.4), r * 0.3, r * 0.3);
    }
}

// ---------------------------------------------------------------- 26 singer

void drawNote(QPainter &p, QPointF head, bool beamed, const QColor &colour)
{
    // The stem length is shared by both stems of a beamed pair, so their tops stay level with each
    // other's heads.
    const double stem = 6.5;
    // The note head is an oval tilted 25 degrees anticlockwise on screen. The save and restore
    // keep that rotation from affecting the stems.
    auto noteHead = [&](QPointF at) {
        p.save();
        p.translate(at);
        p.rotate(-25);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(0, 0), 2.1, 1.5);
        p.restore();
    };
    // The stem starts 1.8 right of and 0.5 above the head centre, at the oval's right side, and
    // rises straight up from there.
    const QPointF stemFoot = head + QPointF(1.8, -0.5);
    const QPointF stemTop = stemFoot - QPointF(0, stem);
    noteHead(head);
    p.setPen(pen(colour, 1.1));
    p.drawLine(stemFoot, stemTop);
    // A beamed note adds a second head 5 to the right and 1.5 higher. The thick beam joins the two
    // stem tops, shifted 0.5 down so it overlaps them. A single note instead gets a flag curving
    // down from its stem top.
    if (beamed) {
        const QPointF head2 = head + QPointF(5, -1.5);
        noteHead(head2);
        const QPointF stem2Top = head2 + QPointF(1.8, -0.5 - stem);
        p.drawLine(head2 + QPointF(1.8, -0.5), stem2Top);
        p.setPen(pen(colour, 2));
        p.drawLine(stemTop + QPointF(0, 0.5), stem2Top + QPointF(0, 0.5));
    } else {
        QPainterPath flag(stemTop);
        flag.cubicTo(stemTop + QPointF(0.5, 2), stemTop + QPointF(3.5, 2), stemTop + QPointF(2.8, 5));
        p.strokePath(flag, pen(colour, 1.2));
    }
}

void drawSinger(QPainter &p, int frame)
{
    // A radial glow centred left of the middle at (20, 22). Its radius of 36 reaches every corner,
    // so the purple edge colour shows only near the far corners.
    QRadialGradient glow(QPointF(20, 22), 36);
    glow.setColorAt(0, QColor(255, 150, 220));
    glow.setColorAt(1, QColor(80, 20, 140));
    p.fillRect(Tile, glow);

    const QColor skin(250, 205, 160), skinRim(160, 95, 60), hair(75, 40, 20);

    // The shirt is drawn first, so the neck and head drawn after it sit on top of its collar.
    QPainterPath shirt(QPointF(3, 49));
    shirt.cubicTo(4, 41, 10, 38, 20, 38);
    shirt.cubicTo(30, 38, 36, 41, 37, 49);
    shirt.closeSubpath();
    p.setPen(pen(QColor(150, 110, 0)));
    p.setBrush(QColor(255, 205, 0));
    p.drawPath(shirt);

    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    // A rounded block of hair sits behind the face and the neck is drawn over it. The face ellipse
    // then covers the middle of both.
    p.drawRoundedRect(QRectF(10, 10, 20, 25), 8, 8);
    p.setBrush(skin);
    p.drawRect(QRectF(17, 30, 6, 9));

    p.setPen(pen(skinRim));
    p.drawEllipse(QRectF(11.5, 12, 17, 21));

    // The fringe is painted over the top half of the face ellipse, hiding its outline there.
    QPainterPath fringe(QPointF(11.5, 21));
    fringe.cubicTo(10, 8, 30, 8, 28.5, 21);
    fringe.cubicTo(26, 15, 16, 13, 11.5, 21);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    p.drawPath(fringe);

    // The dark band arcs over the head from x 10.5 to 29.5. The two red rounded rectangles sit at
    // its ends, over the sides of the face.
    QPainterPath band(QPointF(10.5, 21));
    band.cubicTo(9, 5, 31, 5, 29.5, 21);
    p.strokePath(band, pen(QColor(30, 30, 35), 2.6));
    p.setPen(pen(QColor(90, 0, 10)));
    p.setBrush(QColor(230, 30, 50));
    p.drawRoundedRect(QRectF(7, 17.5, 6, 10), 2.5, 2.5);
    p.drawRoundedRect(QRectF(27, 17.5, 6, 10), 2.5, 2.5);

    // Each eye is a single upward-bowing curve rather than a filled shape.
    for (double x : {16.5, 23.5}) {
        QPainterPath eye(QPointF(x - 2, 22.5));
        eye.quadTo(x, 20.3, x + 2, 22.5);
        p.strokePath(eye, pen(QColor(60, 30, 20), 1.2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 140, 140));
    p.drawEllipse(QPointF(14.5, 26), 1.8, 1.2);
    p.drawEllipse(QPointF(25.5, 26), 1.8, 1.2);

    // open runs 0, 0.5, 1, 0.5, 0, 0.5, 1, 0.5 over frames 0 to 7, because turn(frame, 2)
    // completes two cycles. The mouth therefore opens twice per loop and is shut at frames 0 and
    // 4.
    const double open = 0.5 - 0.5 * std::cos(turn(frame, 2));
    const QPointF mouth(20, 28.5 + open);
    p.setPen(pen(QColor(110, 20, 20), 0.8));
    p.setBrush(QColor(130, 10, 25));
    // As open goes from 0 to 1, the mouth widens from 2.4 to 3.0, grows from 0.8 to 3.4 tall, and
    // its centre drops by one unit.
    p.drawEllipse(mouth, 2.4 + 0.6 * open, 0.8 + 2.6 * open);
    // The tongue appears only once the mouth is past 0.3 open. That is every frame except 0 and 4,
    // where open is 0.
    if (open > 0.3) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 110, 120));
        p.drawEllipse(mouth + QPointF(0, 1.6 * open), 1.5, 0.9 * open);
    }

    const QColor noteColours[] = {QColor(255, 240, 70), QColor(120, 240, 255), QColor(255, 255, 255)};
    // The three notes are a third of a loop apart on the same path. Each rises 26 units and drifts
    // 7 right with a small wiggle.
    for (int i = 0; i < 3; ++i) {
        const double t = loopPosition(frame, i / 3.0);
        const QPointF at(35 + 7 * t + 1.5 * std::sin(t * 8), 32 - 26 * t);
        QColor c = noteColours[i];
        // A note is fully opaque for the first three quarters of its rise, then fades linearly to
        // nothing at the top. Example: t = 0.875 gives alpha 0.5.
        c.setAlphaF(t > 0.75 ? (1 - t) * 4 : 1.0);
        // Only the middle note is a beamed pair. The other two are single flagged notes.
        drawNote(p, at, i == 1, c);
    }
}

// ---------------------------------------------------------------- 27 fireworks

// A shell bursting at `centre`: age 0 is the flash, ages 1..4 the sparks flying
// out, then sagging and fading.
void drawBurst(QPainter &p, QPointF centre, int age, double size, const QColor *colours, int colourCount)
{
    // These three tables hold five entries each and are indexed by age, so age must be 0..4.
    // Radius grows quickly and then slowly, the sparks droop more, and they fade with each step.
    const double radius[] = {6, 12, 16, 18.5, 20};
    const double droop[] = {0, 0.5, 2, 5, 9};
    const double fade[] = {1, 1, 0.9, 0.65, 0.35};
    p.setPen(Qt::NoPen);
    // Only the first frame of a burst gets the flash: a white core fading through yellow to
    // transparent over 10·size.
    if (age == 0) {
        QRadialGradient flash(centre, 10 * size);
        flash.setColorAt(0, QColor(255, 255, 255));
        flash.setColorAt(0.4, QColor(255, 240, 150, 200));
        flash.setColorAt(1, QColor(255, 200, 50, 0));
        p.setBrush(flash);
        p.drawEllipse(centre, 10 * size, 10 * size);
    }
    // A ring is `count` streaks evenly spaced around the centre, starting `offset` degrees from
    // the right.
    auto ring = [&](int count, double r, double offset, bool tinted) {
        for (int i = 0; i < count; ++i) {
            const double angle = offset + 360.0 * i / count;
            // Tinted streaks cycle through the given colours by index, so colourCount must be at
            // least 1. Twelve streaks over six colours use each colour twice, and over two colours
            // they alternate.
            QColor c = tinted ? colours[i % colourCount] : QColor(255, 250, 210);
            c.setAlphaF(fade[age]);
            QPointF points[4];
            for (int j = 0; j < 4; ++j) {
                // Four points lie along each ray at 55%, 70%, 85% and 100% of r, giving a trail
                // that ends in the spark.
                const double along = r * (0.55 + 0.15 * j);
                // The drop grows with the square of the distance along the ray, so the trail
                // curves down most at its tip. Example: age 4, size 1 drops the tip 9 and the
                // innermost point about 0.30·9 ≈ 2.7.
                const double fall = droop[age] * size * (along / r) * (along / r);
                points[j] = polar(centre, along, angle) + QPointF(0, fall);
            }
            p.setPen(pen(c, age < 3 ? 1.2 : 0.8));
            // At ages 0 to 2 the whole four-point trail is drawn, with a thicker pen. At ages 3
            // and 4 only the last segment is drawn, so the trails shorten as the sparks die.
            p.drawPolyline(age < 3 ? points : points + 2, age < 3 ? 4 : 2);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            // The spark's head is a dot at the outer end of the trail.
            p.drawEllipse(points[3], 1.3, 1.3);
        }
    };
    // There are two rings. Twelve coloured streaks are turned 15 degrees, and eight pale streaks
    // at half the radius sit unrotated, so the two sets of rays interleave instead of lining up.
    ring(12, radius[age] * size, 15, true);
    ring(8, radius[age] * size * 0.5, 0, false);
}

void drawFireworks(QPainter &p, int frame)
{
    // Dusk: the last of the sunset glows behind the town.
    fillGradient(p, Tile, QColor(10, 10, 46), QColor(200, 90, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 220));
    // The stars are fixed points that do not change between frames.
    for (QPointF star : {QPointF(4, 5), QPointF(44, 4), QPointF(7, 27), QPointF(42, 29), QPointF(31, 3),
                         QPointF(14, 9), QPointF(38, 15)})
        p.drawEllipse(star, 0.6, 0.6);

    // A smaller shell from the last launch is still dying away while the next one climbs.
    const QColor gold[] = {{255, 215, 60}, {120, 255, 90}};
    // smallAge over frames 0 to 7 is 2, 3, 4, 5, 6, 7, 0, 1. The small burst therefore flashes at
    // frame 6, carries on through frames 7, 0, 1 and 2, and is skipped at frames 3 to 5 where the
    // age would exceed the tables' range.
    const int smallAge = (frame + 2) % Frames;
    if (smallAge <= 4)
        drawBurst(p, QPointF(12, 11), smallAge, 0.55, gold, 2);

    const QPointF launch(25, 38);
    // On frames 0 to 2 the rocket climbs 10 units a frame, from y 38 to y 18. On frames 3 to 7 it
    // has burst near that height.
    if (frame < 3) {
        const double y = launch.y() - frame * 10;
        p.setPen(Qt::NoPen);
        // The trail lengthens from 5 to 8 to 11 sparks as the rocket climbs. Each spark is less
        // green and more transparent than the one above it. The divisor is one more than the
        // count, so the last spark keeps a little opacity.
        for (int i = 0; i < 5 + frame * 3; ++i) {
            QColor spark(255, 230 - i * 10, 80);
            spark.setAlphaF(1.0 - double(i) / (6 + frame * 3));
            p.setBrush(spark);
            // Sparks alternate 0.7 left and right of the centre line, giving the trail a zigzag.
            p.drawEllipse(QPointF(launch.x() + ((i % 2) ? 0.7 : -0.7), y + 5 + i * 1.4), 0.9, 0.9);
        }
        // The rocket outline runs from the nose at y-5 down the sides, with flared fins at the
        // bottom.
        QPainterPath rocket(QPointF(launch.x(), y - 5));
        rocket.lineTo(launch.x() + 1.6, y - 2);
        rocket.lineTo(launch.x() + 1.6, y + 2.5);
        rocket.lineTo(launch.x() + 2.8, y + 4);
        rocket.lineTo(launch.x() - 2.8, y + 4);
        rocket.lineTo(launch.x() - 1.6, y + 2.5);
        rocket.lineTo(launch.x() - 1.6, y - 2);
        rocket.closeSubpath();
        p.setPen(pen(QColor(255, 230, 230), 0.6));
        p.setBrush(QColor(230, 40, 40));
        p.drawPath(rocket);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 200));
        p.drawEllipse(QPointF(launch.x(), y + 5), 1.4, 1.4);
    } else {
        const QColor colours[] = {{255, 60, 60}, {255, 220, 40}, {80, 255, 80}, {60, 220, 255}, {255, 80, 255}, {255, 150, 30}};
        // frame - 3 maps frames 3 to 7 onto burst ages 0 to 4, which covers exactly the range
        // drawBurst's tables allow.
        drawBurst(p, QPointF(25, 17), frame - 3, 1.0, colours, 6);
    }

    // The houses are drawn last, so their silhouettes cover any low, drooping sparks and the
    // rocket's start.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 8, 18));
    const QRectF houses[] = {{0, 40, 7, 9}, {6, 35, 6, 14}, {12, 42, 8, 7}, {19, 38, 5, 11},
                             {24, 43, 7, 6}, {30, 34, 7, 15}, {37, 41, 6, 8}, {42, 37, 7, 12}};
    for (const QRectF &h : houses)
        p.drawRect(h);
    p.setBrush(QColor(255, 210, 80));
    // The lit windows are small 1.3 squares placed on the house silhouettes.
    for (QPointF w : {QPointF(8, 37), QPointF(8, 41), QPointF(20.5, 40), QPointF(32, 36), QPointF(34, 40),
                      QPointF(32, 44), QPointF(44, 39), QPointF(2, 43)})
        p.drawRect(QRectF(w, QSizeF(1.3, 1.3)));
}

// ---------------------------------------------------------------- 28 hula dancer

void drawHulaDancer(QPainter &p, int frame)
{
    // A single cycle per loop drives the whole sway. s is reused by the hips, chest, head and
    // feet.
    const double a = turn(frame);
    const double s = std::sin(a);
    // The background is three horizontal bands: sky down to y 31, sea to y 38, and sand below.
    fillGradient(p, QRectF(0, 0, 49, 31), QColor(70, 170, 245), QColor(190, 235, 255));
    p.fillRect(QRectF(0, 31, 49, 7), QColor(20, 130, 200));
    p.fillRect(QRectF(0, 38, 49, 11), QColor(245, 215, 140));

    const QColor skin(205, 130, 80), skinRim(110, 60, 25), hairColour(25, 15, 10);
    // The hips swing ±4.5, the chest only ±1, and the head slightly the other way. This bends the
    // body into a curve instead of sliding it sideways.
    const double hipX = 24.5 + 4.5 * s;
    const double chestX = 24.5 + 1.0 * s;
    const double headX = 24.5 - 0.5 * s;

    // The dancer is drawn a little smaller than her scene, so her feet stand on
    // the sand and her hands keep clear of the sides.
    p.save();
    // The figure is scaled by 0.88 about (24.5, 2), so it shrinks towards the top centre. Example:
    // the feet at y 46.5 land at 2 + 44.5·0.88 ≈ 41.2, on the sand below the sea line at 38.
    p.translate(24.5, 2);
    p.scale(0.88, 0.88);
    p.translate(-24.5, -2);
    // Both feet shift together by ±1.2 in step with the hips.
    const double step = 1.2 * s;
    // The legs come first, so the skirt drawn near the end covers where they meet the hips.
    drawLimb(p, QPointF(hipX - 2.5, 35), QPointF(21 + step, 46.5), skin, skinRim, 3.2);
    drawLimb(p, QPointF(hipX + 2.5, 35), QPointF(28 + step, 46.5), skin, skinRim, 3.2);

    // The long back hair is drawn before the torso and head, so it shows only around their sides.
    QPainterPath hairBack(QPointF(headX - 4.5, 8));
    hairBack.cubicTo(headX - 6, 14, headX - 6.5, 18, headX - 5.5, 21);
    hairBack.lineTo(headX + 5.5, 21);
    hairBack.cubicTo(headX + 6.5, 18, headX + 6, 14, headX + 4.5, 8);
    hairBack.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(hairColour);
    p.drawPath(hairBack);

    QPainterPath torso(QPointF(chestX - 5, 16));
    torso.lineTo(chestX + 5, 16);
    torso.lineTo(hipX + 4, 29);
    torso.lineTo(hipX - 4, 29);
    torso.closeSubpath();
    p.setPen(pen(skinRim, 0.8));
    p.setBrush(skin);
    p.drawPath(torso);

    // The two upper arms tilt in opposite directions. Example: at frame 2, where s = 1, upperL is
    // -15 and upperR is 35. The forearm angles add a 35-degree swing that lags by 1.2 radians,
    // with the left arm's swing half a cycle behind the right's.
    const double upperL = 10 - 25 * s, upperR = 10 + 25 * s;
    const double foreL = upperL + 35 * std::sin(a + M_PI - 1.2), foreR = upperR + 35 * std::sin(a - 1.2);
    const QPointF shoulderL(chestX - 4.5, 17), shoulderR(chestX + 4.5, 17);
    // The left arm uses 180 minus its angle, which mirrors it about the vertical. The same angle
    // values then bend the two arms symmetrically.
    const QPointF elbowL = polar(shoulderL, 6.5, 180 - upperL), elbowR = polar(shoulderR, 6.5, upperR);
    const QPointF handL = polar(elbowL, 6, 180 - foreL), handR = polar(elbowR, 6, foreR);
    // Each arm is one two-segment path, so drawLimb's round join makes a smooth elbow and the rim
    // runs unbroken from shoulder to hand.
    for (auto [shoulder, elbow, hand] : {std::tuple{shoulderL, elbowL, handL}, std::tuple{shoulderR, elbowR, handR}}) {
        QPainterPath arm(shoulder);
        arm.lineTo(elbow);
        arm.lineTo(hand);
        drawLimb(p, arm, skin, skinRim, 2.4);
    }

    p.setPen(pen(QColor(120, 0, 30), 0.7));
    p.setBrush(QColor(235, 30, 70));
    p.drawEllipse(QPointF(chestX - 2.2, 20.5), 2.2, 1.8);
    p.drawEllipse(QPointF(chestX + 2.2, 20.5), 2.2, 1.8);

    const QColor leiColours[] = {{255, 80, 160}, {255, 230, 60}, {255, 255, 255}};
    p.setPen(Qt::NoPen);
    // Seven flowers run along a curve from chestX-4 to chestX+4. The curve sags to 3.2 below its
    // ends at the middle, giving y 18.7 there, and the three colours repeat.
    for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0;
        p.setBrush(leiColours[i % 3]);
        p.drawEllipse(QPointF(chestX - 4 + 8 * t, 15.5 + 3.2 * std::sin(t * M_PI)), 1.3, 1.3);
    }

    p.setPen(pen(skinRim, 0.8));
    p.setBrush(skin);
    p.drawEllipse(QPointF(headX, 9.5), 4.2, 4.8);
    QPainterPath fringe(QPointF(headX - 4.3, 9));
    fringe.cubicTo(headX - 4, 3.5, headX + 4, 3.5, headX + 4.3, 9);
    fringe.cubicTo(headX + 2, 6.5, headX - 2, 6.5, headX - 4.3, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(hairColour);
    p.drawPath(fringe);
    p.setBrush(QColor(255, 60, 120));
    // Five petals sit at 72-degree steps around a point at the upper right of the head. The yellow
    // centre is drawn over them.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(polar(QPointF(headX + 4, 6), 1.4, 90 + 72 * i), 1.1, 1.1);
    p.setBrush(QColor(255, 230, 60));
    p.drawEllipse(QPointF(headX + 4, 6), 0.8, 0.8);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(headX - 1.6, 9.8), 0.6, 0.7);
    p.drawEllipse(QPointF(headX + 1.6, 9.8), 0.6, 0.7);
    QPainterPath smile(QPointF(headX - 1.5, 12));
    smile.quadTo(headX, 13.3, headX + 1.5, 12);
    p.strokePath(smile, pen(QColor(150, 30, 30), 0.8));

    // The hem follows the hips 0.9 radians behind, so the skirt's lower edge trails the hip swing
    // instead of moving rigidly with it.
    const double hemX = 24.5 + 5.5 * std::sin(a - 0.9);
    QPainterPath skirt(QPointF(hipX - 5, 27.5));
    skirt.lineTo(hipX + 5, 27.5);
    skirt.lineTo(hemX + 8.5, 40);
    skirt.lineTo(hemX - 8.5, 40);
    skirt.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 150, 40));
    p.drawPath(skirt);
    // Eleven strands run from the waist to the hem, alternating light and dark. Odd strands end
    // 0.8 below the hem line and even ones 0.2 above it, giving a ragged edge.
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        const QPointF top(hipX - 4.5 + 9 * t, 28);
        const QPointF bottom(hemX - 8.5 + 17 * t, 40 + ((i % 2) ? 0.8 : -0.2));
        p.setPen(pen(i % 2 ? QColor(170, 215, 70) : QColor(35, 110, 25), 1));
        p.drawLine(top, bottom);
    }
    // The yellow waistband is stroked last, over the tops of the strands.
    p.setPen(pen(QColor(255, 220, 60), 1.6));
    p.drawLine(QPointF(hipX - 5, 27.8), QPointF(hipX + 5, 27.8));
    p.restore();
}

// ---------------------------------------------------------------- 29 frog

enum class FrogPose { Sit, Crouch };

// Colours shared by every frog part, so the sitting and leaping frogs match.
const QColor FrogGreen(90, 200, 40), FrogDark(25, 100, 20), FrogBelly(215, 240, 120), FrogLeg(70, 175, 35);

// The eye is a green outlined lid, a yellow iris nudged forward, and a flat horizontal pupil
// nudged further forward, so the frog looks towards +x.
void drawFrogEye(QPainter &p, QPointF at)
{
    p.setPen(pen(FrogDark, 0.9));
    p.setBrush(FrogGreen);
    p.drawEllipse(at, 3.3, 3.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 225, 60));
    p.drawEllipse(at + QPointF(0.3, -0.3), 2.3, 2.3);
    p.setBrush(Qt::black);
    p.drawEllipse(at + QPointF(0.6, -0.3), 1.5, 1.0);
}

// Green skin with a pale belly patch where the body faces down.
void drawFrogSkin(QPainter &p, const QPainterPath &body, QPointF belly, double rx, double ry)
{
    // The order matters here. The green fill comes first, then the belly ellipse clipped to the
    // body so it cannot spill past the outline, and the outline is stroked last so it stays on top
    // of the belly's edge.
    p.setPen(Qt::NoPen);
    p.setBrush(FrogGreen);
    p.drawPath(body);
    p.save();
    // IntersectClip narrows any clip that is already set rather than replacing it. The surrounding
    // save and restore remove the clip again before the outline is drawn.
    p.setClipPath(body, Qt::IntersectClip);
    p.setBrush(FrogBelly);
    p.drawEllipse(belly, rx, ry);
    p.restore();
    p.setPen(pen(FrogDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

// A sitting frog facing right, its feet on the ground at the origin.
void drawSittingFrog(QPainter &p, FrogPose pose)
{
    p.save();
    // The crouch squashes the frog to 0.78 of its height and 1.12 of its width. The origin is at
    // its feet, so it stays planted on the pad while squatting.
    if (pose == FrogPose::Crouch)
        p.scale(1.12, 0.78);

    // The outline runs from the rump at (-10, -1) up over the back and head to the snout at x
    // 14.5, then under the chin back down to the feet.
    QPainterPath body(QPointF(-10, -1));
    body.cubicTo(-13, -8, -6, -14, 0, -15);
    body.cubicTo(3, -15.5, 5, -18, 8, -17.5);
    body.cubicTo(11, -17, 14.5, -13, 14.5, -11);
    body.cubicTo(14.5, -9, 11, -7.5, 9, -7);
    body.cubicTo(7, -4, 4, 0, 0, 0);
    body.closeSubpath();
    drawFrogSkin(p, body, QPointF(7, -3.5), 5, 4.5);

    p.setPen(Qt::NoPen);
    p.setBrush(FrogDark);
    for (auto [x, y, r] : {std::tuple{-6.0, -12.0, 1.4}, std::tuple{-1.0, -13.5, 1.1}, std::tuple{-9.5, -7.5, 1.0}})
        p.drawEllipse(QPointF(x, y), r, r);

    p.setPen(pen(FrogDark, 1));
    p.setBrush(FrogLeg);
    // The folded hind thigh is an ellipse turned 20 degrees anticlockwise on screen and drawn over
    // the body's rear.
    p.save();
    p.translate(-5, -5);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 6.5, 4.3);
    p.restore();
    // The hind foot lies flat along the ground line, with the front leg reaching down beside it.
    // Toe dots mark both feet.
    QPainterPath foot(QPointF(-10, -1.3));
    foot.lineTo(3, -0.8);
    drawLimb(p, foot, FrogLeg, FrogDark, 2.2);
    drawLimb(p, QPointF(8, -7), QPointF(9.5, -0.8), FrogLeg, FrogDark, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(FrogLeg);
    for (double x : {4.5, 11.5})
        p.drawEllipse(QPointF(x, -0.8), 1.4, 0.9);

    QPainterPath mouth(QPointF(14, -10.5));
    mouth.quadTo(11, -9.3, 7.5, -10.5);
    p.strokePath(mouth, pen(FrogDark, 0.9));
    drawFrogEye(p, QPointF(7, -17));
    p.restore();
}

// A frog in mid-jump, stretched out along +x, centred on the origin.
void drawLeapingFrog(QPainter &p)
{
    // The far hind leg uses the dark colour for both fill and rim, so it reads as lying behind the
    // body, which is drawn over its root.
    QPainterPath farLeg(QPointF(-7, -1));
    farLeg.lineTo(-15, 0);
    farLeg.lineTo(-22, -2);
    farLeg.lineTo(-26, -1.5);
    drawLimb(p, farLeg, FrogDark, FrogDark, 2.2);

    drawLimb(p, QPointF(4, 3), QPointF(-2.5, 6.5), FrogLeg, FrogDark, 1.8);
    QPainterPath body;
    // The body and head ellipses overlap. simplified() merges them into one outline, so the fill,
    // belly clip and outline treat them as a single shape.
    body.addEllipse(QPointF(0, 0), 10.5, 5.5);
    body.addEllipse(QPointF(8.5, -1), 5.5, 4.3);
    drawFrogSkin(p, body.simplified(), QPointF(1, 5), 10, 3);
    QPainterPath mouth(QPointF(14, 0));
    mouth.quadTo(11, 1.5, 7, 0.5);
    p.strokePath(mouth, pen(FrogDark, 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(FrogDark);
    p.drawEllipse(QPointF(-4, -3), 1.3, 1.1);
    p.drawEllipse(QPointF(1, -3.5), 1, 0.9);

    // The near hind leg is drawn after the body, so it crosses in front of it, and it is thicker
    // than the far leg.
    QPainterPath nearLeg(QPointF(-6, 2));
    nearLeg.lineTo(-14, 3.5);
    nearLeg.lineTo(-21, 2.5);
    nearLeg.lineTo(-26, 4);
    drawLimb(p, nearLeg, FrogLeg, FrogDark, 3);
    p.setPen(pen(FrogDark, 0.9));
    p.setBrush(FrogLeg);
    // A webbed foot is closed onto the end of the near leg.
    QPainterPath web(QPointF(-25, 3.5));
    web.lineTo(-29.5, 1);
    web.lineTo(-29, 4.5);
    web.lineTo(-28, 7);
    web.closeSubpath();
    p.drawPath(web);
    drawFrogEye(p, QPointF(7.5, -4.5));
}

void drawFrog(QPainter &p, int frame)
{
    // The sky ends at y 28 and the water fills the rest. Both bands reach past the right edge, so
    // the full width is covered.
    fillGradient(p, QRectF(0, 0, 51, 28), QColor(140, 205, 255), QColor(210, 240, 255));
    fillGradient(p, QRectF(0, 28, 51, 21), QColor(60, 140, 215), QColor(25, 80, 170));
    p.setPen(pen(QColor(140, 195, 240), 0.8));
    for (auto [x, y] : {std::pair{4.0, 31.0}, std::pair{34.0, 30.5}, std::pair{40.0, 47.0}})
        p.drawLine(QPointF(x, y), QPointF(x + 7, y));

    // Two reeds stand at x 43 and 46.5. The second starts lower, with its stalk top at y 23
    // against 16, and its brown head follows the same 2-unit-per-unit offset.
    for (double x : {43.0, 46.5}) {
        p.setPen(pen(QColor(60, 130, 40), 1.1));
        p.drawLine(QPointF(x, 40), QPointF(x - 0.5, 16 + (x - 43) * 2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 70, 30));
        p.drawRoundedRect(QRectF(x - 1.8, 18 + (x - 43) * 2, 3, 7), 1.5, 1.5);
    }

    // The pad is an ellipse with a triangular wedge cut from its centre out past the rim, leaving
    // a notch.
    QPainterPath pad;
    pad.addEllipse(QPointF(22, 41.5), 16, 4.5);
    QPainterPath notch(QPointF(22, 41.5));
    notch.lineTo(33, 47);
    notch.lineTo(39, 44);
    notch.closeSubpath();
    pad = pad.subtracted(notch);
    p.setPen(pen(QColor(20, 80, 20), 1));
    p.setBrush(QColor(45, 140, 50));
    p.drawPath(pad);

    const QPointF seat(21, 41);
    p.save();
    // Frames 0 and 7 show the frog sitting, 1 and 6 crouching either side of the jump, 2 and 3
    // rising, and 5 dropping back. Frame 4 falls to the default case, so no frog is drawn while it
    // is off the top of the tile.
    switch (frame) {
    case 0:
    case 1:
    case 6:
    case 7:
        p.translate(seat);
        drawSittingFrog(p, frame == 1 || frame == 6 ? FrogPose::Crouch : FrogPose::Sit);
        break;
    case 2:
        // Because the y axis points down, a negative rotation turns the nose up. Frame 2 tilts it
        // 42 degrees up, frame 3 tilts it 60 degrees up near the top edge, and frame 5's +40
        // points it down towards the pad.
        p.translate(30, 26);
        p.rotate(-42);
        drawLeapingFrog(p);
        break;
    case 3:
        p.translate(38, 3);
        p.rotate(-60);
        drawLeapingFrog(p);
        break;
    case 5:
        p.translate(15, 12);
        p.rotate(40);
        drawLeapingFrog(p);
        break;
    default:
        break;
    }
    p.restore();

    // The pad still rocks after the take-off, and water splashes up at the landing.
    if (frame == 4 || frame == 6) {
        p.setPen(pen(QColor(200, 230, 255), 0.9));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree. A start of 180 with a span of 180 draws the
        // lower half of the ellipse, as a ripple in front of the pad.
        p.drawArc(QRectF(22 - 19.5, 36.5, 39, 11), 180 * 16, 180 * 16);
        // On frame 4 a second, wider ripple is added while the frog is out of view.
        if (frame == 4)
            p.drawArc(QRectF(22 - 23, 35.5, 46, 13), 190 * 16, 160 * 16);
    }
    if (frame == 6) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 240, 255));
        // The splash drops are mirrored on both sides of the pad's centre line at x 22.
        for (int side : {-1, 1}) {
            p.drawEllipse(QPointF(22 + side * 16, 37), 1.2, 1.5);
            p.drawEllipse(QPointF(22 + side * 18.5, 34), 1, 1.2);
            p.drawEllipse(QPointF(22 + side * 14, 34.5), 0.9, 1.1);
        }
    }
}

// ---------------------------------------------------------------- 30 typewriter

void drawTypewriter(QPainter &p, int frame)
{
    fillGradient(p, QRectF(0, 0, 49, 45), QColor(50, 180, 180), QColor(20, 115, 125));
    p.fillRect(QRectF(0, 45, 49, 4), QColor(150, 90, 40));

    // The page feeds up one line a frame, carrying the lines already typed.
    const double paperTop = 19 - 3 * frame;
    p.setPen(pen(QColor(110, 110, 110), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13.5, paperTop, 22, 30 - paperTop));
    // Word lengths for up to seven typed lines, which is the most any frame shows. A zero leaves a
    // gap with no word.
    static const double words[7][4] = {{6, 4, 5, 0}, {3, 7, 4, 2}, {5, 3, 6, 2}, {8, 4, 3, 0},
                                       {4, 5, 3, 4}, {2, 6, 5, 3}, {6, 3, 7, 0}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 50));
    // frame lines are typed, so frame 0 shows a blank sheet. Line positions move with the paper.
    // The newest line lands at 19 - 3f + 2.5 + 3(f-1) = 18.5 on every frame, just above the roller
    // at 21.5.
    for (int line = 0; line < frame; ++line) {
        double x = 15.5;
        const double y = paperTop + 2.5 + 3 * line;
        for (double w : words[line]) {
            if (w > 0 && x + w <= 33.5)
                p.drawRect(QRectF(x, y, w, 1.2));
            x += w + 1.5;
        }
    }

    p.setPen(pen(QColor(10, 10, 10), 0.8));
    QLinearGradient roller(0, 21.5, 0, 27);
    roller.setColorAt(0, QColor(90, 90, 95));
    roller.setColorAt(0.35, QColor(30, 30, 32));
    roller.setColorAt(1, QColor(10, 10, 10));
    p.setBrush(roller);
    p.drawRoundedRect(QRectF(6.5, 21.5, 36, 5.5), 2, 2);
    p.setBrush(QColor(40, 40, 44));
    p.drawRoundedRect(QRectF(2.5, 20.5, 4.5, 7.5), 1.5, 1.5);
    p.drawRoundedRect(QRectF(42, 20.5, 4.5, 7.5), 1.5, 1.5);
    p.setPen(pen(QColor(200, 200, 210), 1.4));
    // The return lever angles up and to the left from the left knob.
    p.drawLine(QPointF(4.5, 20.5), QPointF(1.5, 15));

    QPainterPath body(QPointF(8, 27));
    body.lineTo(41, 27);
    body.lineTo(46, 44.5);
    body.lineTo(3, 44.5);
    body.closeSubpath();
    QLinearGradient metal(0, 27, 0, 44);
    metal.setColorAt(0, QColor(70, 70, 78));
    metal.setColorAt(1, QColor(25, 25, 30));
    p.setPen(pen(QColor(5, 5, 5), 0.8));
    p.setBrush(metal);
    p.drawPath(body);

    p.setBrush(QColor(15, 15, 18));
    // The lower half-ellipse is the dark bowl that the type bars fan out across.
    p.drawChord(QRectF(16.5, 22, 16, 12), 180 * 16, 180 * 16);
    p.setPen(pen(QColor(120, 120, 125), 0.5));
    // Nine bars fan across the lower half, from 180 to 360 degrees in 22.5-degree steps.
    for (int i = 0; i <= 8; ++i)
        p.drawLine(polar(QPointF(24.5, 28), 2, 180 + i * 22.5), polar(QPointF(24.5, 28), 5.5, 180 + i * 22.5));
    // The raised bar starts halfway between two resting bars. Multiplying by 3 modulo 8 visits
    // slots 0, 3, 6, 1, 4, 7, 2, 5 in turn, so each of the eight gaps is used once per loop.
    const double strikeFrom = 180 + ((frame * 3) % 8 + 0.5) * 22.5;
    p.setPen(pen(QColor(230, 230, 235), 1.3));
    p.drawLine(polar(QPointF(24.5, 28), 5.5, strikeFrom), QPointF(24.5, 24.5));

    // One key index per frame, counting all 27 keys (8 + 9 + 10) row by row from the top left.
    // Every entry must stay within 0..26 to hit a key.
    const int pressed[Frames] = {3, 12, 20, 7, 15, 1, 24, 10};
    int key = 0;
    struct Row { double y, from; int count; };
    for (const Row &row : {Row{32.5, 11.5, 8}, Row{36.3, 9.5, 9}, Row{40.1, 7.5, 10}}) {
        // key runs on across all three rows, so each key has one number that can be compared with
        // pressed[frame].
        for (int i = 0; i < row.count; ++i, ++key) {
            const bool down = key == pressed[frame];
            // The pressed key sits 0.8 lower and turns yellow.
            const QPointF c(row.from + i * 3.6, row.y + (down ? 0.8 : 0));
            p.setPen(pen(QColor(200, 200, 205), 0.7));
            p.setBrush(down ? QColor(255, 220, 60) : QColor(240, 240, 230));
            p.drawEllipse(c, 1.4, 1.4);
        }
    }
    p.setPen(pen(QColor(200, 200, 205), 0.7));
    p.setBrush(QColor(240, 240, 230));
    // The space bar is the long rounded bar below the bottom row.
    p.drawRoundedRect(QRectF(16, 42.2, 17, 1.6), 0.8, 0.8);
}

// ---------------------------------------------------------------- 31 grandfather clock

// A mouse seen from the side, facing +x with its feet on the line y = 0.
void drawMouse(QPainter &p)
{
    // The tail is stroked first, so the body covers its root. The head ellipse is tilted 12
    // degrees and drawn over the body's front, then come the ear, the nose and the eye.
    const QColor rim(60, 60, 70), fur(155, 155, 165), pink(240, 150, 165);
    QPainterPath tail(QPointF(-4, -1.5));
    tail.cubicTo(-7, -1, -7, -6, -9.5, -6);
    p.strokePath(tail, pen(pink, 0.9));
    p.setPen(pen(rim, 0.8));
    p.setBrush(fur);
    p.drawEllipse(QPointF(-0.5, -2.6), 4.5, 2.8);
    p.save();
    p.translate(3.8, -2.8);
    p.rotate(12);
    p.drawEllipse(QPointF(0, 0), 3.2, 2);
    p.restore();
    p.drawEllipse(QPointF(2.6, -5), 1.7, 1.7);
    p.setPen(Qt::NoPen);
    p.setBrush(pink);
    p.drawEllipse(QPointF(2.6, -5), 0.9, 0.9);
    p.drawEllipse(QPointF(6.8, -2.2), 0.7, 0.7);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(4.6, -3.3), 0.55, 0.55);
}

void drawGrandfatherClock(QPainter &p, int frame)
{
    p.fillRect(Tile, QColor(52, 96, 62));
    // Lighter vertical stripes every 6 units over the wall, stopping above the floor.
    for (int x = 2; x < 49; x += 6)
        p.fillRect(QRectF(x, 0, 2.5, 45), QColor(68, 116, 76));
    p.fillRect(QRectF(0, 45.5, 49, 3.5), QColor(176, 130, 80));
    p.fillRect(QRectF(0, 45.5, 49, 0.8), QColor(120, 84, 44));

    const QColor wood(112, 30, 22), woodRim(40, 8, 4), woodLight(160, 62, 44);
    p.setPen(pen(woodRim, 0.9));
    p.setBrush(wood);
    p.drawRect(QRectF(12.5, 43.5, 20, 2));
    p.drawRect(QRectF(13.5, 37, 18, 6.5));
    p.setBrush(woodLight);
    p.drawRect(QRectF(16, 38.8, 13, 3));
    p.setBrush(wood);
    p.drawRect(QRectF(15.5, 22, 14, 15));

    // The pendulum is clipped to this window, so the bob can never paint over the case around it.
    const QRectF window(18, 24, 9, 11.5);
    p.setBrush(QColor(45, 25, 15));
    p.drawRect(window);
    p.save();
    p.setClipRect(window);
    const QPointF pivot(22.5, 23.5);
    // The pendulum hangs straight down at frames 0 and 4 and swings to ±24 degrees at frames 2 and
    // 6. Hanging down, the bob centre is at y 32.5 and its edge at 35.1, inside the window's
    // bottom at 35.5.
    const QPointF bob = polar(pivot, 9, -90 + 24 * std::sin(turn(frame)));
    p.setPen(pen(QColor(220, 180, 60), 0.9));
    p.drawLine(pivot, bob);
    p.setPen(pen(QColor(150, 100, 10), 0.8));
    p.setBrush(QColor(250, 200, 50));
    p.drawEllipse(bob, 2.6, 2.6);
    p.restore();

    QPainterPath hood(QPointF(13.5, 22.5));
    hood.lineTo(13.5, 12);
    hood.quadTo(22.5, 5, 31.5, 12);
    hood.lineTo(31.5, 22.5);
    hood.closeSubpath();
    p.setPen(pen(woodRim, 0.9));
    p.setBrush(wood);
    p.drawPath(hood);
    p.drawRect(QRectF(12.5, 21, 20, 2));
    p.setPen(pen(QColor(200, 160, 40), 1));
    p.setBrush(QColor(252, 245, 220));
    const QPointF dial(22.5, 14.8);
    p.drawEllipse(dial, 5.3, 5.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 20));
    // The twelve hour marks start at the top (90 degrees) and step 30 degrees clockwise.
    for (int h = 0; h < 12; ++h)
        p.drawEllipse(polar(dial, 4.1, 90 - h * 30), 0.45, 0.45);
    p.setPen(pen(QColor(20, 15, 10), 1));
    // One o'clock: the hour the mouse runs down at.
    p.drawLine(dial, polar(dial, 3.8, -90));
    p.drawLine(dial, polar(dial, 2.6, -60));

    // Each frame's place gives the mouse's feet position on the tile and the transform that turns
    // its +x-facing drawing to head the right way.
    struct Place { double x, y; QTransform facing; };
    // up maps the mouse's forward direction to screen-up and its body to the right of its feet, so
    // it climbs the case with its feet against it. down heads it downwards the same way, left
    // mirrors it to face -x, and right is the identity.
    const QTransform up(0, -1, -1, 0, 0, 0), down(0, 1, -1, 0, 0, 0), left(-1, 0, 0, 1, 0, 0), right;
    // The mouse starts on the floor facing left, climbs the case on frames 1 to 4, crosses the
    // hood's top on frame 5 facing right, and runs back down on frames 6 and 7.
    const Place places[Frames] = {{36.5, 45.5, left}, {32, 36.5, up}, {29.5, 32, up}, {29.5, 24, up},
                                  {31.5, 15, up}, {23, 9.6, right}, {31.5, 14, down}, {29.5, 29, down}};
    const Place &m = places[frame];
    p.save();
    p.translate(m.x, m.y);
    // Combining the facing with the translation turns the mouse about its feet, so the table
    // positions are where its feet touch.
    p.setTransform(m.facing, true);
    p.scale(1.15, 1.15);
    drawMouse(p);
    p.restore();
}

// ---------------------------------------------------------------- 32 rose

void drawLeaf(QPainter &p, QPointF base, double angle, double length)
{
    // The leaf is drawn along +x from `base` and turned by `angle` degrees. Positive angles turn
    // clockwise on screen.
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath leaf(QPointF(0, 0));
    leaf.quadTo(length * 0.5, -length * 0.45, length, 0);
    leaf.quadTo(length * 0.5, length * 0.45, 0, 0);
    p.setPen(pen(QColor(20, 90, 20), 0.8));
    p.setBrush(QColor(60, 165, 50));
    p.drawPath(leaf);
    p.setPen(pen(QColor(130, 210, 100), 0.6));
    p.drawLine(QPointF(0.5, 0), QPointF(length * 0.8, 0));
    p.restore();
}

// The layers are five outer petals at 72-degree steps, four inner ones at 90-degree steps, a
// centre disc, and a spiral, all scaled by r.
void drawRoseHead(QPainter &p, QPointF centre, double r)
{
    const QColor rim(110, 0, 20);
    p.setPen(pen(rim, 0.8));
    p.setBrush(QColor(185, 15, 35));
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(polar(centre, r * 0.48, 90 + 72 * i), r * 0.55, r * 0.55);
    p.setBrush(QColor(215, 30, 50));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(polar(centre, r * 0.26, 45 + 90 * i), r * 0.42, r * 0.42);
    p.setBrush(QColor(235, 55, 75));
    p.drawEllipse(centre, r * 0.32, r * 0.32);
    QPainterPath swirl;
    // The spiral takes 25 points out from the centre to 0.3·r while turning 540 degrees, one and a
    // half turns.
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        const QPointF pt = polar(centre, r * 0.3 * t, 90 + t * 540);
        if (i == 0)
            swirl.moveTo(pt);
        else
            swirl.lineTo(pt);
    }
    p.strokePath(swirl, pen(rim, 0.8));
}

void drawRose(QPainter &p, int frame)
{
    fillGradient(p, Tile, QColor(140, 205, 250), QColor(225, 245, 255));

    // The stem grows to its full height of 20 by frame 5 and holds there while the flower opens.
    const double heights[Frames] = {5, 10, 15, 18.5, 19.5, 20, 20, 20};
    const double h = heights[frame];
    const QPointF base(24.5, 36);
    const QPointF top(24.5, base.y() - h);
    QPainterPath stem(base);
    // The two control points bow the stem slightly left and then right. The end point is always
    // straight above the base.
    stem.cubicTo(23, base.y() - h * 0.4, 26, base.y() - h * 0.7, top.x(), top.y());
    p.strokePath(stem, pen(QColor(35, 120, 35), 2));

    // At frame 0 the short sprout carries only two small seed leaves at its tip, angled up-left
    // and up-right.
    if (frame == 0) {
        drawLeaf(p, top, -150, 5);
        drawLeaf(p, top, -30, 5);
    } else {
        // The lower leaf grows to 5.5 at frame 1 and 8 at frame 2, and is capped at 9 from frame
        // 3. The upper leaf appears at frame 2 and grows 4.4, 6.6, 8.8, then holds at 9.
        drawLeaf(p, stem.pointAtPercent(0.35), 200, qMin(9.0, 3.0 + frame * 2.5));
        if (frame >= 2)
            drawLeaf(p, stem.pointAtPercent(0.6), -25, qMin(9.0, frame * 2.2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(35, 120, 35));
        // Thorns sit at 20%, 50% and 80% of the stem's length. A thorn is left off while that
        // point is under 4 units up. Example: frame 1, with h 10, skips the 20% thorn at 2 but
        // draws the other two.
        for (double t : {0.2, 0.5, 0.8}) {
            if (t * h < 4)
                continue;
            const QPointF at = stem.pointAtPercent(t);
            // The middle thorn points left and the other two point right, so they alternate along
            // the stem.
            const double side = t == 0.5 ? -1 : 1;
            QPainterPath thorn(at + QPointF(0, -1));
            thorn.lineTo(at + QPointF(side * 2.2, -1.5));
            thorn.lineTo(at + QPointF(0, 1));
            p.drawPath(thorn);
        }
    }

    const QColor sepal(40, 130, 40);
    // Frame 3 shows a small green bud. Frame 4 shows a bud 1.25 times as large with red showing,
    // as two sepals peel away from it.
    if (frame == 3 || frame == 4) {
        const double size = frame == 3 ? 1.0 : 1.25;
        p.setPen(pen(QColor(20, 80, 20), 0.8));
        p.setBrush(sepal);
        QPainterPath bud(top);
        bud.cubicTo(top + QPointF(-3.5 * size, -1), top + QPointF(-2 * size, -6 * size), top + QPointF(0, -7.5 * size));
        bud.cubicTo(top + QPointF(2 * size, -6 * size), top + QPointF(3.5 * size, -1), top);
        if (frame == 4) {
            p.setBrush(QColor(200, 20, 40));
            p.drawPath(bud);
            p.setBrush(sepal);
            for (int side : {-1, 1}) {
                QPainterPath leaf(top);
                leaf.quadTo(top + QPointF(side * 4.5, -2), top + QPointF(side * 2.5, -7));
                leaf.quadTo(top + QPointF(side * 1, -3), top);
                p.drawPath(leaf);
            }
        } else {
            p.drawPath(bud);
        }
    } else if (frame >= 5) {
        for (int side : {-1, 1}) {
            p.setPen(pen(QColor(20, 80, 20), 0.8));
            p.setBrush(sepal);
            QPainterPath leaf(top);
            leaf.quadTo(top + QPointF(side * 4, 0), top + QPointF(side * 6, 2.5));
            leaf.quadTo(top + QPointF(side * 2, 1.5), top);
            p.drawPath(leaf);
        }
        // The open flower grows with radii 5.5, 7.5 and 9.5 over frames 5 to 7. It is raised by
        // 0.45·r so its lower edge rests on the stem top.
        const double r = frame == 5 ? 5.5 : frame == 6 ? 7.5 : 9.5;
        drawRoseHead(p, top - QPointF(0, r * 0.45), r);
    }

    const QColor clay(205, 95, 45), clayRim(120, 50, 20);
    // The soil ellipse, from y 34.8 to 39.2, covers the stem's base at y 36. The pot body and rim
    // drawn after it cover the soil's lower half.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 45, 20));
    p.drawEllipse(QPointF(24.5, 37), 9, 2.2);
    QPainterPath pot(QPointF(15.5, 39.5));
    pot.lineTo(33.5, 39.5);
    pot.lineTo(31, 48.5);
    pot.lineTo(18, 48.5);
    pot.closeSubpath();
    p.setPen(pen(clayRim, 0.9));
    p.setBrush(clay);
    p.drawPath(pot);
    p.setBrush(QColor(225, 115, 60));
    p.drawRoundedRect(QRectF(13.5, 36.5, 22, 4), 1, 1);
}

// ---------------------------------------------------------------- 33 tea

void drawTea(QPainter &p, int frame)
{
    fillGradient(p, QRectF(0, 0, 49, 44), QColor(255, 245, 200), QColor(250, 220, 150));
    p.fillRect(QRectF(0, 44, 49, 5), QColor(160, 95, 45));

    const QColor tea(165, 85, 20), teaLight(205, 125, 50);
    // Per-frame pot tilt in degrees and tea level from 0 (empty) to 1 (full). The pot pours on
    // frames 2 and 3 while the level rises from 0.35 to 0.75, and is back upright with a full cup
    // from frame 4.
    const double tilt[Frames] = {0, 25, 40, 42, 20, 0, 0, 0};
    const double level[Frames] = {0, 0, 0.35, 0.75, 1, 1, 1, 1};
    const QPointF cupCentre(36, 31);
    // The cup stands a little in from the right so its handle keeps clear of the edge.
    const double cupShift = -2.5;

    p.save();
    // The whole cup group is moved 2.5 left. cupCentre and the other coordinates inside stay in
    // unshifted units, which is why the stream later adds cupShift by hand.
    p.translate(cupShift, 0);
    p.setPen(pen(QColor(80, 80, 100), 0.9));
    p.setBrush(QColor(250, 250, 250));
    // The saucer comes first, so the cup body sits on it.
    p.drawEllipse(QPointF(36, 43), 11.5, 2.5);
    QPainterPath handle(QPointF(43.5, 33));
    handle.cubicTo(48.5, 32, 48.5, 39, 42, 39.5);
    p.strokePath(handle, pen(QColor(80, 80, 100), 2.6));
    // The handle is stroked twice, dark and wide and then white and narrower, so it shows as an
    // outlined tube.
    p.strokePath(handle, pen(QColor(250, 250, 250), 1.4));
    QPainterPath cup(QPointF(28, 31));
    cup.cubicTo(28, 38, 31, 42, 36, 42);
    cup.cubicTo(41, 42, 44, 38, 44, 31);
    cup.closeSubpath();
    p.drawPath(cup);
    p.setPen(pen(QColor(200, 40, 40), 1.2));
    QPainterPath band(QPointF(28.7, 35));
    band.quadTo(36, 37.5, 43.3, 35);
    p.drawPath(band);
    p.setPen(pen(QColor(80, 80, 100), 0.9));
    p.setBrush(QColor(225, 225, 230));
    p.drawEllipse(cupCentre, 8, 2.5);
    if (level[frame] > 0) {
        const double l = level[frame];
        p.setPen(Qt::NoPen);
        p.setBrush(tea);
        // The tea surface grows and rises with the level. Example: l = 0.35 gives radii 5.5 by
        // 1.55, sitting 0.7 below the rim's centre. A full cup gives 7.4 by 2.2, just inside the 8
        // by 2.5 rim.
        p.drawEllipse(cupCentre + QPointF(0, 1.1 * (1 - l)), 4.5 + 2.9 * l, 1.2 + 1 * l);
    }

    // Three strokes of the spoon a third of a turn apart, then it rests on the saucer.
    if (frame >= 4 && frame < 7) {
        // The stroke angle takes the values 30, 150 and 270 degrees over frames 4 to 6.
        const double theta = (frame - 4) * 120.0 + 30;
        p.setPen(pen(teaLight, 0.8));
        p.setBrush(Qt::NoBrush);
        // A 200-degree swirl arc on the tea surface starts at the stroke angle, so it turns with
        // the spoon.
        p.drawArc(QRectF(cupCentre.x() - 4.5, cupCentre.y() - 1.3, 9, 2.6), int(theta * 16), 200 * 16);
        // The spoon's bowl sits on a small ellipse in the tea and its handle end on a larger one
        // above the cup. Both use the same angle, so the spoon leans as it circles.
        const QPointF dip(36 + 3.5 * std::cos(qDegreesToRadians(theta)), 31 + 1 * std::sin(qDegreesToRadians(theta)));
        const QPointF grip(40 + 5 * std::cos(qDegreesToRadians(theta)), 21.5 + 1.5 * std::sin(qDegreesToRadians(theta)));
        p.setPen(pen(QColor(90, 90, 100), 2.2));
        p.drawLine(dip, grip);
        p.setPen(pen(QColor(215, 215, 225), 1.1));
        p.drawLine(dip, grip);

    }
    // On frame 7 the spoon is laid on the saucer, to the left of the cup.
    if (frame == 7) {
        p.setPen(pen(QColor(90, 90, 100), 2.2));
        p.drawLine(QPointF(25.5, 43.5), QPointF(31, 42));
        p.setPen(pen(QColor(215, 215, 225), 1.1));
        p.drawLine(QPointF(25.5, 43.5), QPointF(31, 42));
    }
    if (frame >= 4) {
        // The steam rises higher each frame once the cup is full.
        for (int i = 0; i < 2; ++i) {
            // Steam rises 2.5 further each frame from frame 4, and the second wisp starts 1.5
            // higher than the first. Example: frame 7, wisp 1 gives a rise of 9, so its top
            // reaches y 9.
            const double rise = (frame - 4) * 2.5 + i * 1.5;
            QPainterPath steam(QPointF(32 + i * 4, 27 - rise * 0.3));
            steam.cubicTo(30 + i * 4, 24 - rise * 0.5, 34 + i * 4, 22 - rise * 0.7, 32 + i * 4, 18 - rise);
            p.strokePath(steam, pen(QColor(255, 255, 255, 200), 1));
        }
    }
    // This restore ends the cup's shift. The pot is drawn in plain tile coordinates.
    p.restore();

    // The pot is drawn four fifths of its size about the pivot so that, tilted
    // to pour, it stays inside the tile.
    const QPointF pivot(23, 25);
    const QPointF place(24, 28);
    // Points pass through these steps in reverse order. The pot's own point (23, 25) moves to the
    // origin, is scaled by 0.8 and turned by the tilt, then lands at (24, 28). The pot therefore
    // tips about that point.
    QTransform potPlacement;
    potPlacement.translate(place.x(), place.y());
    potPlacement.rotate(tilt[frame]);
    potPlacement.scale(0.8, 0.8);
    potPlacement.translate(-pivot.x(), -pivot.y());
    p.save();
    // The transform is combined with the painter's current one rather than replacing it. The same
    // transform is reused below to find the spout tip.
    p.setTransform(potPlacement, true);
    const QColor potColour(205, 35, 35), potRim(100, 10, 10);
    QPainterPath potHandle(QPointF(6, 12));
    potHandle.cubicTo(-0.5, 11, -0.5, 22, 6.5, 21.5);
    // Like the cup handle, the pot handle is stroked twice so it shows as an outlined tube.
    p.strokePath(potHandle, pen(potRim, 3.2));
    p.strokePath(potHandle, pen(potColour, 2));
    QPainterPath spout(QPointF(21, 15.5));
    spout.cubicTo(26, 16, 27, 11, 30.5, 8.5);
    spout.lineTo(31.8, 10.2);
    spout.cubicTo(28.5, 13, 27, 20.5, 21.5, 21.5);
    spout.closeSubpath();
    p.setPen(pen(potRim, 0.9));
    p.setBrush(potColour);
    p.drawPath(spout);
    p.drawRoundedRect(QRectF(8, 22, 12, 3.5), 1, 1);
    p.drawEllipse(QPointF(14, 17), 9.5, 7.5);
    // The lid is the upper half of an ellipse, with a knob on top at (14, 7.5).
    p.drawChord(QRectF(8.5, 7.5, 11, 6), 0, 180 * 16);
    p.drawEllipse(QPointF(14, 7.5), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    for (auto [x, y] : {std::pair{10.0, 15.0}, std::pair{16.0, 13.5}, std::pair{13.0, 20.0}, std::pair{19.0, 19.0}, std::pair{7.5, 19.5}})
        p.drawEllipse(QPointF(x, y), 1.1, 1.1);
    p.restore();

    // The stream appears only on frames 2 and 3. Its start is the spout's mouth mapped through the
    // pot's placement, so it follows the tilt. It ends at x 34, matching the cup's shifted centre
    // line.
    if (frame >= 2 && frame <= 3) {
        const QPointF tip = potPlacement.map(QPointF(31.3, 9.5));
        QPainterPath stream(tip);
        stream.cubicTo(tip + QPointF(1.5, 1.5), QPointF(37 + cupShift, 24), QPointF(36.5 + cupShift, 31));
        p.strokePath(stream, pen(tea, 2));
    }
}

// ---------------------------------------------------------------- 34 teddy bear

QPainterPath heart(QPointF c, double w)
{
    // The outline starts at the bottom point, 0.45·w below c, curves up through the left lobe to a
    // dip 0.3·w above c, and mirrors back down on the right. Example: w = 10 gives a bottom point
    // 4.5 below c and a dip 3 above it.
    QPainterPath path(QPointF(c.x(), c.y() + w * 0.45));
    path.cubicTo(c.x() - w * 0.9, c.y() - w * 0.1, c.x() - w * 0.45, c.y() - w * 0.75, c.x(), c.y() - w * 0.3);
    path.cubicTo(c.x() + w * 0.45, c.y() - w * 0.75, c.x() + w * 0.9, c.y() - w * 0.1, c.x(), c.y() + w * 0.45);
    return path;
}

void drawTeddyBear(QPainter &p, int frame)
{
    fillGradient(p, Tile, QColor(130, 195, 250), QColor(205, 235, 255));
    // Bear and bubble drawn a little smaller than the tile so they keep clear of its edges.
    p.save();
    // The scene is scaled by 0.88 about the tile's centre, so every edge moves in equally.
    p.translate(24.5, 24.5);
    p.scale(0.88, 0.88);
    p.translate(-24.5, -24.5);

    const QColor fur(165, 100, 45), furRim(80, 45, 15), furLight(235, 195, 140);
    // Each part is an outlined ellipse in fur colours, turned by `angle` degrees about its own
    // centre.
    auto blob = [&](QPointF c, double rx, double ry, double angle, const QColor &fill) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        p.setPen(pen(furRim, 0.9));
        p.setBrush(fill);
        p.drawEllipse(QPointF(0, 0), rx, ry);
        p.restore();
    };

    // On frames 2 and 3 the bear's right arm is raised. Its resting arm is skipped, and a raised
    // arm is drawn after the legs instead.
    const bool waving = frame == 2 || frame == 3;
    // The resting arms are drawn before the body, so the body covers their tops.
    blob(QPointF(5.5, 37.5), 3.3, 5.5, 20, fur);
    if (!waving)
        blob(QPointF(24.5, 37.5), 3.3, 5.5, -20, fur);
    blob(QPointF(15, 39), 10, 9, 0, fur);
    p.setPen(Qt::NoPen);
    p.setBrush(furLight);
    p.drawEllipse(QPointF(15, 40.5), 6, 5.5);
    blob(QPointF(8, 45), 4.5, 3.5, 0, fur);
    blob(QPointF(22, 45), 4.5, 3.5, 0, fur);
    blob(QPointF(7.5, 45.5), 2.2, 2.2, 0, furLight);
    blob(QPointF(22.5, 45.5), 2.2, 2.2, 0, furLight);
    if (waving) {
        // The raised arm's centre lies 5.5 from the shoulder at `lean` degrees from straight up,
        // with the ellipse turned to match. Example: lean 45 puts the centre at about (26.9,
        // 29.1).
        const double lean = frame == 2 ? 45 : 75;
        const QPointF shoulder(23, 33);
        blob(shoulder + 5.5 * QPointF(std::sin(qDegreesToRadians(lean)), -std::cos(qDegreesToRadians(lean))),
             3.3, 5.5, lean, fur);
    }

    // The ears come before the head, so the head covers their lower halves.
    blob(QPointF(7.5, 16.5), 4, 4, 0, fur);
    blob(QPointF(22.5, 16.5), 4, 4, 0, fur);
    p.setPen(Qt::NoPen);
    p.setBrush(furLight);
    p.drawEllipse(QPointF(7.5, 16.5), 2, 2);
    p.drawEllipse(QPointF(22.5, 16.5), 2, 2);
    blob(QPointF(15, 24), 9.5, 8.5, 0, fur);
    p.setPen(Qt::NoPen);
    p.setBrush(furLight);
    p.drawEllipse(QPointF(15, 27.5), 4.5, 3.3);
    p.setBrush(QColor(40, 20, 10));
    p.drawEllipse(QPointF(15, 26.2), 1.8, 1.2);
    p.drawEllipse(QPointF(11.5, 22), 1.3, 1.3);
    p.drawEllipse(QPointF(18.5, 22), 1.3, 1.3);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(11.1, 21.6), 0.45, 0.45);
    p.drawEllipse(QPointF(18.1, 21.6), 0.45, 0.45);
    QPainterPath mouth(QPointF(13, 28.5));
    mouth.quadTo(15, 30, 17, 28.5);
    // moveTo starts a second piece inside the same path, so the smile and the line down from the
    // nose are stroked in one call.
    mouth.moveTo(15, 27.2);
    mouth.lineTo(15, 29.2);
    p.strokePath(mouth, pen(QColor(40, 20, 10), 0.8));

    p.setPen(pen(QColor(120, 0, 20), 0.7));
    p.setBrush(QColor(225, 30, 50));
    // The bow is two triangles meeting at the knot. Both are filled and outlined in one path, with
    // the knot drawn over their meeting point.
    QPainterPath bow(QPointF(15, 32.5));
    bow.lineTo(10.5, 30.5);
    bow.lineTo(10.5, 34.5);
    bow.closeSubpath();
    bow.moveTo(15, 32.5);
    bow.lineTo(19.5, 30.5);
    bow.lineTo(19.5, 34.5);
    bow.closeSubpath();
    p.drawPath(bow);
    p.drawEllipse(QPointF(15, 32.5), 1.3, 1.3);

    if (frame == 0) {
        // Frame 0 has no speech bubble. The outer save must still be restored before returning, or
        // the caller's painter state would stay scaled.
        p.restore();
        return;
    }
    // The bubble pops up at 0.55 size on frame 1, is full size for frames 2 to 6, and shrinks to
    // 0.6 on frame 7. Scaling about the tail tip keeps the tip fixed by the bear's head.
    const double scale = frame == 1 ? 0.55 : frame == 7 ? 0.6 : 1.0;
    const QPointF tip(23, 23);
    p.save();
    p.translate(tip);
    p.scale(scale, scale);
    p.translate(-tip);
    QPainterPath bubble;
    bubble.addEllipse(QPointF(36, 11.5), 12, 9.5);
    QPainterPath tail(QPointF(28, 16));
    tail.lineTo(tip);
    tail.lineTo(33, 19);
    tail.closeSubpath();
    // Uniting the tail with the ellipse gives one outline, so no line crosses where they join.
    bubble = bubble.united(tail);
    p.setPen(pen(QColor(40, 40, 60), 1));
    p.setBrush(Qt::white);
    p.drawPath(bubble);
    // Frames 2 to 4 show text. Frames 5 to 7 show a heart, which is larger on frame 6.
    if (frame >= 2 && frame <= 4) {
        p.setPen(QColor(20, 60, 200));
        p.setFont(sansFont(11));
        p.drawText(QRectF(24, 2, 24, 19), Qt::AlignCenter, QStringLiteral("Hi!"));
    } else if (frame >= 5) {
        const double w = frame == 6 ? 13 : 10;
        p.setPen(pen(QColor(130, 0, 20), 0.8));
        p.setBrush(QColor(235, 20, 50));
        p.drawPath(heart(QPointF(36, 12.5), w));
    }
    // The first restore ends the bubble's scale and the second ends the whole scene's scale,
    // matching the two saves above.
    p.restore();
    p.restore();
}

// ---------------------------------------------------------------- 35 aeroplane

// An airliner seen from the side, nose to +x, centred on its fuselage.
void drawAirliner(QPainter &p, bool gearDown)
{
    const QColor rim(50, 60, 85);
    p.setPen(pen(rim, 0.8));
    // The landing gear is drawn first, so the fuselage covers the top ends of its legs.
    if (gearDown) {
        p.drawLine(QPointF(-2, 2), QPointF(-2, 5.5));
        p.drawLine(QPointF(10, 2), QPointF(10, 5.5));
        p.setBrush(QColor(30, 30, 35));
        p.drawEllipse(QPointF(-2, 6), 1.4, 1.4);
        p.drawEllipse(QPointF(10, 6), 1.2, 1.2);
    }
    p.setBrush(QColor(200, 40, 40));
    // The tail fin is drawn before the fuselage, so its root is hidden behind the body.
    QPainterPath fin(QPointF(-14, -2));
    fin.lineTo(-16, -10);
    fin.lineTo(-12, -10);
    fin.lineTo(-6, -2.5);
    fin.closeSubpath();
    p.drawPath(fin);

    QPainterPath fuselage(QPointF(-15, -2.5));
    fuselage.lineTo(8, -3);
    fuselage.cubicTo(12, -3, 14.5, -1, 14.5, 0.3);
    fuselage.cubicTo(14.5, 2, 12, 3, 8, 3);
    fuselage.lineTo(-10, 3);
    fuselage.quadTo(-14, 2, -15, -2.5);
    p.setBrush(QColor(250, 250, 252));
    p.drawPath(fuselage);
    p.setPen(pen(QColor(30, 80, 190), 1.1));
    p.drawLine(QPointF(-12, 1.3), QPointF(12.5, 1.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 80, 160));
    // Eight cabin windows are spaced 2 apart from x -8 to 6.
    for (double x = -8; x <= 6; x += 2)
        p.drawEllipse(QPointF(x, -1), 0.55, 0.6);
    QPainterPath cockpit(QPointF(10, -2.3));
    cockpit.lineTo(12.3, -2);
    cockpit.lineTo(13.2, -0.6);
    cockpit.lineTo(10, -0.6);
    cockpit.closeSubpath();
    p.drawPath(cockpit);

    // The wing, engine and tailplane are drawn after the fuselage, so they sit in front of it.
    p.setPen(pen(rim, 0.8));
    p.setBrush(QColor(160, 170, 195));
    QPainterPath wing(QPointF(-3, 0.5));
    wing.lineTo(4, 0.5);
    wing.lineTo(-2.5, 7);
    wing.lineTo(-7, 7);
    wing.closeSubpath();
    p.drawPath(wing);
    p.setBrush(QColor(120, 125, 145));
    p.drawRoundedRect(QRectF(-1.5, 3.3, 5, 2.4), 1.2, 1.2);
    p.setBrush(QColor(200, 40, 40));
    QPainterPath tailplane(QPointF(-15, -1));
    tailplane.lineTo(-10, -1);
    tailplane.lineTo(-13, 2);
    tailplane.lineTo(-16.5, 2);
    tailplane.closeSubpath();
    p.drawPath(tailplane);
}

void drawAeroplane(QPainter &p, int frame)
{
    fillGradient(p, QRectF(0, 0, 49, 37), QColor(50, 130, 225), QColor(175, 220, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    // Two small cloud clusters of three puffs each, every puff squashed to 0.8 of its width.
    for (auto [x, y, r] : {std::tuple{8.0, 10.0, 3.5}, std::tuple{12.0, 8.5, 4.0}, std::tuple{16.0, 10.5, 3.0},
                           std::tuple{36.0, 22.0, 2.8}, std::tuple{40.0, 20.5, 3.5}, std::tuple{44.0, 22.5, 2.5}})
        p.drawEllipse(QPointF(x, y), r, r * 0.8);
    p.fillRect(QRectF(0, 37, 49, 12), QColor(95, 170, 60));
    // The runway is a grey strip on the grass with a lighter edge along its top and a dashed
    // centre line every 8 units.
    p.fillRect(QRectF(0, 38.5, 49, 6.5), QColor(100, 100, 108));
    p.fillRect(QRectF(0, 38.5, 49, 0.8), QColor(150, 150, 158));
    for (double x = 1; x < 49; x += 8)
        p.fillRect(QRectF(x, 41.5, 4, 1), QColor(250, 250, 250));

    struct Pose { double x, y, angle; };
    // The plane rolls along the runway for three frames, lifts its nose on frame 3, then climbs
    // out towards the top right at a steady 15 degrees.
    const Pose poses[Frames] = {{15, 33, 0}, {18, 33, 0}, {22, 33, 0}, {26, 32.3, -8},
                                {30, 27, -12}, {34, 20, -15}, {38, 13, -15}, {43, 6, -15}};
    const Pose &pose = poses[frame];
    // height is how far the plane is above its rolling height of 33. The shadow grows fainter,
    // narrower and further behind as height rises. Example: frame 4 gives height 6, alpha 102, a
    // half-width of 9.8, and a shift of 1.8 to the right.
    const double height = 33 - pose.y;
    if (height > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 50, int(120 - height * 3)));
        p.drawEllipse(QPointF(pose.x + height * 0.3, 41), 11 - height * 0.2, 1.2);
    }
    // Speed lines trail behind the tail on frames 1 to 3 and grow one unit longer each frame.
    if (frame >= 1 && frame <= 3) {
        p.setPen(pen(QColor(255, 255, 255, 200), 0.8));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(pose.x - 17 - i * 2, pose.y - 3 + i * 3), QPointF(pose.x - 22 - i * 2 - frame, pose.y - 3 + i * 3));
    }
    p.save();
    p.translate(pose.x, pose.y);
    p.rotate(pose.angle);
    // The gear stays down up to frame 4 and is retracted on frames 5 to 7.
    drawAirliner(p, frame <= 4);
    p.restore();
}

// ---------------------------------------------------------------- 36 telephone

void drawTelephone(QPainter &p, int frame)
{
    QRadialGradient glow(QPointF(24.5, 28), 34);
    glow.setColorAt(0, QColor(255, 245, 160));
    glow.setColorAt(1, QColor(255, 185, 20));
    p.fillRect(Tile, glow);
    // The telephone and its ringing drawn a little smaller so they keep clear of the edges.
    p.save();
    // The scene is scaled by 0.88 about (24.5, 30), near the telephone's middle.
    p.translate(24.5, 30.0);
    p.scale(0.88, 0.88);
    p.translate(-24.5, -30.0);

    // Only odd frames ring. Frames 1 and 5 lean the handset -12 degrees and shift right by 0.8,
    // while frames 3 and 7 lean it +12 and shift left. Even frames are still.
    const bool ringing = frame % 2 == 1;
    const double lean = ringing ? (frame % 4 == 1 ? -12 : 12) : 0;
    const double shake = ringing ? (frame % 4 == 1 ? 0.8 : -0.8) : 0;
    const QColor red(215, 30, 35), redRim(90, 0, 10);

    p.save();
    // The base, body and dial shake sideways together inside their own save.
    p.translate(shake, 0);
    p.setPen(pen(redRim, 0.9));
    p.setBrush(QColor(150, 15, 20));
    p.drawRoundedRect(QRectF(6.5, 41, 36, 5), 2, 2);
    QPainterPath body(QPointF(9, 42));
    body.lineTo(14, 26);
    body.quadTo(24.5, 23, 35, 26);
    body.lineTo(40, 42);
    body.closeSubpath();
    QLinearGradient shine(0, 24, 0, 42);
    shine.setColorAt(0, QColor(245, 70, 70));
    shine.setColorAt(1, QColor(170, 15, 20));
    p.setBrush(shine);
    p.drawPath(body);
    p.setBrush(red);
    p.drawRoundedRect(QRectF(13, 23.5, 4, 3.5), 1, 1);
    p.drawRoundedRect(QRectF(32, 23.5, 4, 3.5), 1, 1);

    const QPointF dial(24.5, 34.5);
    p.setPen(pen(QColor(120, 110, 90), 0.8));
    p.setBrush(QColor(250, 245, 230));
    p.drawEllipse(dial, 6.3, 6.3);
    p.setBrush(QColor(60, 40, 30));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i)
        p.drawEllipse(polar(dial, 4.4, 60 - i * 29), 1.05, 1.05);
    p.setBrush(red);
    p.drawEllipse(dial, 2, 2);
    p.setBrush(Qt::white);
    p.drawEllipse(dial, 0.8, 0.8);
    p.restore();

    // While ringing, the handset jumps 4 units up and shakes sideways with the body.
    const QPointF handsetCentre(24.5 + shake, ringing ? 17.5 : 21.5);
    QTransform handsetPlace;
    handsetPlace.translate(handsetCentre.x(), handsetCentre.y());
    handsetPlace.rotate(lean);

    // The cord's top is the handset's left end mapped through its placement, so the cord stays
    // attached as the handset lifts and leans.
    const QPointF cordTop = handsetPlace.map(QPointF(-15, 4.5));
    const QPointF cordBottom(9.5 + shake, 40);
    QPainterPath cord(cordBottom);
    const QPointF along = cordTop - cordBottom;
    // A unit vector at right angles to the cord's straight line, used to push the coils out to
    // either side.
    const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
    for (int i = 1; i <= 40; ++i) {
        const double t = i / 40.0;
        // Each of the 40 points follows the straight line, bowed up to 4 units left at the middle,
        // plus a 1.3-unit sideways wave that completes six coils along the cord.
        cord.lineTo(cordBottom + along * t - QPointF(4 * std::sin(t * M_PI), 0) + across * 1.3 * std::sin(t * 2 * M_PI * 6));
    }
    p.strokePath(cord, pen(redRim, 0.9));

    p.save();
    p.setTransform(handsetPlace, true);
    QPainterPath handset(QPointF(-18, 4.5));
    handset.cubicTo(-18.5, 0, -15, -3, -10, -3);
    handset.cubicTo(-4, -5, 4, -5, 10, -3);
    handset.cubicTo(15, -3, 18.5, 0, 18, 4.5);
    handset.lineTo(10.5, 4.5);
    handset.cubicTo(10, 2, 8, 1, 6, 0.5);
    handset.cubicTo(2, -0.5, -2, -0.5, -6, 0.5);
    handset.cubicTo(-8, 1, -10, 2, -10.5, 4.5);
    handset.closeSubpath();
    p.setPen(pen(redRim, 0.9));
    p.setBrush(red);
    p.drawPath(handset);
    QPainterPath gloss(QPointF(-9, -2));
    gloss.cubicTo(-4, -3.6, 4, -3.6, 9, -2);
    p.strokePath(gloss, pen(QColor(255, 140, 140), 0.8));
    p.restore();

    if (ringing) {
        p.setPen(pen(QColor(200, 40, 0), 1.3));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            const double r = 13 + i * 3;
            const QRectF box(handsetCentre.x() - r, handsetCentre.y() - r, 2 * r, 2 * r);
            // Three rings of radius 13, 16 and 19 around the handset, each drawn as two 35-degree
            // arcs: one at the upper right, from 30 to 65 degrees, and one at the upper left, from
            // 115 to 150.
            p.drawArc(box, 30 * 16, 35 * 16);
            p.drawArc(box, 115 * 16, 35 * 16);
        }
    }
    // This restore ends the scale set at the start of the function.
    p.restore();
}

} // namespace

void drawObjectC(QPainter &p, int object, int frame)
{
    using Draw = void (*)(QPainter &, int);
    // The position in this table gives the object number minus 25, so the order must match objects
    // 25 to 36.
    static const Draw objects[] = {drawFish, drawSinger, drawFireworks, drawHulaDancer,
                                   drawFrog, drawTypewriter, drawGrandfatherClock, drawRose,
                                   drawTea, drawTeddyBear, drawAeroplane, drawTelephone};
    const int index = object - 25;
    // An object outside 25..36 or a frame outside 0..7 draws nothing and leaves the painter
    // untouched.
    if (index < 0 || index >= int(std::size(objects)) || frame < 0 || frame >= Frames)
        return;
    // The drawers leave pens, brushes and fonts changed. The save and restore around the call keep
    // those changes from reaching the caller.
    p.save();
    objects[index](p, frame);
    p.restore();
}

} // namespace art
