#pragma once

#include <cstdint>

namespace deck {

// The program's own linear congruential generator: one 32-bit seed, advanced once per call.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) : seed_(seed) {}

    std::uint32_t seed() const { return seed_; }
    // An integer in 0 ... n - 1 (0 for n = 0); the seed advances in either case.
    std::uint32_t randomBelow(std::uint32_t n);

private:
    std::uint32_t seed_;
};

// Milliseconds since midnight: ((hour * 60 + minute) * 60 + second) * 1000 + millisecond.
std::uint32_t seedFromTimeOfDay(int hour, int minute, int second, int millisecond);
// The seed for the current time of day in UTC, read from the system clock.
std::uint32_t seedFromClock();

// The one generator of the running program, seeded once at start-up before the window exists.
RandomGenerator& programGenerator();
void seedProgramGenerator();

} // namespace deck
