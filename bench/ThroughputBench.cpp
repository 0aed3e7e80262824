// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// A batch server's view: N threads call segment() at once, each on its own
// output, on the photo at 1024 x 1024 in L*u*v* mode. One iteration is one
// call per thread; reports the wall time of an iteration and the images
// finished per second. Then what such a server keeps: the memory resident
// after a burst of calls on 6 threads at 1000 x 1000, once every call has
// returned.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Benchmarks.h"
#include "SegmentRun.h"
#include "bridge/JavaSrgSegmenter.h"

namespace bench {
namespace {

constexpr int side = 1024;

// Runs `calls` segment() calls on each of `outputs.size()` threads at once,
// each thread into its own output; rethrows the first failure.
void callsOnThreads(const Photo& photo, std::vector<std::vector<unsigned char>>& outputs,
                    int calls) {
  std::vector<std::exception_ptr> failures(outputs.size());
  std::vector<std::thread> workers;
  for (std::size_t t = 0; t < outputs.size(); ++t) {
    workers.emplace_back([&, t] {
      try {
        for (int call = 0; call < calls; ++call)
          segmentPhoto(photo, outputs[t], luvMode);
      } catch (...) {
        failures[t] = std::current_exception();
      }
    });
  }
  for (std::thread& worker : workers)
    worker.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

std::vector<std::vector<unsigned char>> outputsFor(const Photo& photo, int threads) {
  return std::vector<std::vector<unsigned char>>(static_cast<std::size_t>(threads),
                                                 std::vector<unsigned char>(photo.mask.getSize()));
}

void throughputBenchmark(benchmark::State& state, const Photo& photo, int threads) {
  using Clock = std::chrono::steady_clock;
  std::vector<std::vector<unsigned char>> outputs = outputsFor(photo, threads);
  double seconds = 0;
  try {
    for (auto _ : state) {
      const Clock::time_point start = Clock::now();
      callsOnThreads(photo, outputs, 1);
      const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
      state.SetIterationTime(elapsed);
      seconds += elapsed;
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  state.counters["images_per_s"] = threads * static_cast<double>(state.iterations()) / seconds;
}

// The process's resident memory in MB, from /proc/self/statm (Linux); 0
// where it cannot be read.
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// One burst per iteration; reports the resident memory after the last burst
// (resident_MB) and its growth over what was resident before the first
// (kept_MB). Memory the calls give back to the system shows as no growth.
void residentBenchmark(benchmark::State& state, const Photo& photo, int threads, int calls) {
  std::vector<std::vector<unsigned char>> outputs = outputsFor(photo, threads);
  const double before = residentMegabytes();
  try {
    for (auto _ : state)
      callsOnThreads(photo, outputs, calls / threads);
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  const double after = residentMegabytes();
  state.counters["resident_MB"] = after;
  state.counters["kept_MB"] = after - before;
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
  constexpr int burstThreads = 6, burstCalls = 60, burstSide = 1000;
  const std::string name =
      "resident/threads:" + std::to_string(burstThreads) + "/calls:" + std::to_string(burstCalls);
  benchmark::RegisterBenchmark(name.c_str(),
                               [&photos](benchmark::State& state) {
                                 residentBenchmark(state, photos.at(burstSide, burstSide),
                                                   burstThreads, burstCalls);
                               })
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
