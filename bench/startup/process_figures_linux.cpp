/*
 * Supplies the clock and resource figures on Linux, from clock_gettime(), getrusage() and the text
 * of /proc/self/status.
 */
#include "bench/startup/process_figures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/resource.h>

namespace bench {

namespace {

// VmHWM of this process, in KiB.
long peakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    // Stays -1 when no VmHWM line is found, the same answer as for a file that can't be opened.
    long kib = -1;
    char line[256];
    // From "VmHWM:   51200 kB" strtol skips the blanks, reads 51200 and stops before the unit.
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kib;
}

long long microseconds(const timeval& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000 + t.tv_usec;
}

} // namespace

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

ProcessUsage processUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {peakResidentKiB(), microseconds(usage.ru_utime), microseconds(usage.ru_stime),
            usage.ru_minflt};
}

} // namespace bench
