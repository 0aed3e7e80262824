// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// greyRegionStatistics(): the regions of the grey entries' own statistics
// for their labels, the mean of the samples beside the engine's running
// mean, the bits of means over NaN and infinite samples, and the calls it
// refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/RegionStatistics.h"
#include "bridge/SegmentGrey.h"
#include "support/FloatBits.h"
#include "tests/bridge/GreyEntryRuns.h"

namespace {

using support::bitsOf;
using support::floatOf;
using Ints = std::vector<int>;

// The bounding box of a GreySampleStatistics or a GreyRegionStatistics.
template <typename Statistics>
Ints boxOf(const Statistics& s) {
  return {s.minX, s.minY, s.minZ, s.maxX, s.maxY, s.maxZ};
}

// Region k's samples summed in double in index order, over its count.
template <typename Value>
double meanOf(const std::vector<Value>& samples, const Ints& labels, int k) {
  double sum = 0;
  int count = 0;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i] != k) continue;
    sum += static_cast<double>(samples[i]);
    ++count;
  }
  return sum / count;
}

// Grey entry results of every depth, images and volumes, with boundaries,
// masks and limits leaving pixels in no region: the same regions, counts and
// boxes as the entry's statistics, and the mean of each region's samples.
template <typename Value>
void expectTheEntrysRegions(const std::vector<Value>& samples,
                            const srgtest::RandomGreyCall& call) {
  const srgtest::GreyGrid& grid = call.grid;
  const srgtest::GreyOutput entry =
      srgtest::runGreyEntry(samples, call.markers, grid, call.options);
  const std::vector<GreySampleStatistics> got = greyRegionStatistics(
      entry.labels.data(), samples.data(), grid.width, grid.height, std::max(grid.depth, 1));
  ASSERT_EQ(got.size(), entry.statistics.size());
  for (std::size_t r = 0; r < got.size(); ++r) {
    const GreyRegionStatistics& want = entry.statistics[r];
    SCOPED_TRACE("region " + std::to_string(want.label));
    EXPECT_EQ(got[r].label, want.label);
    EXPECT_EQ(got[r].pixelCount, want.pixelCount);
    EXPECT_EQ(boxOf(got[r]), boxOf(want));
    EXPECT_EQ(bitsOf(got[r].mean), bitsOf(meanOf(samples, entry.labels, want.label)));
  }
}

TEST(GreySampleStatistics, HasTheGreyEntrysRegions) {
  std::mt19937 random(23);
  for (int round = 0; round < 60; ++round) {
    const srgtest::RandomGreyCall call(random, round % 2 == 1);
    SCOPED_TRACE("round " + std::to_string(round));
    expectTheEntrysRegions(call.bytes, call);
    expectTheEntrysRegions(call.words, call);
    expectTheEntrysRegions(call.floats, call);
  }
}

// 0 0 0 0 3 2, one seed at the left: every pixel joins region 1, whose
// samples' mean is 5 / 6, while the engine's running mean, rounded to float
// as each pixel joined, ends one float step above 5 / 6 as a float.
TEST(GreySampleStatistics, TheSamplesMeanIsNotTheEnginesRunningMean) {
  const std::vector<unsigned char> samples = {0, 0, 0, 0, 3, 2};
  const srgtest::GreyOutput entry =
      srgtest::runGreyEntry(samples, {1, 0, 0, 0, 0, 0}, {6, 1, 0}, GreyOptions());
  EXPECT_EQ(entry.labels, Ints(6, 1));
  ASSERT_EQ(entry.statistics.size(), 1u);
  EXPECT_EQ(entry.statistics[0].mean, 0x1.aaaaacp-1f);
  const std::vector<GreySampleStatistics> got =
      greyRegionStatistics(entry.labels.data(), samples.data(), 6, 1, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(bitsOf(got[0].mean), bitsOf(5.0 / 6.0));
}

// slice 0: 1 -1 0    slice 1: 0 0 3    3 x 2 x 2, 16-bit samples
//          2  2 0             2 0 0
TEST(GreySampleStatistics, VolumeByHand) {
  const Ints labels = {1, -1, 0, 2, 2, 0, 0, 0, 3, 2, 0, 0};
  const std::vector<std::uint16_t> samples = {7, 9, 11, 1000, 2000, 13, 17, 19, 8, 65535, 21, 23};
  const std::vector<GreySampleStatistics> got =
      greyRegionStatistics(labels.data(), samples.data(), 3, 2, 2);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ((Ints{got[0].label, static_cast<int>(got[0].pixelCount)}), (Ints{1, 1}));
  EXPECT_EQ(boxOf(got[0]), (Ints{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(got[0].mean, 7.0);
  EXPECT_EQ((Ints{got[1].label, static_cast<int>(got[1].pixelCount)}), (Ints{2, 3}));
  EXPECT_EQ(boxOf(got[1]), (Ints{0, 1, 0, 1, 1, 1}));
  EXPECT_EQ(got[1].mean, (1000.0 + 2000 + 65535) / 3);
  EXPECT_EQ((Ints{got[2].label, static_cast<int>(got[2].pixelCount)}), (Ints{3, 1}));
  EXPECT_EQ(boxOf(got[2]), (Ints{2, 0, 1, 2, 0, 1}));
  EXPECT_EQ(got[2].mean, 8.0);
}

// The float samples' sums in double, each NaN fixed the same on every
// platform: a sum stays at the first NaN it reaches, the NaN sample quieted
// or, for the sum of both infinities, the negative quiet NaN.
TEST(GreySampleStatistics, NotANumberMeansHaveFixedBits) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nanA = floatOf(0x7fc00001), nanB = floatOf(0xffc00123);
  const float signalling = floatOf(0xff800001);
  struct Case {
    const char* name;
    std::vector<float> samples;
    std::uint64_t mean;
  };
  const Case cases[] = {
      {"two NaNs", {1, nanA, 2, nanB}, 0x7ff8000020000000},
      {"the other first", {nanB, nanA}, 0xfff8002460000000},
      {"a signalling NaN", {signalling, 1}, 0xfff8000020000000},
      {"both infinities", {inf, 1, -inf}, 0xfff8000000000000},
      {"both infinities, then a NaN", {-inf, inf, nanA}, 0xfff8000000000000},
      {"one infinity", {3, -inf}, bitsOf(-static_cast<double>(inf))},
      {"ordinary",
       {0.1f, 0.2f, 0.3f},
       bitsOf((static_cast<double>(0.1f) + static_cast<double>(0.2f) + static_cast<double>(0.3f)) /
              3)},
  };
  for (const Case& c : cases) {
    const Ints labels(c.samples.size(), 1);
    const std::vector<GreySampleStatistics> got = greyRegionStatistics(
        labels.data(), c.samples.data(), static_cast<int>(c.samples.size()), 1, 1);
    ASSERT_EQ(got.size(), 1u) << c.name;
    EXPECT_EQ(bitsOf(got[0].mean), c.mean) << c.name << std::hex << ": " << bitsOf(got[0].mean);
  }
}

TEST(GreySampleStatistics, RefusesBadCalls) {
  const Ints labels = {1, 0, 2, -1, 1, 2};
  const std::vector<float> samples(6, 1.0f);
  struct Case {
    const char* name;
    const int* labels;
    const float* samples;
    int width, height, depth;
    Ints badLabels;
    std::string message;
  };
  const std::string bad = "greyRegionStatistics(): ";
  const Case cases[] = {
      {"null labels", nullptr, samples.data(), 3, 2, 1, {}, bad + "labels is null"},
      {"null samples", labels.data(), nullptr, 3, 2, 1, {}, bad + "samples is null"},
      {"height 0",
       labels.data(),
       samples.data(),
       3,
       0,
       1,
       {},
       bad + "height must be at least 1, got 0"},
      {"depth 0",
       labels.data(),
       samples.data(),
       3,
       2,
       0,
       {},
       bad + "depth must be at least 1, got 0"},
      {"too many",
       labels.data(),
       samples.data(),
       65536,
       4096,
       8192,
       {},
       bad + "a 65536 x 4096 x 8192 volume has more than 1099511627776 voxels"},
      {"label below -1",
       nullptr,
       samples.data(),
       3,
       1,
       2,
       {1, 0, -2, 0, 0, 0},
       bad + "label -2 at index 2 is neither a region (1 to 6) nor 0 or -1"},
      {"label above the element count",
       nullptr,
       samples.data(),
       1,
       2,
       3,
       {0, 0, 0, 0, 0, 7},
       bad + "label 7 at index 5 is neither a region (1 to 6) nor 0 or -1"},
  };
  for (const Case& c : cases) {
    const int* given = c.badLabels.empty() ? c.labels : c.badLabels.data();
    try {
      greyRegionStatistics(given, c.samples, c.width, c.height, c.depth);
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(c.message, e.what()) << c.name;
    }
  }
}

}  // namespace
