/*
 * Prints one start-up's moments and the process's resource use as a single line of name=value
 * fields separated by blanks.
 */
#include "bench/startup/first_paint_reporter.h"

#include <cstdio>

namespace bench {

void reportMoments(const StartupMoments& moments) {
    const ProcessUsage usage = processUsage();
    std::printf("main=%lld application=%lld window=%lld shown=%lld painted=%lld hwm_kib=%ld "
                "user_us=%lld sys_us=%lld",
                static_cast<long long>(moments.mainEntered),
                static_cast<long long>(moments.applicationReady),
                static_cast<long long>(moments.windowBuilt), static_cast<long long>(moments.shown),
                static_cast<long long>(moments.firstPaint), usage.peakResidentKiB, usage.userUs,
                usage.systemUs);
    // Left out rather than printed as 0, so a reader can tell "not counted" from "none".
    if (usage.minorFaults)
        std::printf(" minor_faults=%ld", *usage.minorFaults);
    std::printf("\n");
    // Output to a pipe is buffered; a program that stays open would otherwise hold the line back.
    std::fflush(stdout);
}

} // namespace bench
