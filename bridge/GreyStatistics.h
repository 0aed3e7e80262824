// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_GREYSTATISTICS_H
#define BRIDGE_GREYSTATISTICS_H

#include <cstddef>
#include <utility>
#include <vector>

#include "bridge/RegionScan.h"

namespace bridge {

// The statistics of grey labels, the grey entries' own and those of
// greyRegionStatistics(): a Record (GreyRegionStatistics or
// GreySampleStatistics: label, pixel count, mean, then minX, minY, minZ,
// maxX, maxY, maxZ) per region, for labels below 1 (no region) or from 1
// to `largest`. All it needs is allocated when it is made, so that a run can
// make it before it writes any output and scan afterwards without
// allocating.
template <typename Record>
class GreyStatistics {
 public:
  explicit GreyStatistics(int largest) : regions(static_cast<std::size_t>(largest) + 1) {
    found.reserve(static_cast<std::size_t>(largest));
  }

  // The statistics of every region of the labels of a width x height x depth
  // grid that holds a pixel, in label order: each(k, i) sees every pixel i
  // of region k, in index order (scanRegions), then meanOf(k, pixel count)
  // gives region k's mean. Call once.
  template <typename Label, typename Each, typename MeanOf>
  std::vector<Record> scan(const Label* labels, int width, int height, int depth, Each&& each,
                           MeanOf&& meanOf) {
    scanRegions(labels, width, height, depth, regions, each);
    forEachFoundRegion(regions, [&](int k, const RegionExtent& r) {
      found.push_back(
          {k, r.count, meanOf(k, r.count), r.minX, r.minY, r.minZ, r.maxX, r.maxY, r.maxZ});
    });
    return std::move(found);
  }

 private:
  std::vector<RegionExtent> regions;
  std::vector<Record> found;
};

}  // namespace bridge

#endif
