#pragma once
// Our operation and its reference, timed by turns in the same run so both
// see the same caches and clock.
#include <benchmark/benchmark.h>

#include <chrono>

template <class F>
double timed(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The reference's time per iteration into the counter `time_name` (ns), and
// ours over it into `ratio_name`; the time reported is ours, set apart.
inline void report_reference(benchmark::State& state, double ours_s, double theirs_s, const char* time_name,
                             const char* ratio_name = "ratio") {
    const double n = static_cast<double>(state.iterations());
    state.counters[time_name] = benchmark::Counter(theirs_s / n * 1e9);
    state.counters[ratio_name] = benchmark::Counter(ours_s / theirs_s);
}
