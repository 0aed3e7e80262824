// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// How the number of seed groups weighs on the engine: processImage in
// nearest-value mode on the photo as L*u*v*, with 1, 2, 100, 10,000 and 100,000
// groups of one seed pixel each, spread over the picture on a lattice.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "Benchmarks.h"
#include "EngineImage.h"
#include "MeasuredRuns.h"
#include "engine/SRG.h"
#include "img/luv.h"

namespace bench {
namespace {

// Group i's seed sits in cell i of a lattice of ceil(sqrt(groups)) columns
// and as many rows as needed, at the cell's centre: 1 group at the middle, 2
// at a quarter and three quarters of the width on the middle row.
void addLatticeSeeds(SRG<img::luv>& srg, int groups, int width, int height) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(groups))));
  const int rows = (groups + columns - 1) / columns;
  for (int i = 0; i < groups; ++i) {
    const auto group = static_cast<unsigned>(srg.addSeedGroup());
    const long long column = i % columns, row = i / columns;
    srg.addSeed(group, static_cast<unsigned>((2 * column + 1) * width / (2 * columns)),
                static_cast<unsigned>((2 * row + 1) * height / (2 * rows)));
  }
}

void seedGroupBenchmark(benchmark::State& state, const Photo& photo, int groups) {
  const img::Image<img::luv> image = toEngineImage<img::luv>(photo.rgb);
  const int width = image.getWidth(), height = image.getHeight();
  // Measured like processImage/...: the segmenter, its seeds and the run.
  measureRuns(state, static_cast<double>(width) * height, [&] {
    auto srg = std::make_unique<SRG<img::luv>>();
    addLatticeSeeds(*srg, groups, width, height);
    srg->processImage(image, false);
    return srg;
  });
}

constexpr int groupCounts[] = {1, 2, 100, 10000, 100000};

}  // namespace

void registerSeedGroupBenchmarks(PhotoSet& photos) {
  for (const int groups : groupCounts) {
    const std::string name = "seedGroups/" + std::to_string(groups);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [&photos, groups](benchmark::State& state) {
                                   seedGroupBenchmark(state, photos.native(), groups);
                                 })
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace bench
