/*
 * Builds the first picture list, putting a size, a drawing callback and a label at each number the
 * game defines. Every object pair gets its animation frames first. Then come one blank face and,
 * for each pair, a flag, a number and a card face.
 */
#include "art.h"

#include "ui/tile_faces.h"

namespace art {

// The numbers of ImageList1 are the game's own (ui/tile_faces.h); every
// picture is put at its number, so the sheet cannot disagree with the game.
PictureList imageList1()
{
    using namespace TileFaces;
    PictureList list(Count);
    // Picture numbers start at 1, so number n is stored at index n - 1. Returning a reference lets
    // each slot be assigned in place.
    auto at = [&list](int item) -> Picture & { return list[item - 1]; };
    for (int object = 1; object <= Pairs; ++object) {
        for (int frame = 0; frame < FramesPerObject; ++frame) {
            // Object 29 is the only one drawn 51 pixels wide; all others are 49 by 49.
            const QSize size = object == 29 ? QSize(51, 49) : QSize(49, 49);
            auto draw = [object, frame](QPainter &p) {
                // The objects are shared out by number range: 1..12, 13..24, and everything above
                // 24.
                if (object <= 12)
                    drawObjectA(p, object, frame);
                else if (object <= 24)
                    drawObjectB(p, object, frame);
                else
                    drawObjectC(p, object, frame);
            };
            // The frames of one object sit side by side. For example, with FramesPerObject of 8,
            // object 2's third frame (frame 2) lands at ObjectFrames.first + 8 + 2.
            at(ObjectFrames.first + (object - 1) * FramesPerObject + frame) = {
                size, draw, QStringLiteral("object %1 frame %2").arg(object).arg(frame + 1)};
        }
    }
    at(BlankFace) = {{1, 1}, [](QPainter &p) { p.fillRect(0, 0, 1, 1, Qt::white); }, QStringLiteral("blank")};
    for (int pair = 1; pair <= Pairs; ++pair) {
        at(FlagFaces.first + pair - 1) = {
            {49, 49}, [pair](QPainter &p) { drawFlag(p, pair); }, QStringLiteral("flag %1").arg(pair)};
        at(NumberFaces.first + pair - 1) = {
            {49, 49}, [pair](QPainter &p) { drawNumber(p, pair); }, QStringLiteral("number %1").arg(pair)};
        at(CardFaces.first + pair - 1) = {
            {49, 49}, [pair](QPainter &p) { drawCard(p, pair); }, QStringLiteral("card %1").arg(pair)};
    }
    return list;
}

} // namespace art
