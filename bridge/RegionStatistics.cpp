// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/RegionStatistics.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "bridge/ImageSize.h"
#include "bridge/MarkerStatistics.h"
#include "bridge/RegionScan.h"

// Computes the pixel count, mean colour and bounding box of each region in one pass over the
// labels. The public function passes its own name to the bridge form, which checks the buffers,
// the size and the labels before a MarkerStatistics is sized from the largest label. scan() then
// fills the tables and turns the regions that hold pixels into records.
std::vector<RegionStatistics> regionStatistics(const int* labels, const unsigned char* image,
                                               int width, int height) {
  return bridge::regionStatistics("regionStatistics()", labels, image, width, height);
}

namespace bridge {

std::vector<RegionStatistics> regionStatistics(const char* function, const int* labels,
                                               const unsigned char* image, int width, int height) {
  if (labels == nullptr) throw std::invalid_argument(std::string(function) + ": labels is null");
  if (image == nullptr) throw std::invalid_argument(std::string(function) + ": image is null");
  const int pixelCount = checkedPixelCount(function, width, height);
  return MarkerStatistics(checkedLargestLabel(function, labels, pixelCount))
      .scan(labels, image, width, height);
}

// Slot 0 stays empty so that label k indexes directly: largest 4 gives 5 extents and 15 sums, with
// region 2 at sums 6 to 8.
MarkerStatistics::MarkerStatistics(int largest)
    : sums(3 * (static_cast<std::size_t>(largest) + 1)),
      regions(static_cast<std::size_t>(largest) + 1) {
  result.reserve(static_cast<std::size_t>(largest));
}

std::vector<RegionStatistics> MarkerStatistics::scan(const int* labels, const unsigned char* image,
                                                     int width, int height) {
  scanRegions(labels, width, height, 1, regions, [&](int k, std::size_t i) {
    for (int c = 0; c < 3; ++c)
      sums[3 * static_cast<std::size_t>(k) + c] += image[3 * i + c];
  });
  forEachFoundRegion(regions, [&](int k, const RegionExtent& region) {
    const auto mean = [&](int c) {
      // The count is at least 1 here, since forEachFoundRegion() skips empty regions.
      return static_cast<double>(sums[3 * static_cast<std::size_t>(k) + c]) /
             static_cast<double>(region.count);
    };
    result.push_back({k, region.count, mean(0), mean(1), mean(2), region.minX, region.minY,
                      region.maxX, region.maxY});
  });
  // A member is not moved on return by itself, and a copy would allocate after outputs are
  // written.
  return std::move(result);
}

}  // namespace bridge
