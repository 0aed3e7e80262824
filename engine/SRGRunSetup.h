// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// SRG<T>'s life and the set-up of its runs: construction and release, the
// guard against calls from inside a run, and a run's labels, regions and
// seeds before growing starts (part of engine/SRGDefinitions.h).

#ifndef ENGINE_SRGRUNSETUP_H
#define ENGINE_SRGRUNSETUP_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Controls.h"
#include "engine/Labels.h"
#include "engine/Neighbourhood.h"
#include "engine/PixelIndices.h"
#include "engine/RunState.h"
#include "engine/SRG.h"
#include "engine/SRGSeeding.h"
#include "engine/VolumeNeighbourhood.h"
#include "support/BlockMemory.h"

namespace {

// Marks an engine as running for the lifetime of one processImage() call.
class InsideRun {
 public:
  explicit InsideRun(bool& running) : running(running) { running = true; }
  ~InsideRun() { running = false; }
  InsideRun(const InsideRun&) = delete;
  InsideRun& operator=(const InsideRun&) = delete;

 private:
  bool& running;
};

}  // namespace

template <typename T>
SRG<T>::SRG() : last(std::make_unique<srg::RunState<T>>()) {}

template <typename T>
SRG<T>::~SRG() {
  releaseRun();
}

// A call from the run's own progress callback would read or replace the
// state the run is building.
template <typename T>
void SRG<T>::refuseInsideRun(const char* operation) const {
  if (running) {
    throw std::logic_error(std::string(operation) +
                           ": called from inside the engine's own run (its progress callback); "
                           "call it after processImage() returns");
  }
}

namespace {

// The neighbourhood a run grows over: the one set, or the default of its
// kind; a 2D run with 4 neighbours grows over one slice with 6.
int resolvedConnectivity(int set, bool volume) {
  if (set == srg::defaultConnectivity)
    return volume ? srg::defaultVolumeConnectivity : srg::defaultImageConnectivity;
  return set == 4 ? 6 : set;
}

}  // namespace

// `kept` is the image the run shares until the next one (an empty image for
// samples of the caller's); the run reads `values`.
template <typename T>
void SRG<T>::run(const char* operation, const img::Image<T>& kept, const srg::RunValues& values,
                 int depth, bool volume, bool boundaries, const ProgressCallback& progress) {
  checkRun(operation, values, depth, volume);
  const InsideRun inside(running);
  releaseRun();
  srg::RunState<T>& run = *last;
  try {
    run.image = kept;
    run.markBoundaries = boundaries;
    run.membersRecorded = recordMembers;
    run.width = values.width;
    run.height = values.rows;
    run.depth = depth;
    run.sliceHeight = values.rows / depth;
    run.pixelCount = static_cast<std::size_t>(run.width) * static_cast<std::size_t>(run.height);
    run.connectivity = resolvedConnectivity(connectivity, volume);
    run.growthLimit = growthLimit;
    initPixels();
    runAlgorithm(values, progress, initRegions(values));
  } catch (...) {
    // A half-grown result would read as a finished one: leave none.
    releaseRun();
    run.image = img::Image<T>();
    run.width = run.height = run.sliceHeight = run.regionCount = 0;
    run.pixelCount = 0;
    run.depth = 1;
    throw;
  }
}

template <typename T>
void SRG<T>::releaseRun() {
  deinitPixels();
  deinitRegions();
  last->rpMap.reset();
}

// Pixels outside the mask start as `outside`, a label that is neither a
// region nor unassigned, so growing never queues them.
template <typename T>
void SRG<T>::initPixels() {
  srg::RunState<T>& run = *last;
  run.labels.allocate(run.pixelCount, seedGroup + 1);
  if (mask) {
    const unsigned char* inside = mask->getData();
    run.labels.visit([&run, inside](auto* label) {
      using LabelInt = std::remove_pointer_t<decltype(label)>;
      for (std::size_t i = 0; i < run.pixelCount; ++i)
        if (inside[i] == 0) label[i] = static_cast<LabelInt>(srg::outside);
    });
  }
  const bool wide = srg::needsWideIndices(run.pixelCount);
  run.grown.setWide(wide);
  run.seedMembers.setWide(wide);
  if (run.membersRecorded) run.grown.visit([&run](auto& grown) { grown.reserve(run.pixelCount); });
}

template <typename T>
void SRG<T>::deinitPixels() {
  last->labels.reset();
  last->grown.release();
}

namespace {

// Calls visit(grid) with the run's neighbourhood: the 8-neighbour grid, or
// the volume grid (with 4 neighbours one slice of it with 6).
template <typename T, typename Visit>
void visitGrid(const srg::RunState<T>& run, Visit&& visit) {
  if (run.connectivity == 8)
    visit(srg::Neighbourhood(run.width, run.sliceHeight));
  else
    visit(srg::VolumeNeighbourhood(run.width, run.sliceHeight, run.depth, run.connectivity));
}

// Whether the pixel at `at` has a neighbour that no seed took, in `grid`,
// indexed with 64 bits if `wide`: a seed without one queues nothing when the
// regions fill the queue.
template <typename Grid, typename LabelInt>
bool touchesUnassigned(const Grid& grid, const LabelInt* labels, std::size_t at, bool wide) {
  const int k = wide ? grid.classOfIndex(std::uint64_t{at})
                     : grid.classOfIndex(static_cast<std::uint32_t>(at));
  const auto& around = grid.offsets(k);
  for (int i = 0; i < around.count; ++i) {
    if (labels[at + static_cast<std::size_t>(static_cast<std::ptrdiff_t>(around[i]))] ==
        srg::unassigned)
      return true;
  }
  return false;
}

}  // namespace

// Places the seeds in insertion order (a pixel seeded for several groups
// keeps the label of the last) and lists them region by region, each
// region's in insertion order, by a stable counting sort on the group.
// Seeds from marks, one per pixel, need the list only to fill the queue
// when no member lists are recorded, so there it leaves out the seeds that
// queue nothing: those whose neighbours are all seeded or outside the mask,
// most of a densely seeded volume's. Returns the number of distinct seeded
// pixels. Seed marks are the caller's memory, read again here after the
// run's checks: a group they name now is checked again before it indexes
// anything, so marks written to during the run give an exception, never a
// write outside the run's own arrays.
template <typename T>
std::size_t SRG<T>::initRegions(const srg::RunValues& values) {
  const auto changed = [] {
    return std::invalid_argument(
        "SRG: the seed marks changed during the run; they must stay as they are until it "
        "returns");
  };
  srg::RunState<T>& run = *last;
  run.regionCount = seedGroup + 1;
  run.regions = support::allocateElements<srg::Region<T>>(run.regionCount);
  std::uninitialized_fill_n(run.regions.get(), run.regionCount, srg::Region<T>());
  const bool everySeedListed = seedMarks == nullptr || run.membersRecorded;
  std::size_t seeded = 0;
  // Seeds of region r, then the start of region r + 1's in the list.
  std::vector<std::size_t>& starts = run.seedStarts;
  starts.assign(static_cast<std::size_t>(run.regionCount) + 1, 0);
  const auto checked = [&](unsigned group) {
    if (group >= static_cast<unsigned>(run.regionCount)) throw changed();
    return group;
  };
  run.labels.visit([&](auto* label) {
    using LabelInt = std::remove_pointer_t<decltype(label)>;
    srg::visitValues<T>(values, [&](const auto* value) {
      forEachSeed([&](std::size_t at, unsigned group) {
        checked(group);
        seeded += label[at] == srg::unassigned;
        label[at] = static_cast<LabelInt>(group);
        run.regions[group].add(static_cast<T>(value[at]));
        if (everySeedListed) ++starts[group + 1];
      });
    });
    // Which seeds are listed, a bit each in the order of forEachSeed(), so
    // that their neighbours are looked at once.
    std::vector<bool> listed;
    if (!everySeedListed) {
      visitGrid(run, [&](const auto& grid) {
        forEachSeed([&](std::size_t at, unsigned group) {
          listed.push_back(touchesUnassigned(grid, label, at, run.seedMembers.isWide()));
          if (listed.back()) ++starts[checked(group) + 1];
        });
      });
    }
    for (std::size_t r = 1; r < starts.size(); ++r)
      starts[r] += starts[r - 1];
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    run.seedMembers.visit([&](auto& members) {
      using Index = typename std::decay_t<decltype(members)>::value_type;
      members.resize(starts[run.regionCount]);
      std::size_t seed = 0;
      forEachSeed([&](std::size_t at, unsigned group) {
        if (!everySeedListed) {
          if (seed >= listed.size()) throw changed();
          if (!listed[seed++]) return;
        }
        if (next[checked(group)] >= starts[group + 1]) throw changed();
        members[next[group]++] = static_cast<Index>(at);
      });
    });
  });
  return seeded;
}

template <typename T>
void SRG<T>::deinitRegions() {
  last->regions.reset();
  last->seedMembers.release();
  std::vector<std::size_t>().swap(last->seedStarts);
}

#endif
