#pragma once

#include <cstdint>
#include <optional>

namespace bench {

// A monotonic clock in nanoseconds that the start-up runner reads too, so that it can subtract
// the moment it spawned a child from the moments the child reports. On Linux CLOCK_MONOTONIC; a
// Windows program under Wine reads QueryPerformanceCounter, which Wine takes from
// CLOCK_MONOTONIC_RAW.
std::int64_t monotonicNs();

// What the process has used so far: its peak resident memory, its CPU time (all threads) and,
// where the system counts them apart, its minor page faults.
struct ProcessUsage {
    long peakResidentKiB = -1;
    long long userUs = 0;
    long long systemUs = 0;
    std::optional<long> minorFaults;
};

ProcessUsage processUsage();

} // namespace bench
