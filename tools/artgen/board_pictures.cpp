// The tile backs and the toolbar's button pictures.
#include "art.h"
#include "bevel.h"
#include "tile_back.h"

#include "ui/board_pictures.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// ---- Board sizes in hand-drawn figures --------------------------------------

// One stroke figure in a box 10 wide and 16 high (y down), drawn as a pen would.
QPainterPath strokeFigure(QChar c)
{
    // Characters without a case give an empty path, so a space, or any figure not drawn here, adds
    // no ink and only moves the pen by its advance.
    QPainterPath f;
    switch (c.unicode()) {
    // The two curves run down the left side and back up the right, meeting again at the top point,
    // so the oval closes with no visible join.
    case '0':
        f.moveTo(5, 1);
        f.cubicTo(0.5, 1, 0.8, 15, 5, 15);
        f.cubicTo(9.4, 15, 9.4, 1, 5, 1);
        break;
    case '1':
        f.moveTo(2, 4.5);
        f.lineTo(6, 1);
        f.lineTo(6, 15);
        break;
    case '2':
        f.moveTo(1.5, 4.5);
        f.cubicTo(1.8, 0.5, 8.8, 0.2, 8.6, 4.6);
        f.cubicTo(8.4, 8, 2.5, 10.5, 1.2, 15);
        f.lineTo(9.2, 15);
        break;
    case '3':
        f.moveTo(1.5, 2.8);
        f.cubicTo(4, 0.2, 9, 0.8, 8.6, 4.4);
        f.cubicTo(8.3, 6.8, 5.5, 7.6, 4, 7.6);
        f.cubicTo(6.5, 7.6, 9.6, 8.6, 9.2, 11.6);
        f.cubicTo(8.8, 15.6, 3, 16, 1, 13.2);
        break;
    case '4':
        f.moveTo(7, 15);
        f.lineTo(7, 1);
        f.lineTo(1, 10.8);
        f.lineTo(9.6, 10.8);
        break;
    case '6':
        f.moveTo(8.2, 2.2);
        f.cubicTo(5, -0.2, 1, 2.5, 1, 9.5);
        f.cubicTo(1, 13, 2.8, 15, 5.1, 15);
        f.cubicTo(7.6, 15, 9.1, 13, 9.1, 10.6);
        f.cubicTo(9.1, 8, 7.2, 6.6, 5.1, 6.6);
        f.cubicTo(3, 6.6, 1.5, 8, 1.1, 9.8);
        break;
    case '8':
        f.moveTo(5, 7.7);
        f.cubicTo(1, 6.5, 1.4, 1, 5, 1);
        f.cubicTo(8.6, 1, 9, 6.5, 5, 7.7);
        f.cubicTo(0.4, 9.2, 0.6, 15, 5, 15);
        f.cubicTo(9.4, 15, 9.6, 9.2, 5, 7.7);
        break;
    // Two separate strokes, the second begun with moveTo so that no line joins them. They cover
    // only y 7 to 14, so the cross sits low between the taller figures.
    case 'x':
        f.moveTo(1, 7);
        f.lineTo(7, 14);
        f.moveTo(7, 7);
        f.lineTo(1, 14);
        break;
    }
    return f;
}

// The distance from one figure's box to the next. With a 2.2-wide pen, the default 10.5 leaves a
// small gap after a 10-wide figure; a '1' and the 'x' are narrower and take less.
double figureAdvance(QChar c)
{
    switch (c.unicode()) {
    case '1': return 7.5;
    case 'x': return 8;
    case ' ': return 1.5;
    default: return 10.5;
    }
}

// The figures are laid side by side into one path, then the whole label is narrowed if needed and
// centred in the button. For "6 x 12" the figures start at x 0, 10.5, 12, 20, 21.5 and 29, so the
// ink runs from about 1 to 38.2.
void drawBoardSize(QPainter &p, const QString &label)
{
    QPainterPath path;
    double x = 0;
    for (QChar c : label) {
        path.addPath(strokeFigure(c).translated(x, 0));
        x += figureAdvance(c);
    }
    const QRectF area = toolbarContentRect();
    // The widest label is narrowed to leave the face a margin on both sides,
    // also when the pressed button moves it one pixel right.
    const double inkWidth = path.boundingRect().width() + 2.2;
    // The 2.2 added is the pen width, half on each side of the path; the room is the content width
    // 43 less 6. "6 x 12" has ink about 37.2 wide, so 37 over 39.4 gives a factor near 0.94. "3 x
    // 8" is far narrower, so the factor stays 1.
    const double narrowing = std::min(1.0, (area.width() - 6) / inkWidth);
    // Only x is scaled, so the figures keep their full height.
    path = QTransform::fromScale(narrowing, 1).map(path);
    const QRectF box = path.boundingRect();
    // Whole-pixel placement keeps the upright strokes crisp at ratio 1.
    const QPointF shift(std::round(area.center().x() - box.center().x()),
                        std::round(area.center().y() - box.center().y()));
    // The width must stay equal to the 2.2 added to inkWidth above, or the margin is measured
    // against the wrong ink.
    QPen pen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path.translated(shift));
}

// ---- Restart ------------------------------------------------------------------

void drawRestartArrow(QPainter &p)
{
    // A loop that comes round over the top and ends in a head pointing left.
    QPainterPath arc;
    // The stroke starts at the lower left and runs right along y 22.5. It turns up round the right
    // side and comes back left along y 7.5, stopping at x 17 inside the arrowhead drawn next.
    arc.moveTo(13, 22.5);
    arc.lineTo(26, 22.5);
    arc.cubicTo(36.5, 22.5, 36.5, 7.5, 26, 7.5);
    arc.lineTo(17, 7.5);
    // Flat caps end the stroke exactly at x 17. The triangle is about 10.7 high there, so the
    // 3-wide stroke end is hidden under the head.
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The head points left, its tip at x 9 and its base 12 high at x 18, centred on the top
    // stroke's y 7.5.
    p.drawPolygon(QPolygonF{QPointF(9, 7.5), QPointF(18, 1.5), QPointF(18, 13.5)});
}

// ---- Animated objects: wire-frame cubes -------------------------------------------

void drawWireCube(QPainter &p, QPointF front, double side, const QColor &colour)
{
    // The back face sits up and to the right of the front by 45% of the side: 4.95 for the
    // 11-pixel cubes used here.
    const double d = side * 0.45;
    const QPointF back = front + QPointF(d, -d);
    const QRectF f(front, QSizeF(side, side));
    const QRectF b(back, QSizeF(side, side));
    QPen pen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The back square comes first, then the four edges joining matching corners. The front square
    // goes last, so its outline lies over the edges' ends.
    p.drawRect(b);
    p.drawLine(f.topLeft(), b.topLeft());
    p.drawLine(f.topRight(), b.topRight());
    p.drawLine(f.bottomLeft(), b.bottomLeft());
    p.drawLine(f.bottomRight(), b.bottomRight());
    p.drawRect(f);
}

void drawCubes(QPainter &p)
{
    // Each cube is drawn over the earlier ones where they overlap. With a side of 11 and the back
    // face 4.95 up and right, the first spans x 5.5 to about 21.5.
    drawWireCube(p, QPointF(5.5, 12.5), 11, QColor(255, 255, 0));
    drawWireCube(p, QPointF(17.5, 14.5), 11, QColor(255, 0, 0));
    drawWireCube(p, QPointF(29.5, 10.5), 11, QColor(0, 0, 255));
}

// ---- Flags ---------------------------------------------------------------------

void drawBritishFlag(QPainter &p, QRect r)
{
    const QColor blue(0, 36, 125), red(207, 20, 43);
    p.fillRect(r, blue);
    // The diagonals are clipped to the flag so that the thick pens do not paint outside it;
    // restore undoes the clip before the upright cross is filled.
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    // QRect::right() is left + width - 1, so adding one reaches the outer corner: for r (5, 4, 24,
    // 12) the diagonals run to (29, 16).
    const QPointF tl = r.topLeft(), br = QPointF(r.right() + 1, r.bottom() + 1);
    const QPointF tr(br.x(), tl.y()), bl(tl.x(), br.y());
    p.setPen(QPen(Qt::white, 3.2));
    p.drawLine(tl, br);
    p.drawLine(tr, bl);
    // The red diagonal is a thin line, 1.1 wide, along the centre of the 3.2-wide white one.
    p.setPen(QPen(red, 1.1));
    p.drawLine(tl, br);
    p.drawLine(tr, bl);
    p.restore();
    // The integer centre of the flag, (17, 10) for the rectangle used here. The white cross is 4
    // wide (x 15 to 19) and the red one 2 wide (16 to 18); both are painted last, so they cover
    // the diagonals.
    const int cx = r.left() + r.width() / 2;
    const int cy = r.top() + r.height() / 2;
    p.fillRect(cx - 2, r.top(), 4, r.height(), Qt::white);
    p.fillRect(r.left(), cy - 2, r.width(), 4, Qt::white);
    p.fillRect(cx - 1, r.top(), 2, r.height(), red);
    p.fillRect(r.left(), cy - 1, r.width(), 2, red);
}

void drawAmericanFlag(QPainter &p, QRect r)
{
    // Rows alternate red and white starting with red, one per pixel of r's height, so the top and
    // bottom rows are red when the height is odd.
    const QColor red(191, 10, 48), blue(0, 40, 104);
    // Thirteen stripes of one pixel each: the flag is thirteen pixels high.
    for (int i = 0; i < r.height(); ++i)
        p.fillRect(r.left(), r.top() + i, r.width(), 1, i % 2 == 0 ? red : QColor(Qt::white));
    // The canton is a fixed 11 by 7 whatever r's width, covering the top seven rows.
    const QRect canton(r.left(), r.top(), 11, 7);
    p.fillRect(canton, blue);
    // The stars are single white pixels on every other column and row, kept only where row + col
    // is even: 3, 2 and 3 in the three rows, 8 in all.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            if ((row + col) % 2 == 0)
                p.fillRect(canton.left() + 1 + 2 * col, canton.top() + 1 + 2 * row, 1, 1, Qt::white);
}

void drawFlags(QPainter &p)
{
    // The American flag overlaps the British one's lower right corner. Because it is drawn second,
    // its own black frame cuts a border across the British flag.
    const QRect british(5, 4, 24, 12);
    const QRect american(18, 13, 25, 13);
    // Filling the rectangle grown by one pixel on each side before the flag leaves a one-pixel
    // black frame round it.
    p.fillRect(british.adjusted(-1, -1, 1, 1), Qt::black);
    drawBritishFlag(p, british);
    p.fillRect(american.adjusted(-1, -1, 1, 1), Qt::black);
    drawAmericanFlag(p, american);
}

// ---- Playing cards -----------------------------------------------------------------

QPainterPath spadeShape()
{
    // Unit spade centred on the origin, about 2 wide and 2 high.
    QPainterPath s;
    // From the top point each side curves out to x ±1, back in to a narrow waist at ±0.08, then
    // straight down to the stem's foot at ±0.35 on y 1. The two sides are mirror images.
    s.moveTo(0, -1);
    s.cubicTo(0.4, -0.5, 1.05, -0.2, 1.0, 0.35);
    s.cubicTo(0.95, 0.8, 0.35, 0.85, 0.08, 0.45);
    s.lineTo(0.35, 1);
    s.lineTo(-0.35, 1);
    s.lineTo(-0.08, 0.45);
    s.cubicTo(-0.35, 0.85, -0.95, 0.8, -1.0, 0.35);
    s.cubicTo(-1.05, -0.2, -0.4, -0.5, 0, -1);
    return s;
}

QPainterPath diamondShape()
{
    QPainterPath d;
    // Four quadratic edges, each bowed in towards the centre, give a diamond 1.5 wide and 2 high.
    d.moveTo(0, -1);
    d.quadTo(0.25, -0.3, 0.75, 0);
    d.quadTo(0.25, 0.3, 0, 1);
    d.quadTo(-0.25, 0.3, -0.75, 0);
    d.quadTo(-0.25, -0.3, 0, -1);
    return d;
}

void drawCard(QPainter &p, QPointF centre, double angle, const QPainterPath &suit, const QColor &colour)
{
    // save and restore keep this card's translation, rotation, pen and brush from reaching the
    // next card.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-8, -11, 16, 22), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QTransform big;
    // The centre pip is stretched 5.5 by 6.5 from the unit shape, about 11 by 13 pixels for the
    // spade. The corner pip, stretched 1.6 by 2, is centred at (-5, -7.5) inside the card's top
    // left corner at (-8, -11).
    big.scale(5.5, 6.5);
    p.drawPath(big.map(suit));
    QTransform pip;
    pip.translate(-5, -7.5);
    pip.scale(1.6, 2);
    p.drawPath(pip.map(suit));
    p.restore();
}

void drawCards(QPainter &p)
{
    // On the y-down canvas positive angles turn clockwise, so the spade card tilts left and the
    // diamond card right. Their centres are 11 apart and the cards 16 wide, so the diamond card,
    // drawn second, covers part of the spade card.
    drawCard(p, QPointF(19, 15), -14, spadeShape(), Qt::black);
    drawCard(p, QPointF(30, 15.5), 9, diamondShape(), QColor(230, 0, 0));
}

// ---- Colours: zigzag bands ------------------------------------------------------------

void drawZigzags(QPainter &p)
{
    // Each band after the first is a polygon from a zigzag edge down to below the area, filled
    // over what came before. Each colour therefore shows only between its own zigzag and the next
    // one's; with the content 24 high, the bands are 6 high.
    const QRect area = toolbarContentRect();
    const QColor colours[] = {QColor(255, 255, 0), QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 160, 0)};
    const double band = area.height() / 4.0;
    const double halfPeriod = 4;
    const double amplitude = 3;
    p.fillRect(area, colours[0]);
    p.setPen(Qt::NoPen);
    for (int i = 1; i < 4; ++i) {
        QPolygonF poly;
        // Subtracting half the amplitude makes the zigzag swing evenly about the band boundary:
        // for i = 1 the points alternate between y 7.5 and 10.5, around 9.
        const double y = area.top() + i * band - amplitude / 2;
        // The points are 4 pixels apart, starting one half-period left of the area and running
        // until past its right edge, so the edge has no gap at either side. The painter's clip
        // trims the overhang.
        for (int k = 0; area.left() - halfPeriod + k * halfPeriod <= area.right() + halfPeriod; ++k)
            poly << QPointF(area.left() - halfPeriod + k * halfPeriod, y + (k % 2 ? amplitude : 0));
        // Two corners well below and beside the area close the polygon under the zigzag.
        poly << QPointF(area.right() + 10, area.bottom() + 10) << QPointF(area.left() - 10, area.bottom() + 10);
        p.setBrush(colours[i]);
        p.drawPolygon(poly);
    }
}

// ---- Numbers ----------------------------------------------------------------------------

void drawOneTwoThree(QPainter &p)
{
    const QColor colours[] = {QColor(255, 0, 0), QColor(128, 128, 0), QColor(0, 0, 255)};
    const QFont font = serifFont(21, true);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QPainterPath digit;
        // Each digit becomes a path so it can be centred by its ink box rather than by font
        // metrics.
        digit.addText(0, 0, font, QString::number(i + 1));
        const QRectF box = digit.boundingRect();
        p.setBrush(colours[i]);
        // The digits are centred at x 12, 24.5 and 37 on y 15; the middle one lands on the content
        // area's centre.
        p.drawPath(digit.translated(QPointF(12 + 12.5 * i, 15) - box.center()));
    }
}

// ---- Players: stick figures ----------------------------------------------------------------

void drawStickFigure(QPainter &p, QPointF head, const QColor &colour)
{
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The head is a circle of radius 3. The body runs from its bottom to a hip 12 below the head's
    // centre, and both arms meet the body 6.5 below. The legs reach 7 further down, ±4 to the
    // side, so the figure is 22 pixels high and 12 wide.
    p.drawEllipse(head, 3, 3);
    const QPointF neck = head + QPointF(0, 3);
    const QPointF hip = head + QPointF(0, 12);
    p.drawLine(neck, hip);
    p.drawLine(head + QPointF(-6, 5), head + QPointF(0, 6.5));
    p.drawLine(head + QPointF(6, 5), head + QPointF(0, 6.5));
    p.drawLine(hip, hip + QPointF(-4, 7));
    p.drawLine(hip, hip + QPointF(4, 7));
}

void drawPlayer(QPainter &p, QPointF head)
{
    // The yellow figure, offset 2 right and 1 down, is drawn first so that the blue one lies over
    // it.
    drawStickFigure(p, head + QPointF(2, 1), QColor(255, 255, 0));
    drawStickFigure(p, head, QColor(0, 0, 255));
}

// ---- The list -------------------------------------------------------------------------------

Picture button(int item, BevelState state, std::function<void(QPainter &)> content, const QString &what)
{
    // The label reads like "restart up" or "restart pressed", and the picture's name adds the list
    // number, as in "button N: restart pressed".
    const QString label = QStringLiteral("%1 %2").arg(what, state == BevelState::Pressed ? "pressed" : "up");
    // The lambda keeps its own copy of the state and of the moved-in content, so the returned
    // picture can be drawn after this call has returned.
    return {ToolbarButtonSize,
            [state, content = std::move(content)](QPainter &p) { drawToolbarButton(p, state, content); },
            QStringLiteral("button %1: %2").arg(item).arg(label)};
}

} // namespace

// The numbers of ImageList2 are the game's own (ui/board_pictures.h); every
// picture is put at its number, so the sheet cannot disagree with the game.
PictureList imageList2()
{
    using namespace BoardPictures;
    // Each row gives one Button's two list numbers (up and pressed), a plain function pointer for
    // the content and the label text. Captureless lambdas convert to such pointers, which lets the
    // table be a static constexpr array.
    struct ToolbarButton { Button items; void (*content)(QPainter &); const char *what; };
    static constexpr ToolbarButton buttons[] = {
        {Beginner, [](QPainter &p) { drawBoardSize(p, "3 x 8"); }, "3 x 8"},
        {Intermediate, [](QPainter &p) { drawBoardSize(p, "4 x 10"); }, "4 x 10"},
        {Expert, [](QPainter &p) { drawBoardSize(p, "6 x 12"); }, "6 x 12"},
        {Restart, drawRestartArrow, "restart"},
        {AnimatedObjects, drawCubes, "animated objects"},
        {Flags, drawFlags, "flags"},
        {Cards, drawCards, "cards"},
        {Colours, drawZigzags, "colours"},
        {Numbers, drawOneTwoThree, "numbers"},
        {OnePlayer, [](QPainter &p) { drawPlayer(p, QPointF(24.5, 6.5)); }, "one player"},
        {TwoPlayers,
         [](QPainter &p) {
             // The heads are 16 apart, and each pair of figures spans from 6 left to 8 right of
             // its head, so the two pairs do not touch.
             drawPlayer(p, QPointF(16.5, 6.5));
             drawPlayer(p, QPointF(32.5, 6.5));
         },
         "two players"},
    };
    // Counts at compile time how often each list number is used by the two tile backs and by every
    // button's up and pressed pictures. If any number from 1 to Count is used other than once, the
    // assertion is false and the build fails. drawn has Count + 1 slots so the 1-based numbers can
    // index it directly.
    static_assert(
        [] {
            int drawn[Count + 1] = {};
            ++drawn[TileBack];
            ++drawn[TileBackLit];
            for (const ToolbarButton &b : buttons) {
                ++drawn[b.items.up];
                ++drawn[b.items.pressed];
            }
            for (int item = 1; item <= Count; ++item)
                if (drawn[item] != 1)
                    return false;
            return true;
        }(),
        "every item of the list is drawn exactly once");

    // Entry n goes at index n - 1, because list numbers start at 1.
    PictureList list(Count);
    list[TileBack - 1] = {TileSize, [](QPainter &p) { drawTileBack(p, BevelState::Raised); }, "tile back"};
    list[TileBackLit - 1] = {TileSize, [](QPainter &p) { drawTileBack(p, BevelState::Pressed); }, "tile back lit"};
    // Each button yields two pictures from the same content: drawn raised at its up number and
    // pressed at its pressed number.
    for (const ToolbarButton &b : buttons) {
        list[b.items.up - 1] = button(b.items.up, BevelState::Raised, b.content, b.what);
        list[b.items.pressed - 1] = button(b.items.pressed, BevelState::Pressed, b.content, b.what);
    }
    return list;
}

} // namespace art
