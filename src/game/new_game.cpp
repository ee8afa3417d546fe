/*
 * Starts a new game. ChangeLevels plays the new-game tune, calls NewGame to reset the counters,
 * timers and every tile, and lays out the board for SkillLevel. It then either runs the timed game
 * or fetches a word and shows the player lines.
 */
#include "game/zuno.h"

#include "platform/text.h"
#include "tunes/tune_names.h"

using platform::numberText;

void Zuno::ChangeLevels()
{
    // The first game of the run lets the intro play on.
    if (GamesStarted >= 1)
        startTune(Tunes::NewGameTune);
    // Saturating, so a long run cannot overflow the count.
    GamesStarted = saturatingAdd(GamesStarted, 1);
    lblNana->setVisible(false);
    txtWord->setText(QStringLiteral(" "));
    // Runs before the layout, so every tile is already face down, enabled and showing its back
    // when layOutBoard shows it.
    NewGame();
    switch (SkillLevel) {
    case Level::Beginner: Setup3by8(); break;
    case Level::Intermediate: Setup4by10(); break;
    case Level::Expert: Setup6by12(); break;
    }
    TilesInTry = 0;
    if (TimedModeOn()) {
        TimedGame();
        return;
    }
    // Only the untimed game reaches here; the timed game returned above.
    Dictionary();
    showPlayerLines(IsTwoPlayer);
    // Player 1 always begins, so their word goes behind the board.
    if (IsTwoPlayer == 1)
        txtWord->setText(Player1Word);
}

void Zuno::NewGame()
{
    TryCount = 0;
    AnimationInterval = Intervals::FirstAnimation;
    ElapsedSeconds = 0;
    CurrentPlayer = Players::FirstPlayer;
    Player1Tries = 0;
    Player2Tries = 0;
    TilesCleared = 0;
    WildTurned = 0;
    TilesInTry = 0;
    WildInTry = 0;
    ScoresEvaluated = 0;
    GuessVerdict = Verdict::PlayOn;
    EndTicks = 0;
    MessageIndex = 0;
    EndPhase = 0;
    // A wild opening left unanswered by the last game does not carry into this one.
    WildAnswerPending = 0;
    // The two-player end display speeds Timer1 up, so each game starts again at the first-tick
    // interval.
    Timer1.setInterval(Intervals::EndDisplayFirstTick);
    Timer1.setEnabled(false);
    Timer2.setEnabled(true);
    Timer3.setEnabled(true);
    lblTries->setCaption(QStringLiteral("Number of tries: ") + numberText(TryCount));
    // Five blanks before the wins here, six once play has begun.
    lblplayer1->setCaption(playerLine(Player1Name, Player1Tries, Player1Wins, 5));
    lblplayer2->setCaption(playerLine(Player2Name, Player2Tries, Player2Wins, 5));
    // Every tile up to AllTiles is reset, whatever the board size, so a later larger board starts
    // clean too.
    for (TileLoopIndex = 1; TileLoopIndex <= AllTiles; ++TileLoopIndex) {
        const int i = TileLoopIndex;
        TileStates[i] = FaceDown;
        G[i]->setEnabled(true);
        PhrasesPlayed[i] = 0;
        PairsRewarded[i] = 0;
        MatchTuneRequests[i] = 0;
        G[i]->setPicture(list2(BoardPictures::TileBack));
    }
    lblNana->setForeColor(QColor(255, 255, 255));
    Timer5.setInterval(Intervals::ClockFirstTick);
    // In timed mode Timer5 is left as it stands; otherwise it is stopped.
    if (!TimedModeOn())
        Timer5.setEnabled(false);
    form->setMousePointer(platform::Pointer::Crosshair);
}
