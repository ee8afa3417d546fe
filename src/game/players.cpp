#include "game/zuno.h"

// Not built yet: turns of two players come with the two-player game.
void Zuno::Switch() {}
