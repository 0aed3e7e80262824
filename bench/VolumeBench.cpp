// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Seeded region growing on synthetic 16-bit volumes of 256^3 and 512^3
// voxels, with 6-, 18- and 26-connectivity: ours, segmentGreyVolume() with
// the volume's markers, beside the same volume and seeds through VIGRA's
// seededRegionGrowing3D, scikit-image's watershed and, with 6 and 26
// neighbours where built with ITK, ITK's morphological watershed from markers. Every row reports
// the time of one call, the time per voxel and the call's peak memory per voxel, the caller's
// volume, markers and labels not included. The VIGRA rows take most of the run's time (some 50
// minutes together); --benchmark_filter=-vigra leaves them out.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Benchmarks.h"
#include "MeasuredRuns.h"
#include "VigraRegionGrowing.h"
#include "bridge/SegmentGrey.h"
#ifdef SRG_BENCH_ITK
#include "ItkWatershed.h"
#endif

namespace bench {
namespace {

void srgBenchmark(benchmark::State& state, VolumeSet& volumes, int side, int connectivity) {
  const SyntheticVolume& volume = volumes.at(side);
  std::vector<int> labels(volume.voxels());
  GreyOptions options;
  options.connectivity = connectivity;
  measureRuns(state, static_cast<double>(volume.voxels()), [&] {
    segmentGreyVolume(volume.values.data(), volume.markers.data(), labels.data(), side, side, side,
                      options);
  });
}

void vigraBenchmark(benchmark::State& state, VolumeSet& volumes, int side, int connectivity) {
  const SyntheticVolume& volume = volumes.at(side);
  std::vector<int> labels(volume.voxels());
  measureRuns(state, static_cast<double>(volume.voxels()),
              [&] { vigraRegionGrowing(volume, connectivity, labels); });
}

#ifdef SRG_BENCH_ITK
// ITK's output image is counted in its peak: it is where its labels are.
void itkBenchmark(benchmark::State& state, VolumeSet& volumes, int side, int connectivity) {
  const SyntheticVolume& volume = volumes.at(side);
  measureRuns(state, static_cast<double>(volume.voxels()), [&] {
    return itkWatershed(volume.values.data(), volume.markers.data(), side, side, side,
                        connectivity == 26);
  });
}
#endif

// The calls are made by the script in one process, then handed to the
// benchmark's iterations as their times.
void skimageBenchmark(benchmark::State& state, VolumeSet& volumes, int side, int connectivity) {
  const ScikitWatershed& peer = volumes.watershedPeer(side);
  const std::vector<ScikitWatershed::Call> calls =
      peer.run(connectivity, static_cast<int>(state.max_iterations));
  double seconds = 0, best = 0, peak = 0;
  auto call = calls.begin();
  for (auto _ : state) {
    state.SetIterationTime(call->seconds);
    seconds += call->seconds;
    best = best == 0 ? call->seconds : std::min(best, call->seconds);
    peak = std::max(peak, call->peakBytes);
    ++call;
  }
  setRunCounters(state, static_cast<double>(volumes.at(side).voxels()), seconds, best, peak);
}

// Calls per row. VIGRA's growing keeps every candidate of every region in a
// queue of separately allocated records: at 256^3 one call takes 4 to 30
// minutes and holds 130 to 670 bytes per voxel, so it runs once, and not at
// 512^3, where it would need 17 to 90 GB and hours.
struct Size {
  int side;
  int calls;
  int skimageCalls;
  bool vigra;
};

constexpr Size sizes[] = {{256, 3, 2, true}, {512, 2, 1, false}};
constexpr int connectivities[] = {6, 18, 26};

template <typename Body>
void add(const std::string& name, int iterations, Body body) {
  benchmark::RegisterBenchmark(name.c_str(), body)
      ->UseManualTime()
      ->Iterations(iterations)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerVolumeBenchmarks(VolumeSet& volumes) {
  for (const Size& size : sizes) {
    for (const int connectivity : connectivities) {
      const std::string prefix =
          "volume/" + std::to_string(size.side) + "/" + std::to_string(connectivity) + "/";
      const int side = size.side;
      add(prefix + "srg", size.calls, [&volumes, side, connectivity](benchmark::State& state) {
        srgBenchmark(state, volumes, side, connectivity);
      });
      if (size.vigra) {
        add(prefix + "vigra", 1, [&volumes, side, connectivity](benchmark::State& state) {
          vigraBenchmark(state, volumes, side, connectivity);
        });
      }
      add(prefix + "skimage", size.skimageCalls,
          [&volumes, side, connectivity](benchmark::State& state) {
            skimageBenchmark(state, volumes, side, connectivity);
          });
#ifdef SRG_BENCH_ITK
      // ITK's watershed knows the face and the full neighbourhood only.
      if (connectivity != 18) {
        add(prefix + "itk", size.calls, [&volumes, side, connectivity](benchmark::State& state) {
          itkBenchmark(state, volumes, side, connectivity);
        });
      }
#endif
    }
  }
}

}  // namespace bench
