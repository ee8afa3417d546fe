#include "game/zuno.h"

#include "platform/text.h"
#include "tunes/tune_names.h"

#include <algorithm>

using platform::numberText;

namespace {

constexpr int16 LongestTime = 32000;

} // namespace

// Every new game in timed mode ends here instead of drawing a word: one
// player, computer words, no wild cards, and the clock. The display pauses
// and the menu's marks came with the mode's choice and stay as they are.
void Zuno::TimedGame()
{
    WildsDisabled = 1;
    ElapsedSeconds = 0;
    IsTwoPlayer = 0;
    WordSource = Source::ComputerWords;
    startTheClock();
}

// What the player sees and hears of a timed game's start; the restart picture
// shows it once more.
void Zuno::startTheClock()
{
    lblTries->setVisible(false);
    lblNana->setVisible(true);
    lblNana->setCaption(QStringLiteral("Clear the Board:"));
    lblNana->setForeColor(QColor(255, 255, 0));
    Timer5.setEnabled(true);
    // Cuts off the new-game tune that started a moment before.
    startTune(Tunes::TimedStartTune);
}

// The caption shows the seconds before this tick; the game's time counts this
// tick too. A board cleared between two ticks ends at the next one.
void Zuno::Timer5_Timer()
{
    Timer5.setInterval(Intervals::ClockTick);
    lblNana->setCaption(QStringLiteral("Time - ") + numberText(ElapsedSeconds) + QStringLiteral("  Seconds,   ") +
                        numberText(TilesCleared) + QStringLiteral(" Cleared"));
    ElapsedSeconds = std::min<int16>(saturatingAdd(ElapsedSeconds, 1), LongestTime);
    if (TilesCleared >= TileCount - 1) {
        Timer5.setEnabled(false);
        PlayCorrect();
        CheckScores();
    }
}

void Zuno::PicRS_Click()
{
    PicRS->setPicture(list2(BoardPictures::Restart.pressed));
    ChangeLevels();
    PicRS->setPicture(list2(BoardPictures::Restart.up));
    if (TimedModeOn())
        startTheClock();
}
