#include "game/zuno.h"

// Asked when the players are named, and again when a word prompt is left empty.
bool Zuno::askComputerWords()
{
    using namespace platform;
    return dialogs.MsgBox(QStringLiteral("Use computer generated words?"), MsgBoxButtons::YesNo | MsgBoxButtons::Question,
                          QStringLiteral("ZUNO!")) == MsgBoxResult::Yes;
}

// Each player types the word the other has to find, while the other looks away.
// The maximum in the prompt is advice only: an entry is taken as typed, in upper case.
void Zuno::GetUserWords()
{
    chooseWordSource(Source::UserWords);

    // The prompt names the length of the longest word the level would draw.
    const QString prompt = QStringLiteral("  Enter your word.  -  (Max. %1 characters)   ")
                               .arg(lettersOfClass(wordLengthClasses()));
    const QString lookAway = QStringLiteral("  -   PLEASE LOOK AWAY");
    // Every prompt asks again until it gets a word, unless the game is quitting.
    QString firstEntry, secondEntry;
    while ((firstEntry = dialogs.InputBox(Player1Name + prompt, Player2Name + lookAway)).isEmpty()) {
        if (askComputerWords() || dialogs.quitting()) {
            chooseWordSource(Source::ComputerWords);
            return;
        }
    }
    // No here asks player 2 again; player 1's entry stands.
    while ((secondEntry = dialogs.InputBox(Player2Name + prompt, Player1Name + lookAway)).isEmpty()) {
        if (askComputerWords() || dialogs.quitting()) {
            chooseWordSource(Source::ComputerWords);
            return;
        }
    }
    Player2Word = firstEntry.toUpper();
    Player1Word = secondEntry.toUpper();
}
