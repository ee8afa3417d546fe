#include "game/zuno.h"

// One word draw: at Intermediate and Expert the length class first, then the
// slot. An empty slot gives an empty word, and the caller draws again.
QString Zuno::drawWord()
{
    constexpr int DrawnSlots = 301;
    if (SkillLevel == Level::Beginner) {
        WordIndex = int16(random.between1And(DrawnSlots));
        return FiveLetterWords[WordIndex];
    }
    WordLengthClass = int16(random.between1And(SkillLevel == Level::Expert ? 3 : 2));
    WordIndex = int16(random.between1And(DrawnSlots));
    switch (WordLengthClass) {
    case 1: return FiveLetterWords[WordIndex];
    case 2: return SixLetterWords[WordIndex];
    default: return SevenLetterWords[WordIndex];
    }
}

void Zuno::Dictionary()
{
    if (WordSource == Source::UserWords) {
        GetUserWords();
        if (WordSource == Source::UserWords) {
            // A lone player (a two-player game left through the timed game) plays
            // for the word typed for player 1: the word of the game before is no secret.
            if (IsTwoPlayer == 0) {
                HiddenWord = Player1Word;
                txtWord->setText(HiddenWord);
            }
            return;
        }
    }
    if (IsTwoPlayer == 0) {
        do {
            random.randomize();
            HiddenWord = drawWord();
            txtWord->setText(HiddenWord);
        } while (HiddenWord.isEmpty());
        return;
    }
    random.randomize();
    do
        Player2Word = drawWord();
    while (Player2Word.isEmpty());
    do
        Player1Word = drawWord();
    while (Player1Word.isEmpty());
}
