// The main window's timers, in milliseconds: the intervals the window makes
// them with and the ones the game's procedures give them.
#pragma once

namespace Intervals {

// Timer1, the end-of-game display: the first tick after the win, then, in a
// two-player game, the next word every EndDisplayNextTick.
constexpr int EndDisplayFirstTick = 9000;
constexpr int EndDisplayNextTick = 4000;

// Timer2, the faces: the animation's interval at every new game, and the
// repaint of the still object sets.
constexpr int FirstAnimation = 100;
constexpr int StillFaces = 500;

// Timer3, the display pause after a turned tile, and the first tile's pause,
// until a tune mode or two players are chosen.
constexpr int StartDisplayPause = 1825;
constexpr int StartFirstTilePause = 2325;

// Timer4, the lock after a wrong guess.
constexpr int WrongGuessLock = 10750;

// Timer5, the timed game's clock: its first tick after the new game, then one
// a second.
constexpr int ClockFirstTick = 3000;
constexpr int ClockTick = 1000;

} // namespace Intervals
