// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_MEASUREDRUNS_H
#define BENCH_MEASUREDRUNS_H

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <type_traits>

#include "HeapCounter.h"

namespace bench {

// The counters of a measured benchmark, from the total and the fastest
// seconds of its iterations and the largest peak in bytes: best_ms,
// ns_per_pixel (mean) and peak_bytes_per_pixel.
inline void setRunCounters(benchmark::State& state, double pixels, double seconds, double best,
                           double peakBytes) {
  const double runs = static_cast<double>(state.iterations());
  state.counters["best_ms"] = best * 1e3;
  state.counters["ns_per_pixel"] = seconds * 1e9 / (runs * pixels);
  state.counters["peak_bytes_per_pixel"] = peakBytes / pixels;
}

// Calls `prepare` and then `run` once per benchmark iteration and measures
// each run (not its preparation), for time
// (the benchmark's manual time) and for its heap peak above what was held
// before it. Whatever `run` returns is destroyed after the measurement, so a
// run can hand back an object whose teardown is not to be counted. Sets the
// counters best_ms (the fastest run), ns_per_pixel (mean) and
// peak_bytes_per_pixel (the largest run's).
// A run that allocated nothing means operator new is not the counting one;
// that is reported as an error unless `mayAllocateNothing`.
template <typename Prepare, typename Run>
void measureRuns(benchmark::State& state, double pixels, Prepare prepare, Run run,
                 bool mayAllocateNothing) {
  using Clock = std::chrono::steady_clock;
  double seconds = 0;
  double best = 0;
  std::size_t peak = 0;
  for (auto _ : state) {
    prepare();
    const std::size_t baseline = heap::resetPeak();
    const Clock::time_point start = Clock::now();
    Clock::time_point stop;
    if constexpr (std::is_void_v<decltype(run())>) {
      run();
      stop = Clock::now();
    } else {
      const auto result = run();
      stop = Clock::now();
      benchmark::DoNotOptimize(result);
    }
    const std::size_t used = heap::peakBytes() - baseline;
    const double elapsed = std::chrono::duration<double>(stop - start).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    best = best == 0 ? elapsed : std::min(best, elapsed);
    peak = std::max(peak, used);
  }
  if (peak == 0 && !mayAllocateNothing) {
    state.SkipWithError("the heap counter saw no allocation; operator new is not replaced");
    return;
  }
  setRunCounters(state, pixels, seconds, best, static_cast<double>(peak));
}

// The common case: nothing to prepare, and a run must allocate.
template <typename Run>
void measureRuns(benchmark::State& state, double pixels, Run run) {
  measureRuns(
      state, pixels, [] {}, run, false);
}

}  // namespace bench

#endif
