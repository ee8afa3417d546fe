#include "game/zuno.h"

// The three tune modes exclude one another: each sets all three flags, its
// own display pauses and the three check marks, whoever chooses it (its menu
// item, the two-player set-up or the timed game).

namespace {

struct ModeChoice { int16 shortTunesOn, tunesOff, timedModeOn, displayPause, firstTilePause; };
constexpr ModeChoice ModeChoices[] = {{1, 0, 0, 1820, 2325},   // Short Tunes
                                      {0, 1, 0, 1000, 1000},   // No Tunes
                                      {0, 0, 1, 500, 1000}};   // Timed Game

} // namespace

void Zuno::setPauses(TuneMode mode)
{
    const ModeChoice &c = ModeChoices[int(mode)];
    DisplayPause = c.displayPause;
    FirstTilePause = c.firstTilePause;
}

void Zuno::setTuneMode(TuneMode mode)
{
    const ModeChoice &c = ModeChoices[int(mode)];
    // The timed game takes the word-source check mark away; its games are
    // computer-word games, and that is what the mark shows again once it is left.
    if (TimedModeOn == 1 && c.timedModeOn == 0) {
        mnuComputerWord->setChecked(WordSource == Source::ComputerWords);
        mnuUserWord->setChecked(WordSource == Source::UserWords);
    }
    ShortTunesOn = c.shortTunesOn;
    TunesOff = c.tunesOff;
    TimedModeOn = c.timedModeOn;
    setPauses(mode);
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
    if (ShortTunesOn == 1)
        return;
    setTuneMode(TuneMode::ShortTunes);
    wildCardsOnInAnimatedSet();
    ChangeLevels();
}

// No Tunes leaves the wild cards as they were, and lets them be switched in any set.
void Zuno::mnuNoTunes_Click()
{
    if (TunesOff == 1)
        return;
    setTuneMode(TuneMode::NoTunes);
    mnuDisableWilds->setEnabled(true);
    ChangeLevels();
}

// A timed game is a one-player game without wild cards; the new game's
// TimedGame sets the rest.
void Zuno::mnucontinuous_Click()
{
    if (TimedModeOn == 1)
        return;
    setTuneMode(TuneMode::Timed);
    showPlayerChoice(0);
    mnuComputerWord->setChecked(false);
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
