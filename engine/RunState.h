// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_RUNSTATE_H
#define ENGINE_RUNSTATE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/LabelGrid.h"
#include "engine/PixelIndices.h"
#include "engine/Region.h"
#include "img/Image.h"
#include "support/BlockMemory.h"

namespace srg {

template <typename Index>
using IndexVector = std::vector<Index>;

// The values a run grows over, read during the run only: width x rows of
// the engine's type T (an image's, or float samples of the caller's) or,
// for SRG<float>, 8- or 16-bit grey samples of the caller's.
struct RunValues {
  enum class Type { engine, bytes, words };
  const void* data;
  Type type;
  int width;
  int rows;
};

// Calls visit(values) with the run's values as a pointer of their type.
template <typename T, typename Visit>
void visitValues(const RunValues& values, Visit&& visit) {
  if constexpr (std::is_same_v<T, float>) {
    if (values.type == RunValues::Type::bytes)
      return visit(static_cast<const unsigned char*>(values.data));
    if (values.type == RunValues::Type::words)
      return visit(static_cast<const std::uint16_t*>(values.data));
  }
  visit(static_cast<const T*>(values.data));
}

// What the last run of an SRG<T> leaves for its result operations. It lives
// here and not in engine/SRG.h, so that the growing loop's headers and the
// arithmetic they fix stay inside the library.
template <typename T>
struct RunState {
  img::Image<T> image;
  // The image's width and height; a volume's slices lie one below the other,
  // `sliceHeight` rows each, `depth` of them (1 for a 2D run).
  int width = 0;
  int height = 0;
  int sliceHeight = 0;
  int depth = 1;
  std::size_t pixelCount = 0;
  // The neighbourhood grown over: 8 (engine/Neighbourhood.h), or 4, 6, 18 or
  // 26 (engine/VolumeNeighbourhood.h, with 4 as 6 on one slice).
  int connectivity = 8;
  std::optional<double> growthLimit;
  // Read at random while growing: with many regions a block of huge pages
  // (support/BlockMemory.h) spares the TLB, and cache-line alignment keeps each
  // record of 32 bytes or less in one line.
  support::BlockPtr<Region<T>> regions;
  int regionCount = 0;
  LabelGrid labels;
  // The pixels that joined a region while growing, in joining order.
  PixelIndices<support::BlockVector> grown;
  // The seeded pixels of the run, region by region, each region's in the
  // order its seeds were added: the first members of every region. Region
  // r's are entries seedStarts[r] to seedStarts[r + 1] - 1.
  PixelIndices<IndexVector> seedMembers;
  std::vector<std::size_t> seedStarts;
  bool markBoundaries = true;
  bool membersRecorded = false;
  std::unique_ptr<std::vector<std::pair<int, int>>[]> rpMap;
};

}  // namespace srg

#endif
