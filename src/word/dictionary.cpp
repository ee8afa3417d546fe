#include "game/zuno.h"

int Zuno::wordLengthClasses() const
{
    switch (SkillLevel) {
    case Level::Beginner: return 1;
    case Level::Intermediate: return 2;
    default: return 3;
    }
}

// One word draw: the length class first where there is a choice, then the
// slot. An empty slot gives an empty word, and the caller draws again.
QString Zuno::drawWord()
{
    constexpr int DrawnSlots = 301;
    const int classes = wordLengthClasses();
    // A level of one class draws none, and the class drawn last stays on record.
    int lengthClass = 1;
    if (classes > 1) {
        WordLengthClass = int16(random.between1And(classes));
        lengthClass = WordLengthClass;
    }
    WordIndex = int16(random.between1And(DrawnSlots));
    switch (lengthClass) {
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
