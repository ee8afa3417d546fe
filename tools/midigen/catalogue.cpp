/*
 * Checks a list of scores against the numbers the game plays: pairs 1 to 36 and six event tunes. A
 * score with an unknown number, or with a number an earlier score of the same kind already took,
 * adds a message with its location. Afterwards each expected number that no score wrote adds one
 * more, so an empty result means every number is written exactly once.
 */
#include "catalogue.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace midigen {

namespace {

constexpr int pairCount = 36;
constexpr std::array<int, 6> eventTunes = {0, 37, 73, 74, 75, 76};

std::string nameOf(Score::Kind kind, int number)
{
    return (kind == Score::Kind::Pair ? "pair " : "tune ") + std::to_string(number);
}

} // namespace

std::vector<std::string> catalogueProblems(const std::vector<Score> &scores)
{
    std::vector<std::string> problems;
    std::map<std::pair<Score::Kind, int>, const Score *> written;
    for (const Score &score : scores) {
        const bool known = score.kind == Score::Kind::Pair
            ? score.number >= 1 && score.number <= pairCount
            : std::find(eventTunes.begin(), eventTunes.end(), score.number) != eventTunes.end();
        if (!known) {
            problems.push_back(locationPrefix(score.numberAt) + "the game plays no " + nameOf(score.kind, score.number)
                               + " (pairs are 1 to 36; tunes 0, 37, 73, 74, 75, 76)");
            // Unknown numbers are not recorded, so they never count as duplicates.
            continue;
        }
        // Kind is part of the key, so a pair and a tune may share a number; the first score keeps
        // the entry, and later duplicates name its file.
        const auto [entry, fresh] = written.try_emplace({score.kind, score.number}, &score);
        if (!fresh)
            problems.push_back(locationPrefix(score.numberAt) + nameOf(score.kind, score.number) + " is already written in "
                               + entry->second->numberAt.file);
    }
    for (int pair = 1; pair <= pairCount; ++pair)
        if (!written.contains({Score::Kind::Pair, pair}))
            problems.push_back("no score writes pair " + std::to_string(pair));
    for (int tune : eventTunes)
        if (!written.contains({Score::Kind::EventTune, tune}))
            problems.push_back("no score writes tune " + std::to_string(tune));
    return problems;
}

} // namespace midigen
