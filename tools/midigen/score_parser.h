#pragma once

#include "score.h"

#include <string>
#include <string_view>

namespace midigen {

// Reads one score; throws ScoreError at the first mistake, naming its line and column.
Score parseScore(const std::string &fileName, std::string_view text);

} // namespace midigen
