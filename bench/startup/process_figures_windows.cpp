#include "bench/startup/process_figures.h"

#include <windows.h>

#include <psapi.h>

namespace bench {

namespace {

// FILETIME durations are counted in 100 ns.
long long microseconds(const FILETIME& t) {
    return static_cast<long long>((ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10;
}

} // namespace

std::int64_t monotonicNs() {
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    const std::int64_t perSecond = frequency.QuadPart;
    return counter.QuadPart / perSecond * 1'000'000'000 +
           counter.QuadPart % perSecond * 1'000'000'000 / perSecond;
}

// Windows counts soft and hard page faults together, and Wine not at all: no minor faults.
ProcessUsage processUsage() {
    ProcessUsage usage;
    PROCESS_MEMORY_COUNTERS memory{};
    if (GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory))
        usage.peakResidentKiB = long(memory.PeakWorkingSetSize / 1024);
    FILETIME created;
    FILETIME exited;
    FILETIME kernel;
    FILETIME user;
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
        usage.userUs = microseconds(user);
        usage.systemUs = microseconds(kernel);
    }
    return usage;
}

} // namespace bench
