#include "game/zuno.h"

// Not built yet: the timed game comes with its own work.
void Zuno::TimedGame() {}
