// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "engine/Region.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <vector>

#include "engine/SRG.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using srg::Region;
using srgtest::grey;
using srgtest::greyRatio;
using srgtest::SameBits;

template <typename T>
class RegionTest : public ::testing::Test {};
TYPED_TEST_SUITE(RegionTest, srgtest::PixelTypes, srgtest::PixelTypeNames);

TYPED_TEST(RegionTest, StartsEmptyWithZeroMean) {
  using T = TypeParam;
  const Region<T> region;
  EXPECT_TRUE(SameBits(region.mean, T{}));
  EXPECT_EQ(region.size, 0u);
}

TYPED_TEST(RegionTest, AddKeepsARunningMean) {
  using T = TypeParam;
  Region<T> region;
  const double values[] = {1.0, 2.0, 4.0};
  const T means[] = {grey<T>(1.0), grey<T>(1.5), greyRatio<T>(7, 3)};  // 2.33333325f as float
  for (int i = 0; i < 3; ++i) {
    region.add(grey<T>(values[i]));
    EXPECT_EQ(region.size, static_cast<std::uint64_t>(i + 1));
    EXPECT_TRUE(SameBits(region.mean, means[i])) << "after " << i + 1 << " pixels";
  }
}

TYPED_TEST(RegionTest, ValueAddedTwiceIsCountedAndWeighedTwice) {
  using T = TypeParam;
  Region<T> region;
  region.add(grey<T>(2.0));
  region.add(grey<T>(2.0));
  region.add(grey<T>(8.0));
  EXPECT_EQ(region.size, 3u);
  EXPECT_TRUE(SameBits(region.mean, grey<T>(4.0)));
}

template <typename T>
Region<T> regionOf(const std::vector<T>& values) {
  Region<T> region;
  for (const T& v : values)
    region.add(v);
  return region;
}

TEST(RegionChannels, ThreeChannelMeansAreKeptPerChannel) {
  const Region<img::RGB<float>> r =
      regionOf<img::RGB<float>>({{1, 10, 100}, {2, 20, 200}, {4, 40, 400}});
  EXPECT_TRUE(SameBits(r.mean, img::RGB<float>{7.0f / 3, 70.0f / 3, 700.0f / 3}));
  const Region<img::luv> l = regionOf<img::luv>({{1, -10, 100}, {2, -20, 200}, {4, -40, 400}});
  EXPECT_TRUE(SameBits(l.mean, img::luv{7.0 / 3, -70.0 / 3, 700.0 / 3}));
}

// (size * mean + value) / (size + 1) is worked out wider than the channel and
// rounded once: in the channel's own precision these sequences end one or two
// units lower in the last place.
TEST(RegionChannels, MeanIsRoundedOnceFromWiderArithmetic) {
  EXPECT_TRUE(SameBits(regionOf<float>({0.3f, 0.6f, 0.4f}).mean,
                       0x1.bbbbbcp-2f));  // float arithmetic: 0x1.bbbbbep-2
  EXPECT_TRUE(SameBits(
      regionOf<img::RGB<float>>({{0.3f, 0.3f, 0.3f}, {0.6f, 0.6f, 0.6f}, {0.4f, 0.4f, 0.4f}}).mean,
      img::RGB<float>{0x1.bbbbbcp-2f, 0x1.bbbbbcp-2f, 0x1.bbbbbcp-2f}));
  const double want = 0x1.ddddddddddddep-2;  // double arithmetic: ...ddfp-2
  EXPECT_TRUE(SameBits(regionOf<img::luv>({{0.8, 0.8, 0.8}, {0.3, 0.3, 0.3}, {0.3, 0.3, 0.3}}).mean,
                       img::luv{want, want, want}));
}

// Regions made from seeds, read back after a run.
template <typename T>
class SeedRegionsTest : public ::testing::Test {};
TYPED_TEST_SUITE(SeedRegionsTest, srgtest::PixelTypes, srgtest::PixelTypeNames);

// Group 0 gets no seed; pixel 4 is seeded twice for group 1; pixel 8 for
// group 2 and then group 1. Every unseeded pixel has region 1's seed mean 5,
// so region 1 grows over them with its mean staying 5.0 and region 2 keeps its
// two seeds and mean 6.0.
TYPED_TEST(SeedRegionsTest, SeedsArePlacedInOrderWithRepeatsAndOverlaps) {
  using T = TypeParam;
  SRG<T> srg;
  for (int i = 0; i < 3; ++i)
    srg.addSeedGroup();
  srg.addSeed(1, 0, 0);
  srg.addSeed(1, 1, 1);
  srg.addSeed(1, 1, 1);
  srg.addSeed(2, 2, 2);
  srg.addSeed(1, 2, 2);
  srg.addSeed(2, 2, 0);
  srg.processImage(srgtest::greyImage<T>(3, 3, {1, 5, 3, 5, 5, 5, 5, 5, 9}), false);

  ASSERT_EQ(srg.getRegionCount(), 3);
  EXPECT_EQ(srg.getPixelCount(0), 0);
  EXPECT_EQ(srgtest::membersOf(srg, 1, 3), (std::vector<int>{0, 4, 4, 8, 1, 5, 7, 3, 6}));
  EXPECT_EQ(srgtest::membersOf(srg, 2, 3), (std::vector<int>{8, 2}));
  EXPECT_EQ(srgtest::labelsOf(srg), (std::vector<int>{1, 1, 2, 1, 1, 1, 1, 1, 1}));

  // Pixel 8 is in both lists; the colour image shows the later region there.
  const img::Image<T> colours = srg.getColorTesselation();
  for (int i = 0; i < 9; ++i) {
    const T want = (i == 2 || i == 8) ? grey<T>(6.0) : grey<T>(5.0);
    EXPECT_TRUE(SameBits(colours.getData()[i], want)) << "pixel " << i;
  }
}

TYPED_TEST(SeedRegionsTest, FullySeededImageShowsTheSeedMeans) {
  using T = TypeParam;
  SRG<T> srg;
  srg.addSeed(0, 0);
  srg.addSeed(1, 0);
  srg.addSeed(0, 1);
  srg.addSeedGroup();
  srg.addSeed(1, 1);
  srg.processImage(srgtest::greyImage<T>(2, 2, {1, 2, 4, 4}), true);
  EXPECT_EQ(srgtest::labelsOf(srg), (std::vector<int>{0, 0, 0, 1}));
  const img::Image<T> colours = srg.getColorTesselation();
  const T want[] = {greyRatio<T>(7, 3), greyRatio<T>(7, 3), greyRatio<T>(7, 3), grey<T>(4)};
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(SameBits(colours.getData()[i], want[i])) << "pixel " << i;
}

}  // namespace
