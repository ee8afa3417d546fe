#include "game/zuno.h"

// Not built yet: the reveal phrases come with the tunes.
void Zuno::PlayTune() {}
