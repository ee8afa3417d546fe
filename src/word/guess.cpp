#include "game/zuno.h"

// A newly found pair earns one guess. The cleared tiles stand aside while the
// strip is up, so that the letters behind them show.
void Zuno::GuessTheWord()
{
    for (TileLoopIndex = 1; TileLoopIndex <= TileCount; ++TileLoopIndex)
        if (TileStates[TileLoopIndex] >= Cleared)
            G[TileLoopIndex]->setVisible(false);

    // Only Enter writes a guess: a strip closed any other way must not bring
    // the last guess back to be judged again, so it counts as no guess.
    shared.GuessText.clear();
    windows.guessStrip().showModal(shared.GuessText);
    shared.GuessText = shared.GuessText.toUpper();

    if (!shared.GuessText.isEmpty()) {
        // The turn was passed before the guess, so in a two-player game
        // CurrentPlayer names the other player and the finder's own word is held against.
        const QString &word = IsTwoPlayer == 0                          ? HiddenWord
                              : CurrentPlayer == Players::SecondPlayer ? Player1Word
                                                                       : Player2Word;
        if (shared.GuessText == word) {
            GuessVerdict = Verdict::WordGuessed;
            PlayCorrect();
            Timer3.setEnabled(false);
            Timer1.setEnabled(true);
            // The game is won: a tick of the display pause under the strip may
            // have opened the board, and a click before the end display would
            // count a try the tables keep and cut off the jingle.
            enableFaceDownTiles(false);
            form->setMousePointer(platform::Pointer::Arrow);
        } else {
            GuessVerdict = Verdict::WrongGuess;
            Timer4.setEnabled(true);
            enableFaceDownTiles(false);
            PlayWrong();
        }
    }

    for (TileLoopIndex = 1; TileLoopIndex <= TileCount; ++TileLoopIndex) {
        if (TileStates[TileLoopIndex] >= Cleared) {
            G[TileLoopIndex]->setVisible(true);
            G[TileLoopIndex]->setEnabled(false);
        }
    }
}
