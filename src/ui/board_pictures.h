// The items of ImageList2: the two tile backs, then the toolbar buttons, each
// with an up and a pressed picture.
#pragma once

namespace BoardPictures {

constexpr int TileBack = 1;
constexpr int TileBackLit = 2;

struct Button { int up, pressed; };
constexpr Button Beginner{3, 4};
constexpr Button Intermediate{5, 6};
constexpr Button Expert{7, 8};
constexpr Button Restart{9, 10};
constexpr Button AnimatedObjects{11, 12};
constexpr Button Flags{13, 14};
constexpr Button Cards{15, 16};
constexpr Button Colours{17, 18};
constexpr Button Numbers{20, 19};   // the one pair whose pressed picture comes first
constexpr Button OnePlayer{21, 22};
constexpr Button TwoPlayers{23, 24};

constexpr int Count = 24;

} // namespace BoardPictures
