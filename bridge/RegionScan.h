// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_REGIONSCAN_H
#define BRIDGE_REGIONSCAN_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bridge {

// The pixel count and inclusive bounding box of one region.
struct RegionExtent {
  std::int64_t count = 0;
  int minX = 0, minY = 0, minZ = 0, maxX = 0, maxY = 0, maxZ = 0;

  void add(int x, int y, int z) {
    if (count++ == 0) {
      minX = maxX = x;
      minY = maxY = y;
      minZ = maxZ = z;
      return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
    minZ = std::min(minZ, z);
    maxZ = std::max(maxZ, z);
  }
};

// Adds to regions[k] every pixel of region k >= 1 of the labels of a width x
// height x depth grid, element (x, y, z) at index (z * height + y) * width +
// x; labels below 1 belong to no region, and every other one must index
// `regions` (a label that no longer does, the caller's labels having been
// written to since they were checked, is passed over rather than followed
// outside `regions`). Calls each(k, i) for every pixel i of region k, in
// index order. Allocates nothing.
template <typename Label, typename Each>
void scanRegions(const Label* labels, int width, int height, int depth,
                 std::vector<RegionExtent>& regions, Each&& each) {
  std::size_t i = 0;
  for (int z = 0; z < depth; ++z) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x, ++i) {
        const int k = labels[i];
        if (k <= 0 || static_cast<std::size_t>(k) >= regions.size()) continue;
        regions[static_cast<std::size_t>(k)].add(x, y, z);
        each(k, i);
      }
    }
  }
}

// Checks labels of a grid of `elementCount` elements, each -1 (boundary), 0
// (unreached) or a region from 1 to elementCount, and returns the largest, 0
// if no element is in a region. The message of a bad one starts with
// `function` and names its index and value.
int checkedLargestLabel(const char* function, const int* labels, std::size_t elementCount);

// Calls record(k, regions[k]) for every region k >= 1 of `regions` that
// holds a pixel, in label order.
template <typename Record>
void forEachFoundRegion(const std::vector<RegionExtent>& regions, Record&& record) {
  for (std::size_t k = 1; k < regions.size(); ++k) {
    if (regions[k].count > 0) record(static_cast<int>(k), regions[k]);
  }
}

}  // namespace bridge

#endif
