// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The growing loop a run takes (part of engine/SRGDefinitions.h). A run
// picks one srg::Growing of
//   values     ordinary or not (8- and 16-bit samples: ordinary only)
//   grid       the 8-neighbour grid, or the volume grid (6, 18, 26, and 4 as
//              6 on one slice)
//   limit      with or without a growth limit
//   labels     8, 16 or 32 bits (engine/LabelGrid.h)
//   indices    32 or 64 bits (engine/PixelIndices.h)
// for the sample type it reads: 2 x 2 x 2 x 3 x 2 = 48 loops for an engine
// type's own values, 1 x 2 x 2 x 3 x 2 = 24 for each integer sample type;
// the source file of each engine type instantiates them (engine/SRGGrey.cpp:
// float values and 8- and 16-bit samples, 96 loops; SRGRgb.cpp and
// SRGLuv.cpp: 48 each).

#ifndef ENGINE_SRGGROWTHVARIANTS_H
#define ENGINE_SRGGROWTHVARIANTS_H

#include <cstddef>
#include <type_traits>

#include "engine/Growing.h"
#include "engine/Neighbourhood.h"
#include "engine/PixelTraits.h"
#include "engine/ProgressReport.h"
#include "engine/RunState.h"
#include "engine/SRG.h"
#include "engine/VolumeNeighbourhood.h"

namespace {

template <typename T>
bool allOrdinary(const T* values, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!srg::PixelTraits<T>::ordinary(values[i])) return false;
  }
  return true;
}

// Regions fill the queue in index order, each from its seeds in the order they
// were added; then the queue runs empty.
template <bool Ordinary, typename Grid, bool Limited, typename T, typename Sample>
void growOver(srg::RunState<T>& run, const Sample* values, srg::ProgressReport& report) {
  const srg::GridShape shape{run.width, run.sliceHeight, run.depth, run.connectivity};
  run.labels.visit([&](auto* label) {
    run.seedMembers.visit([&](const auto& seeds) {
      using Index = typename std::decay_t<decltype(seeds)>::value_type;
      srg::Growing<T, Ordinary, std::remove_pointer_t<decltype(label)>, Grid, Limited, Sample,
                   Index>
          growing(values, label, shape, run.regions.get(), run.markBoundaries,
                  run.membersRecorded ? &run.grown.template of<Index>() : nullptr,
                  run.growthLimit.value_or(0));
      for (int r = 0; r < run.regionCount; ++r) {
        for (std::size_t i = run.seedStarts[r]; i < run.seedStarts[r + 1]; ++i)
          growing.queueNeighboursOf(seeds[i], r);
      }
      growing.grow(report);
    });
  });
}

// The 8-connected 2D grid, or the volume grid (a 4-connected 2D run is one
// slice of it with 6); with or without a growth limit.
template <bool Ordinary, typename T, typename Sample>
void growRegions(srg::RunState<T>& run, const Sample* values, srg::ProgressReport& report) {
  const bool limited = run.growthLimit.has_value();
  if (run.connectivity == 8) {
    if (limited)
      growOver<Ordinary, srg::Neighbourhood, true>(run, values, report);
    else
      growOver<Ordinary, srg::Neighbourhood, false>(run, values, report);
  } else {
    if (limited)
      growOver<Ordinary, srg::VolumeNeighbourhood, true>(run, values, report);
    else
      growOver<Ordinary, srg::VolumeNeighbourhood, false>(run, values, report);
  }
}

}  // namespace

// With ordinary values only, every key is a number of at least 0, and the
// queue compares the keys' bit patterns as integers. 8- and 16-bit samples
// are ordinary floats, all of them.
template <typename T>
void SRG<T>::runAlgorithm(const srg::RunValues& values, const ProgressCallback& progress,
                          std::size_t seeded) {
  srg::RunState<T>& run = *last;
  srg::ProgressReport report(progress, run.pixelCount, seeded);
  srg::visitValues<T>(values, [&run, &report](const auto* value) {
    using Sample = std::remove_const_t<std::remove_pointer_t<decltype(value)>>;
    if constexpr (std::is_integral_v<Sample>) {
      growRegions<true>(run, value, report);
    } else if (allOrdinary(value, run.pixelCount)) {
      growRegions<true>(run, value, report);
    } else {
      growRegions<false>(run, value, report);
    }
  });
}

#endif
