#include "game/zuno.h"

#include <algorithm>

// The three tune modes exclude one another: each sets the mode, its own
// display pauses and the three check marks, whoever chooses it (its menu item
// or the two-player set-up).

namespace {

struct ModeChoice { TuneMode mode; int16 displayPause, firstTilePause; };
constexpr ModeChoice ModeChoices[] = {{TuneMode::ShortTunes, 1820, 2325},
                                      {TuneMode::NoTunes, 1000, 1000},
                                      {TuneMode::Timed, 500, 1000}};

} // namespace

void Zuno::setTuneMode(TuneMode mode)
{
    const ModeChoice &c = *std::find_if(std::begin(ModeChoices), std::end(ModeChoices),
                                        [mode](const ModeChoice &m) { return m.mode == mode; });
    // The timed game draws no word and takes the computer-word mark away; its
    // games are computer-word games all the same, and the mark says so again
    // once it is left.
    if (mode == TuneMode::Timed)
        mnuComputerWord->setChecked(false);
    else if (TimedModeOn())
        chooseWordSource(WordSource);
    CurrentTuneMode = mode;
    DisplayPause = c.displayPause;
    FirstTilePause = c.firstTilePause;
    mnuShortTunes->setChecked(mode == TuneMode::ShortTunes);
    mnuNoTunes->setChecked(mode == TuneMode::NoTunes);
    mnucontinuous->setChecked(mode == TuneMode::Timed);
}

// Short tunes and the two-player game switch the wild cards on, where there are any.
void Zuno::wildCardsOnInAnimatedSet()
{
    if (ObjectSet != Objects::AnythingThatMoves)
        return;
    WildsDisabled = 0;
    mnuDisableWilds->setEnabled(true);
    mnuDisableWilds->setChecked(false);
}

void Zuno::mnuShortTunes_Click()
{
    if (ShortTunesOn())
        return;
    setTuneMode(TuneMode::ShortTunes);
    wildCardsOnInAnimatedSet();
    ChangeLevels();
}

// No Tunes leaves the wild cards as they were, and lets them be switched in any set.
void Zuno::mnuNoTunes_Click()
{
    if (TunesOff())
        return;
    setTuneMode(TuneMode::NoTunes);
    mnuDisableWilds->setEnabled(true);
    ChangeLevels();
}

// A timed game is a one-player game without wild cards; the new game's
// TimedGame sets the rest.
void Zuno::mnucontinuous_Click()
{
    if (TimedModeOn())
        return;
    setTuneMode(TuneMode::Timed);
    showPlayerChoice(0);
    mnuDisableWilds->setEnabled(false);
    showPlayerLines(0);
    ChangeLevels();
}

// Acts on the game in progress: the try under way is judged by the new setting.
void Zuno::mnuDisableWilds_Click()
{
    if (ObjectSet != Objects::AnythingThatMoves)
        return;
    WildsDisabled = WildsDisabled + 1 >= 2 ? 0 : WildsDisabled + 1;
    if (WildsDisabled == 1) {
        WildTurned = 0;
        mnuDisableWilds->setChecked(true);
    } else {
        // Only a wild tile of the try under way makes it a wild-card try; one
        // turned in an earlier try while wild cards were off does not.
        WildTurned = WildInTry;
        mnuDisableWilds->setChecked(false);
    }
}
