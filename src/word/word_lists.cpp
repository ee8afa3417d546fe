#include "game/zuno.h"

// Not built yet: the word lists and message tables come with the hidden word.
void Zuno::Wordlist() {}
