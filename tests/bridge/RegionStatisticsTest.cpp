// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// regionStatistics(): a hand-checked label map, a segmentMarkers() result
// against a per-region count, and the calls it refuses.

#include "bridge/RegionStatistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/SegmentMarkers.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Ints = std::vector<int>;

// Means are compared exactly, with no tolerance. That holds because channel sums of byte values
// are whole numbers that a double keeps exactly, so both sides differ from the true mean only by
// the rounding of one division. Every check but the first prints the expected label, since a bare
// coordinate or count would not tell which region failed.
void expectEqual(const RegionStatistics& expected, const RegionStatistics& actual) {
  EXPECT_EQ(expected.label, actual.label);
  EXPECT_EQ(expected.pixelCount, actual.pixelCount) << "label " << expected.label;
  EXPECT_EQ(expected.meanRed, actual.meanRed) << "label " << expected.label;
  EXPECT_EQ(expected.meanGreen, actual.meanGreen) << "label " << expected.label;
  EXPECT_EQ(expected.meanBlue, actual.meanBlue) << "label " << expected.label;
  EXPECT_EQ(expected.minX, actual.minX) << "label " << expected.label;
  EXPECT_EQ(expected.minY, actual.minY) << "label " << expected.label;
  EXPECT_EQ(expected.maxX, actual.maxX) << "label " << expected.label;
  EXPECT_EQ(expected.maxY, actual.maxY) << "label " << expected.label;
}

// 4 x 3: region 1 on the left, region 3 an L on the right, a boundary pixel
// and an unreached one, no pixel of label 2 (so it is left out).
TEST(RegionStatistics, HandExample) {
  // Row by row, so index i is pixel (i % 4, i / 4). Index 2 holds -1 and index 5 holds 0; neither
  // may enter a count, a mean or a box.
  const Ints labels = {1, 1, -1, 3,  //
                       1, 0, 3,  3,  //
                       1, 1, 1,  3};
  // Pixel i is (10 * i, 255 - 10 * i, 7), at most 110 in red, so nothing wraps. Red and green of a
  // pixel add up to 255, which lets the green sum follow from the red one, and the constant blue
  // must come back as exactly 7.
  Bytes image;
  for (int i = 0; i < 12; ++i) {
    const auto v = static_cast<unsigned char>(10 * i);
    image.insert(image.end(), {v, static_cast<unsigned char>(255 - v), 7});
  }
  const std::vector<RegionStatistics> regions = regionStatistics(labels.data(), image.data(), 4, 3);
  // An assertion that ends the test, because regions[0] and regions[1] are read next.
  ASSERT_EQ(2u, regions.size());
  // Region 1: pixels 0, 1, 4, 8, 9, 10; red 10 * (0 + 1 + 4 + 8 + 9 + 10) / 6,
  // green 6 * 255 minus that sum, over 6.
  expectEqual({1, 6, 320.0 / 6, 1210.0 / 6, 7, 0, 0, 2, 2}, regions[0]);
  // Region 3: pixels 3, 6, 7, 11.
  expectEqual({3, 4, 270.0 / 4, 750.0 / 4, 7, 2, 0, 3, 2}, regions[1]);
}

TEST(RegionStatistics, NoRegionGivesNothing) {
  // Just the two values that belong to no region: the call has to return an empty vector for them,
  // not throw.
  const Ints labels = {0, 0, -1, 0};
  const Bytes image(12, 1);
  EXPECT_TRUE(regionStatistics(labels.data(), image.data(), 2, 2).empty());
}

// Each region of a real run against a scan for that label alone.
TEST(RegionStatistics, MatchesAScanPerRegion) {
  const int width = 53, height = 37, n = width * height;
  std::mt19937 random(7);
  // seed is 0 for one pixel in 61, which gives about 32 markers among the 1961 pixels. The
  // distributions may map the generator's numbers differently in another standard library; the
  // test allows for that by deriving its expectation from the labels it actually got.
  std::uniform_int_distribution<int> byte(0, 255), seed(0, 60), group(1, 9);
  Bytes image(3 * n);
  for (unsigned char& b : image)
    b = static_cast<unsigned char>(byte(random));
  Ints markers(n), labels(n);
  for (int& m : markers)
    m = seed(random) == 0 ? group(random) : 0;
  MarkerOptions options;
  // Lets the run leave pixels that belong to no region, so the comparison also covers skipping
  // them.
  options.boundaries = true;
  segmentMarkers(image.data(), markers.data(), labels.data(), width, height, options);

  const std::vector<RegionStatistics> regions =
      regionStatistics(labels.data(), image.data(), width, height);
  // Walks the result in step with k and moves on only for labels that own pixels. This demands
  // ascending labels and no entry for an absent one.
  std::size_t next = 0;
  for (int k = 1; k <= 9; ++k) {
    // The box starts inside out, minimum at width and height and maximum at -1, so the first pixel
    // found replaces all four values.
    RegionStatistics expected{k, 0, 0, 0, 0, width, height, -1, -1};
    double sum[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
      if (labels[i] != k) continue;
      ++expected.pixelCount;
      for (int c = 0; c < 3; ++c)
        sum[c] += image[3 * i + c];
      expected.minX = std::min(expected.minX, i % width);
      expected.maxX = std::max(expected.maxX, i % width);
      expected.minY = std::min(expected.minY, i / width);
      expected.maxY = std::max(expected.maxY, i / width);
    }
    if (expected.pixelCount == 0) continue;
    expected.meanRed = sum[0] / expected.pixelCount;
    expected.meanGreen = sum[1] / expected.pixelCount;
    expected.meanBlue = sum[2] / expected.pixelCount;
    ASSERT_LT(next, regions.size());
    expectEqual(expected, regions[next++]);
  }
  // Catches surplus entries at the end, which the loop would never look at.
  EXPECT_EQ(next, regions.size());
}

TEST(RegionStatistics, RefusesBadCalls) {
  const Ints labels = {1, 0, 2, -1, 1, 2};
  const Bytes image(18, 3);
  // A non-empty badLabels takes the place of the labels pointer; the two label rows therefore
  // leave that pointer null.
  struct Case {
    const char* name;
    const int* labels;
    const unsigned char* image;
    int width, height;
    Ints badLabels;
    std::string message;
  };
  // 40000 x 20000 is 800 million pixels, which fits an int, but three bytes each make 2400000000,
  // above 2147483647. The buffers hold only six pixels, so the size must be refused before any
  // pixel is read. In the last row the bad label sits at the final index, so a check that stops
  // early would miss it.
  const Case cases[] = {
      {"null labels", nullptr, image.data(), 3, 2, {}, "regionStatistics(): labels is null"},
      {"null image", labels.data(), nullptr, 3, 2, {}, "regionStatistics(): image is null"},
      {"width 0",
       labels.data(),
       image.data(),
       0,
       2,
       {},
       "regionStatistics(): width must be at least 1, got 0"},
      {"too large",
       labels.data(),
       image.data(),
       40000,
       20000,
       {},
       "regionStatistics(): a 40000 x 20000 image needs 2400000000 bytes, more than 2147483647"},
      {"label below -1",
       nullptr,
       image.data(),
       3,
       2,
       {1, 0, -2, 0, 0, 0},
       "regionStatistics(): label -2 at index 2 is neither a region (1 to 6) nor 0 or -1"},
      {"label above the pixel count",
       nullptr,
       image.data(),
       3,
       2,
       {0, 0, 0, 0, 0, 7},
       "regionStatistics(): label 7 at index 5 is neither a region (1 to 6) nor 0 or -1"},
  };
  for (const Case& c : cases) {
    const int* given = c.badLabels.empty() ? c.labels : c.badLabels.data();
    try {
      regionStatistics(given, c.image, c.width, c.height);
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const std::invalid_argument& e) {
      // message is a std::string, so this compares the text and not the pointers.
      EXPECT_EQ(c.message, e.what()) << c.name;
    }
  }
}

}  // namespace
