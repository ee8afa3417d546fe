#include "game/zuno.h"

// The end-of-game display of a won word game: the uncovered board and the
// word(s) in turn, until the next new game stops it.
void Zuno::Timer1_Timer()
{
    if (TimedModeOn())
        return;
    lblplayer1->setVisible(false);
    lblplayer2->setVisible(false);
    Shpplay1->setVisible(false);
    shpplay2->setVisible(false);
    lblTries->setVisible(false);
    lblNana->setVisible(true);
    if (IsTwoPlayer == 1)
        Timer1.setInterval(Intervals::EndDisplayNextTick);

    ++EndTicks;
    ++EndPhase;
    if (EndPhase == (IsTwoPlayer == 1 ? 3 : 2))
        EndPhase = 0;

    auto showTiles = [this](bool shown) {
        for (TileLoopIndex = 1; TileLoopIndex <= TileCount; ++TileLoopIndex)
            G[TileLoopIndex]->setVisible(shown);
    };
    switch (EndPhase) {
    case 1:
        showTiles(true);
        for (TileLoopIndex = 1; TileLoopIndex <= TileCount; ++TileLoopIndex)
            TileStates[TileLoopIndex] = Displayed;
        lblNana->setCaption(QStringLiteral(" "));
        break;
    case 0:
        showTiles(false);
        if (IsTwoPlayer == 0) {
            lblNana->setCaption(QStringLiteral("The Word"));
            txtWord->setText(HiddenWord);
        } else {
            lblNana->setCaption(Player1Name + QStringLiteral("- Your Word"));
            txtWord->setText(Player1Word);
        }
        break;
    case 2:
        showTiles(false);
        lblNana->setCaption(Player2Name + QStringLiteral("- Your Word"));
        txtWord->setText(Player2Word);
        break;
    }

    // The first tick locks the whole board until the next new game.
    if (EndTicks == 1) {
        for (TileLoopIndex = 1; TileLoopIndex <= TileCount; ++TileLoopIndex) {
            TileStates[TileLoopIndex] = FaceUp;
            G[TileLoopIndex]->setEnabled(false);
            G[TileLoopIndex]->setVisible(true);
        }
    }
    if (ScoresEvaluated != 1)
        CheckScores();
    if (EndTicks > 100)
        EndTicks = 100;
    // Focus given to a window that is not active waits there until it is, so a
    // box open over the main window keeps the keyboard.
    if (shared.ScoreWindowOpen == 0)
        CmdNewGame->setFocus();
}

// The end of the pause after a wrong guess: a taunt, and the board opens again.
void Zuno::Timer4_Timer()
{
    if (!TimedModeOn()) {
        lblNana->setVisible(true);
        lblTries->setVisible(false);
        random.randomize();
        MessageIndex = int16(random.between1And(TauntCount));
        lblNana->setCaption(TauntMessages[MessageIndex]);
        lblplayer1->setVisible(false);
        lblplayer2->setVisible(false);
        Shpplay1->setVisible(false);
        shpplay2->setVisible(false);
        // A new game may have begun during the pause: while a tile of its try is
        // on show the board stays locked, and that try's own pause opens it after
        // judging it. Opening it here would let a third tile in, and no try
        // would ever be judged again.
        if (!Timer3.Enabled()) {
            enableFaceDownTiles(true);
            form->setMousePointer(platform::Pointer::Crosshair);
        }
        GuessVerdict = Verdict::PlayOn;
    }
    Timer4.setEnabled(false);
}
