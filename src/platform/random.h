// The game's random numbers: uniform draws in [0, 1) and a reseed from the
// clock. The reseed mixes the clock into the current state instead of replacing
// it, so reseeding twice within one clock tick still moves the sequence on.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class Random {
public:
    using Clock = std::function<std::uint64_t()>;

    Random();                       // seeded from the clock
    explicit Random(std::uint64_t seed, Clock clock = {});
    virtual ~Random() = default;

    virtual float next();           // uniform in [0, 1), single precision
    int between1And(int n);         // 1..n: integer part of next() * n, plus 1
    virtual void randomize();       // reseed from the clock

private:
    std::uint64_t state;
    Clock clock;
};

} // namespace platform
