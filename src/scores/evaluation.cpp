#include "game/zuno.h"

// Not built yet: the end-of-game evaluation comes with the score tables.
void Zuno::CheckScores() {}
