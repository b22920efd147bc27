/*
 * Records each iteration's duration both as the library's manual time, in seconds, and in a list
 * of microseconds from which the report takes its percentiles.
 */
#include "sample_stats.h"

#include <algorithm>

namespace bench {

namespace {

// Takes a copy, so sorting leaves the recorded order alone.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Interpolates between neighbours: for 10, 20, 30, 40 and 0.5, at is 1.5 and the result 25.
    const double at = fraction * double(values.size() - 1);
    const auto below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - double(below)) * (values[above] - values[below]);
}

} // namespace

SampleTimes::SampleTimes(benchmark::State& state) : state_(state) {
    microseconds_.reserve(std::size_t(state.max_iterations));
}

void SampleTimes::add(std::chrono::steady_clock::duration elapsed) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    state_.SetIterationTime(seconds);
    microseconds_.push_back(seconds * 1e6);
}

void SampleTimes::report() const {
    state_.counters["median_us"] = percentile(microseconds_, 0.5);
    state_.counters["p90_us"] = percentile(microseconds_, 0.9);
    state_.counters["max_us"] = percentile(microseconds_, 1.0);
}

} // namespace bench
