// The tile faces as the game holds them: where a drawing wants a margin, its
// subject keeps off the edge of the tile in every frame, at both pixel ratios.
#include "platform/picture_list.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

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
