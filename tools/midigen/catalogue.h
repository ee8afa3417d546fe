#pragma once

#include "score.h"

#include <string>
#include <vector>

namespace midigen {

// The game plays the tunes of pairs 1..36 and the event tunes 0, 37 and 73..76.
// Returns one complaint for every tune that no score writes, that two scores write,
// or that the game never plays; empty when the scores cover the game exactly.
std::vector<std::string> catalogueProblems(const std::vector<Score> &scores);

} // namespace midigen
