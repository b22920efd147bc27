/*
 * Produces the program's random numbers from a 32-bit seed and takes the first seed from the time
 * of day. Equal seeds give equal sequences, and the shared generator starts from seed 0 until
 * seedProgramGenerator runs.
 */
#include "deck/random_generator.h"

#include <chrono>

namespace deck {

std::uint32_t RandomGenerator::randomBelow(std::uint32_t n) {
    seed_ = seed_ * 134775813u + 1u; // unsigned arithmetic wraps modulo 2^32
    // Scales the seed by n / 2^32 and keeps the whole part, so the seed's high bits decide the
    // result. From seed 1 with n = 86 the seed becomes 134775814 and the result is 2. The product
    // needs 64 bits.
    return static_cast<std::uint32_t>((std::uint64_t{seed_} * n) >> 32);
}

std::uint32_t seedFromTimeOfDay(int hour, int minute, int second, int millisecond) {
    // The last millisecond of a day gives 86399999, which fits a 32-bit int.
    return static_cast<std::uint32_t>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
}

std::uint32_t seedFromClock() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now);
    const hh_mm_ss timeOfDay{duration_cast<milliseconds>(sinceMidnight)};
    return seedFromTimeOfDay(static_cast<int>(timeOfDay.hours().count()),
                             static_cast<int>(timeOfDay.minutes().count()),
                             static_cast<int>(timeOfDay.seconds().count()),
                             static_cast<int>(timeOfDay.subseconds().count()));
}

RandomGenerator& programGenerator() {
    static RandomGenerator generator;
    return generator;
}

void seedProgramGenerator() {
    // Assigns into the existing object, so references already taken from programGenerator stay
    // valid.
    programGenerator() = RandomGenerator(seedFromClock());
}

} // namespace deck
