// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Volumes seeded as users seed them (bench/DenseVolume.h): a thresholded
// background and one small cube per local extremum, a third to three
// quarters of the voxels seeded. segmentGreyVolume() with 6 and 26
// neighbours beside ITK's morphological watershed from the same markers
// (where ITK was found when building), on synthetic cell stacks of 64^3 to
// 512^3 voxels with Poisson noise and, where ITK can read it, the T1 MRI of
// Debian's insighttoolkit5-examples. Rows: volume/cells/SIDE/CONNECTIVITY/
// {srg,itk} and volume/t1/CONNECTIVITY/{srg,itk}, with the counters of the
// other volume rows and the seeded share and the group count; and, for the
// memory of dense seeds, volume/half/SIDE/GROUPS/CONNECTIVITY/{srg,itk}: the
// 256^3 cell stack with half of its voxels seeded in blocks of 2, 1,000 or
// 32,768 groups.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Benchmarks.h"
#include "DenseVolumeSet.h"
#include "MeasuredRuns.h"
#include "bridge/SegmentGrey.h"
#ifdef SRG_BENCH_ITK
#include "ItkWatershed.h"
#endif

namespace bench {
namespace {

void setVolumeCounters(benchmark::State& state, const DenseVolume& volume) {
  state.counters["seeded"] = volume.seededFraction();
  state.counters["groups"] = volume.groups;
}

void srgBenchmark(benchmark::State& state, const DenseVolume& volume, int connectivity) {
  std::vector<int> labels(volume.voxels());
  GreyOptions options;
  options.connectivity = connectivity;
  measureRuns(state, static_cast<double>(volume.voxels()), [&] {
    segmentGreyVolume(volume.values.data(), volume.markers.data(), labels.data(), volume.width,
                      volume.height, volume.depth, options);
  });
  setVolumeCounters(state, volume);
}

#ifdef SRG_BENCH_ITK
// ITK's output image is counted in its peak: it is where its labels are.
void itkBenchmark(benchmark::State& state, const DenseVolume& volume, int connectivity) {
  measureRuns(state, static_cast<double>(volume.voxels()), [&] {
    return itkWatershed(volume.values.data(), volume.markers.data(), volume.width, volume.height,
                        volume.depth, connectivity == 26);
  });
  setVolumeCounters(state, volume);
}
#endif

struct Size {
  int side;
  int calls;
};

constexpr Size sizes[] = {{64, 9}, {128, 5}, {256, 3}, {512, 2}};
constexpr int connectivities[] = {6, 26};

// Registers the rows `prefix`srg (and `prefix`itk) of the volume `volumeOf`
// makes, or, where it makes none, a row that says so.
template <typename VolumeOf>
void addRows(const std::string& prefix, int calls, int connectivity, VolumeOf volumeOf) {
  const auto add = [calls](const std::string& name, auto body) {
    benchmark::RegisterBenchmark(name.c_str(), body)
        ->UseManualTime()
        ->Iterations(calls)
        ->Unit(benchmark::kMillisecond);
  };
  const auto withVolume = [volumeOf, connectivity](auto run) {
    return [volumeOf, connectivity, run](benchmark::State& state) {
      const DenseVolume* volume = volumeOf();
      if (volume == nullptr) {
        state.SkipWithError("the volume's file was not found");
        return;
      }
      run(state, *volume, connectivity);
    };
  };
  add(prefix + "srg", withVolume(srgBenchmark));
#ifdef SRG_BENCH_ITK
  add(prefix + "itk", withVolume(itkBenchmark));
#endif
}

}  // namespace

void registerDenseVolumeBenchmarks(DenseVolumeSet& volumes) {
  for (const Size& size : sizes) {
    for (const int connectivity : connectivities) {
      const int side = size.side;
      addRows("volume/cells/" + std::to_string(side) + "/" + std::to_string(connectivity) + "/",
              size.calls, connectivity, [&volumes, side] { return volumes.cells(side); });
    }
  }
  for (const int groups : {2, 1000, 32768}) {
    for (const int connectivity : connectivities) {
      addRows(
          "volume/half/256/" + std::to_string(groups) + "/" + std::to_string(connectivity) + "/", 3,
          connectivity, [&volumes, groups] { return volumes.halfSeeded(256, groups); });
    }
  }
#ifdef SRG_BENCH_ITK
  for (const int connectivity : connectivities)
    addRows("volume/t1/" + std::to_string(connectivity) + "/", 9, connectivity,
            [&volumes] { return volumes.mri(); });
#endif
}

}  // namespace bench
