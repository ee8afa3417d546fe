/*
 * Keeps one 64-bit state and advances it by a fixed mixing step on each draw. next() turns the top
 * 24 bits into [0, 1), between1And() scales that to 1..n, and randomize() folds the clock into the
 * state.
 */
#include "random.h"

#include <chrono>

namespace platform {

namespace {

std::uint64_t splitMix(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t systemClock()
{
    return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

Random::Random() : Random(systemClock()) {}

Random::Random(std::uint64_t seedValue, Clock clockSource)
    : state(seedValue), clock(clockSource ? std::move(clockSource) : Clock(systemClock))
{
}

float Random::next()
{
    // 24 random bits fill a float's mantissa exactly, so the result stays below 1.
    return float(splitMix(state) >> 40) * (1.0f / 16777216.0f);
}

int Random::between1And(int n)
{
    // For n = 6 and a draw of 0.5: int(3.0) + 1 = 4.
    const int value = int(next() * float(n)) + 1;
    // The clamp holds the result at n should float rounding carry the product up to n.
    return value > n ? n : value;
}

void Random::randomize()
{
    state ^= clock() * 0xD6E8FEB86659FD93ull;
    // One discarded step stirs the mixed-in clock value through the state before the next draw.
    splitMix(state);
}

} // namespace platform
