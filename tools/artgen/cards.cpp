// The "Playing Cards" faces: a white card on green baize, its rank and suit in the
// top corner and its pips on the rest of the face. The two eights of clubs are
// different pairs, so the second one is drawn on a blue cloth with a jumbo index.
#include "art.h"

#include <QFontMetricsF>
#include <QPainterPath>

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

void drawPip(QPainter &p, Suit suit, QPointF centre, double size, const QColor &ink)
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

QString rankText(int rank) { return rank == 1 ? QStringLiteral("A") : QString::number(rank); }

// Text whose top left ink corner sits at `topLeft`, squeezed sideways to `maxWidth`.
void drawIndexText(QPainter &p, const QString &text, const QFont &font, QPointF topLeft, double maxWidth,
                   const QColor &ink)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    const double squeeze = qMin(1.0, maxWidth / box.width());
    QTransform t;
    t.translate(topLeft.x(), topLeft.y());
    t.scale(squeeze, 1);
    t.translate(-box.left(), -box.top());
    p.fillPath(t.map(path), ink);
}

QPainterPath cardOutline(const QRectF &r)
{
    QPainterPath path;
    path.addRoundedRect(r, 3, 3);
    return path;
}

// The card stands on the baize with a margin all round. The corner index (rank
// over a small suit) has a column of its own on the left, and the pips keep to
// the rest of the face, so a two never reads as three hearts.
const QRectF CardFace(3.5, 1.5, 42, 46);
constexpr double IndexLeft = 5.5, IndexWidth = 9.5, PipLeft = 17.5, PipRight = 43.5;

void drawStandardCard(QPainter &p, const Card &card)
{
    const QColor ink = inkOf(card.suit);
    p.fillRect(QRectF(0, 0, 49, 49), QColor(16, 112, 48));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawPath(cardOutline(CardFace));
    p.setPen(Qt::NoPen);

    QFont rankFont = sansFont(11, true);
    rankFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.6);
    drawIndexText(p, rankText(card.rank), rankFont, QPointF(IndexLeft, 3.5), IndexWidth, ink);
    drawPip(p, card.suit, QPointF(IndexLeft + IndexWidth / 2, 16.5), 5.5, ink);

    if (card.rank == 1) {
        drawPip(p, card.suit, QPointF((PipLeft + PipRight) / 2, 25), card.suit == Suit::Spades ? 19 : 16, ink);
        return;
    }
    // Crowded faces get smaller pips so they keep apart.
    const double size = card.rank >= 9 ? 7 : card.rank >= 7 ? 7.5 : 8.5;
    const double left = PipLeft + size / 2, right = PipRight - size / 2, top = 4 + size / 2, bottom = 45 - size / 2;
    for (const QPointF &pos : pipLayout(card.rank)) {
        const QPointF centre((left + right) / 2 + pos.x() * (right - left) / 2, top + pos.y() * (bottom - top));
        drawPip(p, card.suit, centre, size, ink);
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
    drawPip(p, Suit::Clubs, QPointF(31, 33), 15, Qt::black);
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
