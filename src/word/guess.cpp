#include "game/zuno.h"

// Not built yet: the guess strip comes with the hidden word.
void Zuno::GuessTheWord() {}
