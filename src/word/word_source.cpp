#include "game/zuno.h"

void Zuno::chooseWordSource(int16 source)
{
    WordSource = source;
    mnuComputerWord->setChecked(source == Source::ComputerWords);
    mnuUserWord->setChecked(source == Source::UserWords);
}

// Either item starts a new game every time, also when it is already checked.
void Zuno::mnuComputerWord_Click()
{
    chooseWordSource(Source::ComputerWords);
    ChangeLevels();
}

void Zuno::mnuUserWord_Click()
{
    chooseWordSource(Source::UserWords);
    ChangeLevels();
}
