// The items of ImageList1: eight frames of each animated object (1..288), then
// one face of each pair for the flags (289..324), the blank face of the colour
// sets (325), one for the numbers (326..361) and one for the cards (362..397).
// Pair k's face in a range is item first + k - 1.
#pragma once

namespace TileFaces {

constexpr int Pairs = 36;
constexpr int FramesPerObject = 8;

struct Range { int first, last; };
constexpr Range ObjectFrames{1, Pairs * FramesPerObject};
constexpr Range FlagFaces{ObjectFrames.last + 1, ObjectFrames.last + Pairs};
constexpr int BlankFace = FlagFaces.last + 1;
constexpr Range NumberFaces{BlankFace + 1, BlankFace + Pairs};
constexpr Range CardFaces{NumberFaces.last + 1, NumberFaces.last + Pairs};
constexpr int Count = CardFaces.last;

} // namespace TileFaces
