// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_RUNSTATE_H
#define ENGINE_RUNSTATE_H

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/LabelGrid.h"
#include "engine/Region.h"
#include "img/BlockMemory.h"
#include "img/Image.h"

namespace srg {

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
  int pixelCount = 0;
  // The neighbourhood grown over: 8 (engine/Neighbourhood.h), or 4, 6, 18 or
  // 26 (engine/VolumeNeighbourhood.h, with 4 as 6 on one slice).
  int connectivity = 8;
  std::optional<double> growthLimit;
  std::unique_ptr<Region<T>[]> regions;
  int regionCount = 0;
  LabelGrid labels;
  // The pixels that joined a region while growing, in joining order.
  img::detail::BlockVector<std::uint32_t> grown;
  // The seeded pixels of the run, region by region, each region's in the
  // order its seeds were added: the first members of every region.
  std::vector<std::uint32_t> seedMembers;
  bool markBoundaries = true;
  bool membersRecorded = false;
  std::unique_ptr<std::vector<std::pair<int, int>>[]> rpMap;
};

}  // namespace srg

#endif
