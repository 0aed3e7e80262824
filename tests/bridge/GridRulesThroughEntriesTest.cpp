// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The smallest cases of boundary mode and the mask (see
// tests/engine/BoundaryAndMaskRulesTest.cpp) through the grey and markers
// entries, in their labels: k for group k, 0 unreached, -1 boundary.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bridge/SegmentGrey.h"
#include "bridge/SegmentMarkers.h"

namespace {

// Calls run(samples) with the values as 8-bit, 16-bit and float samples.
template <typename Run>
void forEachDepth(const std::vector<int>& values, Run run) {
  {
    // Each depth runs in a block of its own, so the trace ends with it and a failure names just
    // the depth at hand.
    SCOPED_TRACE("8 bits");
    run(std::vector<unsigned char>(values.begin(), values.end()));
  }
  {
    SCOPED_TRACE("16 bits");
    run(std::vector<std::uint16_t>(values.begin(), values.end()));
  }
  SCOPED_TRACE("float");
  run(std::vector<float>(values.begin(), values.end()));
}

// Three equal values with seeds at both ends leave the middle pixel tied between groups 1 and 2.
// With boundaries it becomes -1, giving 1 -1 2; without them the tie goes to group 1, giving 1 1
// 2.
TEST(GridRulesThroughEntries, BoundaryModeOnEveryGrid) {
  const std::vector<int> markers = {1, 0, 2};
  for (const bool boundaries : {true, false}) {
    const std::vector<int> want = {1, boundaries ? -1 : 1, 2};
    forEachDepth({5, 5, 5}, [&](const auto& samples) {
      GreyOptions options;
      options.boundaries = boundaries;
      for (const int connectivity : {4, 8}) {
        // The labels start at 9, which no expected result holds, so an element the entry failed to
        // write would show.
        std::vector<int> labels(3, 9);
        options.connectivity = connectivity;
        segmentGrey(samples.data(), markers.data(), labels.data(), 3, 1, options);
        EXPECT_EQ(labels, want) << connectivity << " neighbours";
      }
      // The same three elements now lie along z, one to a slice, so the growth has to cross
      // slices.
      for (const int connectivity : {6, 18, 26}) {
        std::vector<int> labels(3, 9);
        options.connectivity = connectivity;
        segmentGreyVolume(samples.data(), markers.data(), labels.data(), 1, 1, 3, options);
        EXPECT_EQ(labels, want) << connectivity << " neighbours";
      }
    });
    // This entry takes interleaved 8-bit RGB, hence nine bytes for three pixels and no run for
    // each sample depth.
    for (const int connectivity : {4, 8}) {
      const std::vector<unsigned char> rgb(9, 5);
      std::vector<int> labels(3, 9);
      MarkerOptions options;
      options.boundaries = boundaries;
      options.connectivity = connectivity;
      for (const int mode : {luvMode, rgbMode, grayMode}) {
        options.mode = mode;
        segmentMarkers(rgb.data(), markers.data(), labels.data(), 3, 1, options);
        EXPECT_EQ(labels, want) << "mode " << mode << ", " << connectivity << " neighbours";
      }
    }
  }
}

// The zeros of the mask form a wall in column 2 of the 5 x 2 grid. Group 1 fills the four pixels
// to its left and cannot cross; the wall keeps label 0. On the right all values are equal, and the
// pixel at (4, 0) goes to group 2 through (3, 0), although it also touches group 3's seed at (4,
// 1).
TEST(GridRulesThroughEntries, MaskedPixelsAreNeverQueued) {
  const unsigned char mask[10] = {1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
  const std::vector<int> markers = {0, 1, 0, 0, 0, 0, 0, 0, 2, 3};
  const std::vector<int> want = {1, 1, 0, 2, 2, 1, 1, 0, 2, 3};
  forEachDepth(std::vector<int>(10, 7), [&](const auto& samples) {
    GreyOptions options;
    options.mask = mask;
    options.connectivity = 4;
    std::vector<int> labels(10, 9);
    segmentGrey(samples.data(), markers.data(), labels.data(), 5, 2, options);
    EXPECT_EQ(labels, want);
    options.connectivity = 6;
    // A volume of a single slice has nothing above or below, so 6 neighbours come down to the 4 of
    // the image.
    segmentGreyVolume(samples.data(), markers.data(), labels.data(), 5, 2, 1, options);
    EXPECT_EQ(labels, want);
  });
  const std::vector<unsigned char> rgb(30, 7);
  MarkerOptions options;
  options.mask = mask;
  options.connectivity = 4;
  for (const int mode : {luvMode, rgbMode, grayMode}) {
    std::vector<int> labels(10, 9);
    options.mode = mode;
    segmentMarkers(rgb.data(), markers.data(), labels.data(), 5, 2, options);
    EXPECT_EQ(labels, want) << "mode " << mode;
  }
}

}  // namespace
