#include "game/zuno.h"

// Not built yet: the score file comes with the score tables.
void Zuno::OpenScoreFile() {}
