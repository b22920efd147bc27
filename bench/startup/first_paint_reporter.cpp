#include "bench/startup/first_paint_reporter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/resource.h>

namespace bench {

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

long peakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kib;
}

void reportMoments(const StartupMoments& moments) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto microseconds = [](const timeval& t) {
        return static_cast<long long>(t.tv_sec) * 1'000'000 + t.tv_usec;
    };
    std::printf("main=%lld application=%lld window=%lld shown=%lld painted=%lld hwm_kib=%ld "
                "user_us=%lld sys_us=%lld minor_faults=%ld\n",
                static_cast<long long>(moments.mainEntered),
                static_cast<long long>(moments.applicationReady),
                static_cast<long long>(moments.windowBuilt), static_cast<long long>(moments.shown),
                static_cast<long long>(moments.firstPaint), peakResidentKiB(),
                microseconds(usage.ru_utime), microseconds(usage.ru_stime), usage.ru_minflt);
    std::fflush(stdout);
}

} // namespace bench
