#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace bench {

// The time of every iteration, so a benchmark reports the median a learner mostly feels and
// the slow tail, not only the mean.
class SampleTimes {
public:
    explicit SampleTimes(benchmark::State& state);

    // Times one iteration's work as the benchmark's manual time.
    template <class Work> void time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        add(std::chrono::steady_clock::now() - start);
    }
    // Adds median_us, p90_us and max_us to the benchmark's counters.
    void report() const;

private:
    void add(std::chrono::steady_clock::duration elapsed);

    benchmark::State& state_;
    std::vector<double> microseconds_;
};

} // namespace bench
