#include "game/zuno.h"

// Either item starts a new game every time, also when it is already checked.
void Zuno::mnuComputerWord_Click()
{
    WordSource = Source::ComputerWords;
    ChangeLevels();
    mnuUserWord->setChecked(false);
    mnuComputerWord->setChecked(true);
}

void Zuno::mnuUserWord_Click()
{
    WordSource = Source::UserWords;
    mnuUserWord->setChecked(true);
    mnuComputerWord->setChecked(false);
    ChangeLevels();
}
