// The "Playing Cards" faces: a white card on green baize, its rank and suit in the
// top left corner and again, turned, in the bottom right, and its pips in the
// middle, those of the lower half turned as in a real deck. The two eights of
// clubs are different pairs, so the second one is drawn on a blue cloth with a
// jumbo index.
#include "art.h"
#include "pixel_grid.h"

#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstring>

namespace art {

namespace {

enum class Suit { Hearts, Diamonds, Clubs, Spades };

struct Card {
    int rank; // 1 = ace
    Suit suit;
};

const Card Cards[36] = {
    {10, Suit::Hearts},  {7, Suit::Spades},    {2, Suit::Diamonds},  {9, Suit::Hearts},
    {8, Suit::Clubs},    {6, Suit::Spades},    {5, Suit::Hearts},    {7, Suit::Hearts},
    {9, Suit::Clubs},    {7, Suit::Clubs},     {8, Suit::Spades},    {1, Suit::Clubs},
    {3, Suit::Spades},   {9, Suit::Spades},    {3, Suit::Clubs},     {2, Suit::Clubs},
    {10, Suit::Clubs},   {4, Suit::Diamonds},  {5, Suit::Diamonds},  {6, Suit::Diamonds},
    {8, Suit::Diamonds}, {7, Suit::Diamonds},  {10, Suit::Diamonds}, {1, Suit::Diamonds},
    {4, Suit::Hearts},   {6, Suit::Hearts},    {8, Suit::Hearts},    {10, Suit::Spades},
    {4, Suit::Spades},   {8, Suit::Clubs},     {2, Suit::Hearts},    {3, Suit::Diamonds},
    {9, Suit::Diamonds}, {4, Suit::Clubs},     {5, Suit::Clubs},     {1, Suit::Spades},
};

constexpr int SecondEightOfClubs = 30;

QColor inkOf(Suit suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds ? QColor(210, 0, 0) : QColor(0, 0, 0);
}

QPainterPath circle(double x, double y, double r)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

// The suit symbol in a box one unit high, centred on the origin.
QPainterPath suitShape(Suit suit)
{
    QPainterPath path;
    switch (suit) {
    case Suit::Hearts:
        path.moveTo(0, -0.27);
        path.cubicTo(0.02, -0.5, 0.5, -0.56, 0.5, -0.17);
        path.cubicTo(0.5, 0.08, 0.2, 0.28, 0, 0.5);
        path.cubicTo(-0.2, 0.28, -0.5, 0.08, -0.5, -0.17);
        path.cubicTo(-0.5, -0.56, -0.02, -0.5, 0, -0.27);
        break;
    case Suit::Diamonds:
        path.moveTo(0, -0.5);
        path.quadTo(0.16, -0.2, 0.38, 0);
        path.quadTo(0.16, 0.2, 0, 0.5);
        path.quadTo(-0.16, 0.2, -0.38, 0);
        path.quadTo(-0.16, -0.2, 0, -0.5);
        break;
    case Suit::Spades: {
        QPainterPath blade;
        blade.moveTo(0, -0.5);
        blade.cubicTo(0.2, -0.24, 0.5, -0.12, 0.5, 0.12);
        blade.cubicTo(0.5, 0.38, 0.16, 0.42, 0.04, 0.22);
        blade.lineTo(-0.04, 0.22);
        blade.cubicTo(-0.16, 0.42, -0.5, 0.38, -0.5, 0.12);
        blade.cubicTo(-0.5, -0.12, -0.2, -0.24, 0, -0.5);
        QPainterPath stem;
        stem.addPolygon(QPolygonF({QPointF(-0.05, 0.1), QPointF(0.05, 0.1), QPointF(0.2, 0.5), QPointF(-0.2, 0.5)}));
        stem.closeSubpath();
        path = blade.united(stem);
        break;
    }
    case Suit::Clubs: {
        QPainterPath stem;
        stem.addPolygon(QPolygonF({QPointF(-0.06, 0.0), QPointF(0.06, 0.0), QPointF(0.2, 0.5), QPointF(-0.2, 0.5)}));
        stem.closeSubpath();
        path = circle(0, -0.27, 0.23)
                   .united(circle(-0.26, 0.1, 0.23))
                   .united(circle(0.26, 0.1, 0.23))
                   .united(circle(0, 0.0, 0.14))
                   .united(stem);
        break;
    }
    }
    return path;
}

// At ratio 1 a pip or a figure of the index is seven or eight pixels, too few for
// an anti-aliased outline: a club's lobes and a spade's point blur into the same
// blob, and a "10" squeezed into the index's column smears. There they are laid
// on the pixel grid instead, row by row ('#' ink, '+' half ink), keeping what
// tells the suits apart: the spade's point and smooth flanks, the club's round
// top lobe and the notches between its three lobes.
using PixelRows = std::array<const char *, 8>;

// A pip's cell in picture pixels: seven wide, so a point or a stem has a middle
// column of its own. The index's column is as wide.
constexpr int PipWidth = 7, PipHeight = 8;
constexpr int IndexWidth = PipWidth;

const PixelRows PipPixels[4] = {
    // Hearts
    {".##.##.",
     "#######",
     "#######",
     "#######",
     ".#####.",
     ".#####.",
     "..###..",
     "...#..."},
    // Diamonds
    {"...#...",
     "..###..",
     "..###..",
     ".#####.",
     ".#####.",
     "..###..",
     "..###..",
     "...#..."},
    // Clubs
    {"..###..",
     ".#####.",
     "..###..",
     "+#+#+#+",
     "#######",
     "+#+#+#+",
     "...#...",
     "..###.."},
    // Spades
    {"...#...",
     "..###..",
     ".#####.",
     "#######",
     "#######",
     ".##.##.",
     "...#...",
     "..###.."},
};

// A pip in its cell, the cell's top left corner on a whole pixel.
void drawPip(QPainter &p, Suit suit, QPoint cell, const QColor &ink)
{
    if (pixelRatio(p) == 1) {
        drawPixels(p, PipPixels[int(suit)], cell, ink);
        return;
    }
    QTransform t;
    t.translate(cell.x() + PipWidth / 2.0, cell.y() + PipHeight / 2.0);
    t.scale(PipWidth, PipHeight);
    p.fillPath(t.map(suitShape(suit)), ink);
}

// A pip turned end over end in its cell, as a deck prints the pips of its lower
// half so that the card reads the same either way up. The cell's centre lies on
// a whole or half pixel, so the turn maps the pixel grid onto itself: at ratio 1
// the turned pip is the upright one's pixels, flipped, not a blurred outline.
void drawTurnedPip(QPainter &p, Suit suit, QPoint cell, const QColor &ink)
{
    p.save();
    p.translate(2 * cell.x() + PipWidth, 2 * cell.y() + PipHeight);
    p.rotate(180);
    drawPip(p, suit, cell, ink);
    p.restore();
}

// The ace's one big pip, smooth at both ratios.
void drawBigPip(QPainter &p, Suit suit, QPointF centre, double size, const QColor &ink)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(size, size);
    p.fillPath(t.map(suitShape(suit)), ink);
}

// Pip positions on a grid of three columns (-1, 0, 1) and rows from 0 (top) to 1
// (bottom), in the classic arrangement of each rank.
QList<QPointF> pipLayout(int rank)
{
    const double a = 0, b = 1.0 / 3, c = 0.5, d = 2.0 / 3, e = 1;
    switch (rank) {
    case 2: return {{0, a}, {0, e}};
    case 3: return {{0, a}, {0, c}, {0, e}};
    case 4: return {{-1, a}, {1, a}, {-1, e}, {1, e}};
    case 5: return {{-1, a}, {1, a}, {0, c}, {-1, e}, {1, e}};
    case 6: return {{-1, a}, {1, a}, {-1, c}, {1, c}, {-1, e}, {1, e}};
    case 7: return {{-1, a}, {1, a}, {0, 0.25}, {-1, c}, {1, c}, {-1, e}, {1, e}};
    case 8: return {{-1, a}, {1, a}, {0, 0.25}, {-1, c}, {1, c}, {0, 0.75}, {-1, e}, {1, e}};
    case 9: return {{-1, a}, {1, a}, {-1, b}, {1, b}, {0, c}, {-1, d}, {1, d}, {-1, e}, {1, e}};
    case 10: return {{-1, a}, {1, a}, {0, 1.0 / 6}, {-1, b}, {1, b}, {-1, d}, {1, d}, {0, 5.0 / 6}, {-1, e}, {1, e}};
    }
    return {};
}

// The figures of the index at ratio 1, with upright strokes two pixels thick so
// that they hold their own beside the solid pips; the one of the ten keeps its
// "0" one pixel thick, as the two figures share the index's seven columns.
const PixelRows RankPixels[11] = {
    {},
    {"..##..", ".####.", "##..##", "##..##", "######", "##..##", "##..##", "##..##"},
    {".####.", "##..##", "....##", "...##.", "..##..", ".##...", "##....", "######"},
    {".####.", "##..##", "....##", "..###.", "....##", "....##", "##..##", ".####."},
    {"...##.", "..###.", ".####.", "##.##.", "######", "...##.", "...##.", "...##."},
    {"######", "##....", "#####.", "....##", "....##", "....##", "##..##", ".####."},
    {".####.", "##..##", "##....", "#####.", "##..##", "##..##", "##..##", ".####."},
    {"######", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##..."},
    {".####.", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", ".####."},
    {".####.", "##..##", "##..##", "##..##", ".#####", "....##", "##..##", ".####."},
    {".#..##.", "##.#..#", "##.#..#", "##.#..#", "##.#..#", "##.#..#", "##.#..#", "##..##."},
};

QString rankText(int rank) { return rank == 1 ? QStringLiteral("A") : QString::number(rank); }

// Text whose ink top sits at `topLeft`, centred across `width` from there and
// squeezed sideways where it is wider.
void drawIndexText(QPainter &p, const QString &text, const QFont &font, QPointF topLeft, double width,
                   const QColor &ink)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    const double squeeze = qMin(1.0, width / box.width());
    QTransform t;
    t.translate(topLeft.x() + (width - box.width() * squeeze) / 2, topLeft.y());
    t.scale(squeeze, 1);
    t.translate(-box.left(), -box.top());
    p.fillPath(t.map(path), ink);
}

// The rank at the top of the index column: from its pattern at ratio 1, else as
// text, its figures about as tall as the pattern's.
void drawRank(QPainter &p, int rank, QPoint topLeft, const QColor &ink)
{
    if (pixelRatio(p) == 1) {
        const PixelRows &rows = RankPixels[rank];
        const int width = int(std::strlen(rows[0]));
        drawPixels(p, rows, QPoint(topLeft.x() + (IndexWidth - width) / 2, topLeft.y()), ink);
        return;
    }
    QFont font = sansFont(11, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.6);
    drawIndexText(p, rankText(rank), font, topLeft, IndexWidth, ink);
}

QPainterPath cardOutline(const QRectF &r)
{
    QPainterPath path;
    path.addRoundedRect(r, 3, 3);
    return path;
}

// The card stands on the baize with a margin all round. Its index (rank over
// suit) sits in the top left corner and again, turned, in the bottom right, each
// in a column of its own two clear pixels away from the pips, so a "10" never
// touches a pip and a two never reads as three hearts; the pips keep to the
// middle of the card. Everything lies on whole pixels: the pips' columns and
// rows are laid out in picture pixels.
const QRectF CardFace(2.5, 1.5, 44, 45);
const QPoint IndexRank(4, 3);
const QPoint IndexSuit(4, 12);
constexpr int PipColumns[3] = {13, 21, 29}; // left edges of the pip columns -1, 0, 1
constexpr int PipMiddleRow = 20;            // top of a pip halfway down
constexpr int PipRowSpan = 32;              // from the top row's pips to the bottom row's

// The top of a pip at row position 0..1, rounded the same way above and below
// the middle so the layout stays symmetric.
int pipRowTop(double row)
{
    const double offset = (row - 0.5) * PipRowSpan;
    return PipMiddleRow + int(std::copysign(std::round(std::abs(offset)), offset));
}

void drawIndex(QPainter &p, const Card &card, const QColor &ink)
{
    drawRank(p, card.rank, IndexRank, ink);
    drawPip(p, card.suit, IndexSuit, ink);
}

void drawStandardCard(QPainter &p, const Card &card)
{
    const QColor ink = inkOf(card.suit);
    p.fillRect(QRectF(0, 0, 49, 49), QColor(16, 112, 48));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawPath(cardOutline(CardFace));
    p.setPen(Qt::NoPen);

    drawIndex(p, card, ink);
    p.save();
    p.translate(2 * CardFace.center());
    p.rotate(180);
    drawIndex(p, card, ink);
    p.restore();

    if (card.rank == 1) {
        drawBigPip(p, card.suit, CardFace.center(), card.suit == Suit::Spades ? 19 : 16, ink);
        return;
    }
    // The pips below the middle row are turned; those on it stay upright.
    for (const QPointF &pos : pipLayout(card.rank)) {
        const QPoint cell(PipColumns[int(pos.x()) + 1], pipRowTop(pos.y()));
        if (pos.y() > 0.5)
            drawTurnedPip(p, card.suit, cell, ink);
        else
            drawPip(p, card.suit, cell, ink);
    }
}

// The second eight of clubs: blue cloth, an ivory card with a framed face, a jumbo
// figure 8 and one big club.
void drawSecondEightOfClubs(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 49, 49), QColor(24, 56, 150));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(255, 248, 226));
    p.drawPath(cardOutline(CardFace));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(24, 56, 150), 1));
    p.drawRoundedRect(CardFace.adjusted(3, 3, -3, -3), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    drawIndexText(p, QStringLiteral("8"), sansFont(24, true), QPointF(10, 7), 14, Qt::black);
    drawBigPip(p, Suit::Clubs, QPointF(31, 33), 15, Qt::black);
}

} // namespace

void drawCard(QPainter &p, int pair)
{
    p.save();
    if (pair == SecondEightOfClubs)
        drawSecondEightOfClubs(p);
    else
        drawStandardCard(p, Cards[pair - 1]);
    p.restore();
}

} // namespace art
