// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef TESTS_BRIDGE_GREYENTRYRUNS_H
#define TESTS_BRIDGE_GREYENTRYRUNS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "bridge/RegionStatistics.h"
#include "bridge/SegmentGrey.h"
#include "tests/bridge/RandomMarkers.h"

// Calls of the grey entries for their tests: one call with every output, and
// random calls of every sample depth with random controls.
namespace srgtest {

// What a label or a mean value holds where the entry wrote nothing.
constexpr int untouched = 77;

// What an entry wrote.
struct GreyOutput {
  std::vector<int> labels;
  std::vector<float> means;
  std::vector<GreyRegionStatistics> statistics;
};

// The grid of a call: depth 0 for an image.
struct GreyGrid {
  int width, height, depth;
  int count() const { return width * height * std::max(depth, 1); }
};

// segmentGrey() for an image, segmentGreyVolume() for a volume, asking for
// the mean values and the statistics.
template <typename Value>
GreyOutput runGreyEntry(const std::vector<Value>& image, const std::vector<int>& markers,
                        const GreyGrid& grid, GreyOptions options) {
  GreyOutput out{
      std::vector<int>(markers.size(), untouched), std::vector<float>(markers.size(), -1.0f), {}};
  options.meanValues = out.means.data();
  options.statistics = &out.statistics;
  if (grid.depth == 0)
    segmentGrey(image.data(), markers.data(), out.labels.data(), grid.width, grid.height, options);
  else
    segmentGreyVolume(image.data(), markers.data(), out.labels.data(), grid.width, grid.height,
                      grid.depth, options);
  return out;
}

// A random call: an image or a volume of up to 9 x 9 (x 5) elements, up to 5
// groups, any connectivity, boundaries or not, now and then a mask and a
// growth limit, and the same grid of 8-bit, 16-bit and float samples.
struct RandomGreyCall {
  GreyGrid grid{1, 1, 0};
  std::vector<int> markers;
  std::vector<unsigned char> mask;
  GreyOptions options;  // its mask, if any, points into `mask`
  std::vector<unsigned char> bytes;
  std::vector<std::uint16_t> words;
  std::vector<float> floats;

  RandomGreyCall(std::mt19937& random, bool volume) {
    grid = {1 + static_cast<int>(random() % 9), 1 + static_cast<int>(random() % 9),
            volume ? 1 + static_cast<int>(random() % 5) : 0};
    const int n = grid.count();
    markers = randomMarkers(n, 1 + static_cast<int>(random() % 5), 7, random);
    mask.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < mask.size(); ++i)
      mask[i] = markers[i] != 0 || random() % 5 != 0;
    options.boundaries = random() % 2 == 0;
    const int choices[2][4] = {{0, 4, 8, 8}, {0, 6, 18, 26}};
    options.connectivity = choices[volume][random() % 4];
    if (random() % 3 == 0) options.mask = mask.data();
    if (random() % 3 == 0) options.growthLimit = static_cast<double>(random() % 3000);
    bytes.resize(static_cast<std::size_t>(n));
    words.resize(bytes.size());
    floats.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<unsigned char>(random() % 6 * 50);
      words[i] = static_cast<std::uint16_t>(random() % 8 * 9000 + random() % 2);
      floats[i] = static_cast<float>(random() % 1000) / 7.0f;
    }
  }
  RandomGreyCall(const RandomGreyCall&) = delete;
  RandomGreyCall& operator=(const RandomGreyCall&) = delete;
};

}  // namespace srgtest

#endif
