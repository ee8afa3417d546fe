#include "game/zuno.h"

// Not built yet: no word is drawn until the hidden word is built.
void Zuno::Dictionary() {}
