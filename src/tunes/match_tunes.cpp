#include "game/zuno.h"

// Not built yet: the match tunes come with the tunes.
void Zuno::PlayTuneB() {}
