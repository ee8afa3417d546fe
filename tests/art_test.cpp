// The tile faces as the game holds them: where a drawing wants a margin, its
// subject keeps off the edge of the tile in every frame, at both pixel ratios;
// and the playing cards stay readable, measured on their rendered pixels.
#include "platform/picture_list.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What "touches the edge" means here. The ring is the outermost pixel of the
// tile, or the outermost two where the drawing keeps a wider margin (twice as
// many on the 2x sheet: the same strip of the tile). A face keeps its subject
// off the ring in two ways, and each face is checked for the ones its drawing
// promises:
// - A plain edge: the backdrop along that edge is one colour or a gentle
//   gradient (sky, water, sand, a wall, baize). Neighbouring pixels along the
//   edge then differ by a few levels at most, while the anti-aliased outline of
//   anything cut by the edge (a foot on the sand, a teapot's handle) steps by
//   far more than PlainStep. Edges that cross drawn scenery (a horizon, a floor,
//   wallpaper stripes) are left out of the table.
// - A still backdrop: only the subject moves, so the ring is the same in all
//   eight frames; a ring pixel that changes by more than StillTolerance between
//   frames is a moving part (a beating tail, a stirring spoon) reaching the edge.
enum Edge { Top = 1, Bottom = 2, Left = 4, Right = 8, AllEdges = 15 };

constexpr int PlainStep = 32;
constexpr int StillTolerance = 32;

struct FaceCase {
    const char *what;
    int firstItem;
    int frames;
    int plainEdges;
    bool stillBackdrop;
    int sidesFromRow = 0; // the left and right edges are checked from this row down (ratio 1)
    int margin = 1;       // the width of the ring at ratio 1
};

constexpr int objectItem(int object) { return 8 * object - 7; }
constexpr int flagItem(int pair) { return 288 + pair; }
constexpr int cardItem(int pair) { return 361 + pair; }

const FaceCase Cases[] = {
    {"turning cube", objectItem(1), 8, AllEdges, true},
    {"noughts and crosses", objectItem(3), 8, AllEdges, true},
    {"counting digit", objectItem(4), 8, AllEdges, true},
    {"jack-in-the-box", objectItem(8), 8, AllEdges, true},
    {"jumping jack", objectItem(9), 8, AllEdges, true},
    {"caterpillar, its twig sliding by", objectItem(14), 8, Top | Bottom, false},
    {"police kiosk and its sparkles", objectItem(17), 8, Top | Bottom, true},
    {"pendulum clock", objectItem(18), 8, Left | Right, true},
    {"lottery drum", objectItem(20), 8, AllEdges, true},
    {"clown", objectItem(23), 8, AllEdges, true},
    {"steam train, smoke under the sky's edge", objectItem(24), 8, Top, false},
    {"fish", objectItem(25), 8, Top, true},
    {"hula dancer", objectItem(28), 8, Top | Bottom, true},
    {"grandfather clock and mouse", objectItem(31), 8, 0, true},
    {"rose", objectItem(32), 8, Top | Left | Right, true},
    {"tea", objectItem(33), 8, Top, true},
    {"teddy bear", objectItem(34), 8, AllEdges, true},
    {"telephone", objectItem(36), 8, AllEdges, true},
    // The flags run from edge to edge; the names under them keep two pixels clear.
    {"flag names", flagItem(1), 36, Left | Right | Bottom, false, 34, 2},
    // Every card stands on its baize with a margin all round.
    {"playing cards", cardItem(1), 36, AllEdges, false},
};

int difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QImage face(const platform::PictureList &list, int item, int ratio)
{
    return list.picture(item, ratio).toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether (x, y) lies in a ring `width` pixels wide.
bool inRing(const QImage &image, int x, int y, int width)
{
    return x < width || y < width || x >= image.width() - width || y >= image.height() - width;
}

// The first place along a plain edge where neighbours step too far, or "" if none.
std::string plainEdgeFault(const QImage &image, const FaceCase &c, int ratio)
{
    const int w = image.width(), h = image.height();
    for (int depth = 0; depth < c.margin * ratio; ++depth) {
        struct Line { Edge edge; const char *name; bool across; int fixed; };
        const Line lines[] = {{Top, "top", true, depth},
                              {Bottom, "bottom", true, h - 1 - depth},
                              {Left, "left", false, depth},
                              {Right, "right", false, w - 1 - depth}};
        for (const Line &line : lines) {
            if (!(c.plainEdges & line.edge))
                continue;
            const int length = line.across ? w : h;
            for (int i = line.across ? 1 : c.sidesFromRow * ratio + 1; i < length; ++i) {
                const QRgb a = line.across ? image.pixel(i - 1, line.fixed) : image.pixel(line.fixed, i - 1);
                const QRgb b = line.across ? image.pixel(i, line.fixed) : image.pixel(line.fixed, i);
                if (difference(a, b) > PlainStep)
                    return std::string(line.name) + " edge at " + std::to_string(i);
            }
        }
    }
    return {};
}

} // namespace

TEST(TileFaces, KeepTheirSubjectOffTheTileEdge)
{
    const platform::PictureList faces(QStringLiteral("imagelist1"));
    for (int ratio : {1, 2}) {
        for (const FaceCase &c : Cases) {
            SCOPED_TRACE(std::string(c.what) + " at ratio " + std::to_string(ratio));
            const QImage first = face(faces, c.firstItem, ratio);
            for (int frame = 0; frame < c.frames; ++frame) {
                const int item = c.firstItem + frame;
                const QImage image = face(faces, item, ratio);
                EXPECT_EQ(plainEdgeFault(image, c, ratio), "") << "item " << item;
                if (!c.stillBackdrop)
                    continue;
                int changed = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (inRing(image, x, y, c.margin * ratio) && difference(image.pixel(x, y), first.pixel(x, y)) > StillTolerance)
                            ++changed;
                EXPECT_EQ(changed, 0) << "item " << item << ": ring pixels that move against the first frame";
            }
        }
    }
}

namespace {

// The faces that tell a little story and then start it again, by design.
struct Story {
    int object;
    const char *what;
};
const Story Stories[] = {
    {3, "a game of noughts and crosses"}, {13, "the hangman drawn stroke by stroke"},
    {17, "a kiosk springing up"},         {20, "a lottery draw"},
    {21, "a tune written note by note"},  {30, "a page typed line by line"},
    {32, "a rose growing"},
};

// How many pixels differ between two frames by more than a trace of anti-aliasing.
int pixelsChanged(const QImage &a, const QImage &b)
{
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (difference(a.pixel(x, y), b.pixel(x, y)) > StillTolerance)
                ++changed;
    return changed;
}

} // namespace

// The board shows a face's eight frames over and over, so every face but the
// stories runs from its last frame into its first as smoothly as from one frame
// to the next: that step changes no more pixels than the biggest step between
// neighbouring frames, give or take the eighth by which an easing motion varies
// its steps. A walker that goes back to where it set out, or a row of things
// that all come back at once, changes far more.
TEST(TileFaces, LoopWithoutAJump)
{
    const platform::PictureList faces(QStringLiteral("imagelist1"));
    for (int ratio : {1, 2}) {
        for (int object = 1; object <= 36; ++object) {
            if (std::any_of(std::begin(Stories), std::end(Stories), [object](const Story &s) { return s.object == object; }))
                continue;
            SCOPED_TRACE("object " + std::to_string(object) + " at ratio " + std::to_string(ratio));
            std::vector<QImage> frames;
            for (int frame = 0; frame < 8; ++frame)
                frames.push_back(face(faces, objectItem(object) + frame, ratio));
            int biggestStep = 0;
            for (int frame = 0; frame + 1 < 8; ++frame)
                biggestStep = std::max(biggestStep, pixelsChanged(frames[frame], frames[frame + 1]));
            EXPECT_LE(pixelsChanged(frames[7], frames[0]), biggestStep * 9 / 8)
                << "pixels changed from one frame to the next, at most " << biggestStep;
        }
    }
}

namespace {

// The second eight of clubs is a jumbo figure with one big club, not a pip layout.
constexpr int SecondEightOfClubs = 30;

// Ink on a card: any pixel visibly off the card's white, so that the faint
// anti-aliased rim of a figure touching a pip counts as touching.
constexpr int InkLevel = 24;

// The card's face inside its outline: the pixels that differ from the baize
// (read in the tile's corner), less the outline and its soft rim.
QRect cardInterior(const QImage &image, int ratio)
{
    const QRgb baize = image.pixel(0, 0);
    QRect card;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (difference(image.pixel(x, y), baize) > PlainStep)
                card |= QRect(x, y, 1, 1);
    return card.adjusted(2 * ratio, 2 * ratio, -2 * ratio, -2 * ratio);
}

bool isInk(const QImage &image, int x, int y)
{
    return difference(image.pixel(x, y), qRgb(255, 255, 255)) > InkLevel;
}

// Walking in from one side of the card (step +1 from the left, -1 from the
// right): past the index's ink, then past the first run of `width` clear
// columns. Returns the first column after that gutter, or -1 if there is none.
int pastGutter(const std::vector<bool> &inkColumn, int from, int to, int step, int width)
{
    int x = from;
    while (x != to && !inkColumn[x])
        x += step;
    for (int clear = 0; x != to; x += step) {
        clear = inkColumn[x] ? 0 : clear + 1;
        if (clear == width)
            return x + step;
    }
    return -1;
}

// The columns of the pips, between the gutters that part them from the two
// indexes; -1 on the side where an index runs into the pips.
struct PipColumns {
    int left, right;
};

PipColumns pipColumns(const QImage &image, const QRect &inside, int ratio)
{
    std::vector<bool> inkColumn(image.width(), false);
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (isInk(image, x, y))
                inkColumn[x] = true;
    // At least two pixels: the gap inside a "10" is less.
    const int gutter = 2 * ratio;
    return {pastGutter(inkColumn, inside.left(), inside.right() + 1, 1, gutter),
            pastGutter(inkColumn, inside.right(), inside.left() - 1, -1, gutter)};
}

} // namespace

// The two corner indexes (top left, and turned in the bottom right) each have
// a column of their own, parted from the pips by a clear gutter, and the pips
// sit in the middle of the card. Read from the rendered faces: a "10" that runs
// into a pip column leaves no gutter, and a pip block pushed to one side shows
// in its margins.
TEST(CardFaces, KeepTheIndexClearOfThePipsAndThePipsCentred)
{
    const platform::PictureList faces(QStringLiteral("imagelist1"));
    for (int ratio : {1, 2}) {
        for (int pair = 1; pair <= 36; ++pair) {
            if (pair == SecondEightOfClubs)
                continue;
            SCOPED_TRACE("card item " + std::to_string(cardItem(pair)) + " at ratio " + std::to_string(ratio));
            const QImage image = face(faces, cardItem(pair), ratio);
            const QRect inside = cardInterior(image, ratio);
            const auto [pipsLeft, pipsRight] = pipColumns(image, inside, ratio);
            if (pipsLeft == -1 || pipsRight == -1) {
                ADD_FAILURE() << "the " << (pipsLeft == -1 ? "top" : "bottom") << " index runs into the pips";
                continue;
            }
            QRect pips;
            for (int x = pipsLeft; x <= pipsRight; ++x)
                for (int y = inside.top(); y <= inside.bottom(); ++y)
                    if (isInk(image, x, y))
                        pips |= QRect(x, y, 1, 1);
            if (pips.isEmpty()) {
                ADD_FAILURE() << "no pips between the indexes";
                continue;
            }

            const int left = pips.left() - inside.left(), right = inside.right() - pips.right();
            const int top = pips.top() - inside.top(), bottom = inside.bottom() - pips.bottom();
            EXPECT_LE(std::abs(left - right), ratio) << "pip block margins: left " << left << ", right " << right;
            EXPECT_LE(std::abs(top - bottom), ratio) << "pip block margins: top " << top << ", bottom " << bottom;
        }
    }
}

namespace {

// Each ace has one big pip, on the middle row.
constexpr int Aces[] = {12, 24, 36};

// The bounding boxes of the separate marks of ink in `area`; pixels that touch
// at a side or a corner belong to one mark.
std::vector<QRect> inkMarks(const QImage &image, const QRect &area)
{
    std::vector<bool> seen(size_t(image.width()) * size_t(image.height()), false);
    auto visit = [&](QPoint q) {
        const size_t at = size_t(q.y()) * size_t(image.width()) + size_t(q.x());
        if (!area.contains(q) || seen[at] || !isInk(image, q.x(), q.y()))
            return false;
        seen[at] = true;
        return true;
    };
    std::vector<QRect> marks;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!visit(QPoint(x, y)))
                continue;
            QRect mark;
            std::vector<QPoint> open{QPoint(x, y)};
            while (!open.empty()) {
                const QPoint q = open.back();
                open.pop_back();
                mark |= QRect(q, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (visit(q + QPoint(dx, dy)))
                            open.push_back(q + QPoint(dx, dy));
            }
            marks.push_back(mark);
        }
    return marks;
}

// How many pixels of `mark` differ from those of `model`, laid on it upright or
// turned end over end.
int pixelsOff(const QImage &image, const QRect &mark, const QRect &model, bool turned)
{
    if (mark.size() != model.size())
        return mark.width() * mark.height();
    int off = 0;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x) {
            const QPoint from = turned ? QPoint(model.right() - x, model.bottom() - y) : model.topLeft() + QPoint(x, y);
            if (difference(image.pixel(mark.topLeft() + QPoint(x, y)), image.pixel(from)) > InkLevel)
                ++off;
        }
    return off;
}

} // namespace

// A deck prints the pips of the card's lower half turned end over end, so that
// the card reads the same either way up, and keeps those on the middle row
// upright. Each pip is read from the rendered face against the suit of the top
// left index, which stands upright: it must be those very pixels, or those
// pixels turned, so a pip turned by a blurring outline at ratio 1 fails too.
TEST(CardFaces, TurnThePipsOfTheLowerHalf)
{
    const platform::PictureList faces(QStringLiteral("imagelist1"));
    for (int ratio : {1, 2}) {
        for (int pair = 1; pair <= 36; ++pair) {
            if (pair == SecondEightOfClubs || std::find(std::begin(Aces), std::end(Aces), pair) != std::end(Aces))
                continue;
            SCOPED_TRACE("card item " + std::to_string(cardItem(pair)) + " at ratio " + std::to_string(ratio));
            const QImage image = face(faces, cardItem(pair), ratio);
            const QRect inside = cardInterior(image, ratio);
            const PipColumns columns = pipColumns(image, inside, ratio);
            if (columns.left == -1 || columns.right == -1)
                continue; // the test of the gutters tells
            // The index's suit is its lowest mark, under the rank.
            const std::vector<QRect> index =
                inkMarks(image, QRect(inside.topLeft(), QPoint(columns.left - 1, inside.center().y())));
            ASSERT_FALSE(index.empty());
            const QRect suit = *std::max_element(index.begin(), index.end(),
                                                 [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
            const std::vector<QRect> pips =
                inkMarks(image, QRect(QPoint(columns.left, inside.top()), QPoint(columns.right, inside.bottom())));
            QRect block;
            for (const QRect &pip : pips)
                block |= pip;
            for (const QRect &pip : pips) {
                const bool below = pip.center().y() > block.center().y() + ratio;
                EXPECT_EQ(pixelsOff(image, pip, suit, below), 0)
                    << "the pip at " << pip.x() << "," << pip.y() << (below ? " below the middle is not turned"
                                                                         : " is not upright");
            }
        }
    }
}

// A club and a spade of one rank lie on the same places; at ratio 1 each is
// only a few pixels, and unless their silhouettes differ in a good share of
// them (the club's round top lobe and notched sides against the spade's point)
// a player cannot tell the two cards apart.
TEST(CardFaces, TellClubsFromSpadesAtRatioOne)
{
    struct SameRank {
        const char *rank;
        int clubs, spades;
        int symbols; // pips and the suits of the two indexes
    };
    const SameRank cases[] = {
        {"ace", 12, 36, 3}, {"three", 15, 13, 5}, {"four", 34, 29, 6},  {"seven", 10, 2, 9},
        {"eight", 5, 11, 10}, {"nine", 9, 14, 11}, {"ten", 17, 28, 12},
    };
    // A pip is seven pixels wide; its top lobe against the point, the notches
    // at its sides and its waist make about a dozen pixels of difference.
    constexpr int MinDifferingPixelsPerSymbol = 8;
    const platform::PictureList faces(QStringLiteral("imagelist1"));
    for (const SameRank &c : cases) {
        SCOPED_TRACE(std::string(c.rank) + "s");
        const QImage clubs = face(faces, cardItem(c.clubs), 1);
        const QImage spades = face(faces, cardItem(c.spades), 1);
        int differing = 0;
        for (int y = 0; y < clubs.height(); ++y)
            for (int x = 0; x < clubs.width(); ++x)
                if ((qGray(clubs.pixel(x, y)) < 128) != (qGray(spades.pixel(x, y)) < 128))
                    ++differing;
        EXPECT_GE(differing, MinDifferingPixelsPerSymbol * c.symbols);
    }
}
