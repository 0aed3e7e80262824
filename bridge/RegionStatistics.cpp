// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/RegionStatistics.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "bridge/ImageSize.h"

namespace {

constexpr const char* function = "regionStatistics()";

// Sums and box of one label while the pixels are scanned.
struct Accumulator {
  std::uint64_t sum[3] = {0, 0, 0};
  int count = 0;
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Checks every label and returns the largest, 0 if no pixel is in a region.
int largestLabel(const int* labels, int pixelCount) {
  int largest = 0;
  for (int i = 0; i < pixelCount; ++i) {
    const int k = labels[i];
    if (k < -1 || k > pixelCount) {
      throw std::invalid_argument(std::string(function) + ": label " + std::to_string(k) +
                                  " at index " + std::to_string(i) + " is neither a region (1 to " +
                                  std::to_string(pixelCount) + ") nor 0 or -1");
    }
    largest = std::max(largest, k);
  }
  return largest;
}

}  // namespace

std::vector<RegionStatistics> regionStatistics(const int* labels, const unsigned char* image,
                                               int width, int height) {
  if (labels == nullptr) throw std::invalid_argument(std::string(function) + ": labels is null");
  if (image == nullptr) throw std::invalid_argument(std::string(function) + ": image is null");
  const int pixelCount = bridge::checkedPixelCount(function, width, height);
  std::vector<Accumulator> regions(static_cast<std::size_t>(largestLabel(labels, pixelCount)) + 1);

  for (int y = 0, i = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, ++i) {
      if (labels[i] <= 0) continue;
      Accumulator& region = regions[static_cast<std::size_t>(labels[i])];
      for (int c = 0; c < 3; ++c)
        region.sum[c] += image[3 * static_cast<std::size_t>(i) + c];
      if (region.count++ == 0) {
        region.minX = region.maxX = x;
        region.minY = y;
      }
      region.minX = std::min(region.minX, x);
      region.maxX = std::max(region.maxX, x);
      region.maxY = y;
    }
  }

  std::vector<RegionStatistics> result;
  for (std::size_t k = 1; k < regions.size(); ++k) {
    const Accumulator& region = regions[k];
    if (region.count == 0) continue;
    const auto mean = [&](int c) {
      return static_cast<double>(region.sum[c]) / static_cast<double>(region.count);
    };
    result.push_back({static_cast<int>(k), region.count, mean(0), mean(1), mean(2), region.minX,
                      region.minY, region.maxX, region.maxY});
  }
  return result;
}
