// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "FailingAllocation.h"
#include "bridge/SegmentMarkers.h"

namespace {

// segmentMarkers() failing at each of its allocations, with every output
// (labels, mean colours, statistics) and a progress callback in use, writes
// nothing (the sanitizer build reports
// anything it leaks); the run that then succeeds labels every pixel.
TEST(OutOfMemory, FailedSegmentMarkersLeavesTheOutputsUntouched) {
  const int width = 5, height = 3, pixelCount = width * height;
  std::vector<unsigned char> image(3 * pixelCount);
  for (std::size_t i = 0; i < image.size(); ++i)
    image[i] = static_cast<unsigned char>(i * 23);
  std::vector<int> markers(pixelCount, 0);
  markers[0] = 3;
  markers[7] = 1;
  markers[14] = 2;
  for (int mode : {luvMode, rgbMode, grayMode}) {
    std::vector<int> labels(pixelCount, 0x5a);
    std::vector<unsigned char> colours(3 * pixelCount, 0x5a);
    std::vector<RegionStatistics> statistics(1);  // stays one entry until a run succeeds
    MarkerOptions options;
    options.mode = mode;
    options.meanColours = colours.data();
    options.statistics = &statistics;
    options.progress = [](double) { return true; };
    failing_allocation::failEachAllocation(
        [&] {
          segmentMarkers(image.data(), markers.data(), labels.data(), width, height, options);
        },
        [&](long k) {
          EXPECT_EQ(labels, std::vector<int>(pixelCount, 0x5a))
              << "mode " << mode << ", allocation " << k;
          EXPECT_EQ(colours, std::vector<unsigned char>(3 * pixelCount, 0x5a))
              << "mode " << mode << ", allocation " << k;
          EXPECT_EQ(statistics.size(), 1u) << "mode " << mode << ", allocation " << k;
        });
    EXPECT_EQ(statistics.size(), 3u) << "mode " << mode;
    for (int label : labels)
      EXPECT_TRUE(label >= 1 && label <= 3) << "mode " << mode;
  }
}

}  // namespace
