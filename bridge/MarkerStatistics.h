// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_MARKERSTATISTICS_H
#define BRIDGE_MARKERSTATISTICS_H

#include <cstdint>
#include <vector>

#include "bridge/RegionScan.h"
#include "bridge/RegionStatistics.h"

namespace bridge {

// regionStatistics() with messages that start with `function`, for callers
// that name themselves (the JNI method behind Java's RegionStatistics.of).
std::vector<RegionStatistics> regionStatistics(const char* function, const int* labels,
                                               const unsigned char* image, int width, int height);

// The statistics of labels already known to be below 1 (no region) or a
// region from 1 to `largest`, as the labels of a markers run are. All it
// needs is allocated when it is made, so that a run can make it before it
// writes any output and scan afterwards without allocating.
class MarkerStatistics {
 public:
  explicit MarkerStatistics(int largest);

  // regionStatistics() of the labels and the packed RGB image of width x
  // height pixels; call once.
  std::vector<RegionStatistics> scan(const int* labels, const unsigned char* image, int width,
                                     int height);

 private:
  std::vector<std::uint64_t> sums;
  std::vector<RegionExtent> regions;
  std::vector<RegionStatistics> result;
};

}  // namespace bridge

#endif
