// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// A batch server's view: N threads call segment() at once, each on its own
// output, on the photo at 1024 x 1024 in L*u*v* mode. One iteration is one
// call per thread; reports the wall time of an iteration and the images
// finished per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "Benchmarks.h"
#include "SegmentRun.h"
#include "bridge/JavaSrgSegmenter.h"

namespace bench {
namespace {

constexpr int side = 1024;

void throughputBenchmark(benchmark::State& state, const Photo& photo, int threads) {
  using Clock = std::chrono::steady_clock;
  const auto count = static_cast<std::size_t>(threads);
  std::vector<std::vector<unsigned char>> outputs(count,
                                                  std::vector<unsigned char>(photo.mask.getSize()));
  std::vector<std::exception_ptr> failures(count);
  double seconds = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < count; ++t) {
      workers.emplace_back([&, t] {
        try {
          segmentPhoto(photo, outputs[t], luvMode);
        } catch (...) {
          failures[t] = std::current_exception();
        }
      });
    }
    for (std::thread& worker : workers)
      worker.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
  }
  for (const std::exception_ptr& failure : failures) {
    if (!failure) continue;
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
    }
    return;
  }
  state.counters["images_per_s"] = threads * static_cast<double>(state.iterations()) / seconds;
}

}  // namespace

void registerThroughputBenchmarks(PhotoSet& photos) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<int> counts = {1, 2, 4, 8, cores};
  std::sort(counts.begin(), counts.end());
  counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
  for (const int threads : counts) {
    const std::string name = "throughput/threads:" + std::to_string(threads);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [&photos, threads](benchmark::State& state) {
                                   throughputBenchmark(state, photos.at(side, side), threads);
                                 })
        ->UseManualTime()
        ->Iterations(4)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace bench
