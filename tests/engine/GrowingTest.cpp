// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/PixelTraits.h"
#include "engine/SRG.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using srgtest::grey;
using srgtest::greyImage;
using srgtest::greyRatio;
using srgtest::labelsOf;
using srgtest::membersOf;
using srgtest::SameBits;

struct SeedAt {
  unsigned x, y, group;
};

template <typename T>
class GrowingTest : public ::testing::Test {};
TYPED_TEST_SUITE(GrowingTest, srgtest::PixelTypes, srgtest::PixelTypeNames);

const char* modeName(bool markBoundaries) {
  return markBoundaries ? "boundary mode" : "nearest-value mode";
}

// 10 12 50     seeds: pixel 0 (group 0), pixel 2 (group 1)
// 11 40 52
// Pops 3, 1, 5, 4. Pixel 4 is keyed against region 0 but in nearest-value
// mode joins region 1 through pixel 2.
TYPED_TEST(GrowingTest, ThreeByTwoInBothModes) {
  using T = TypeParam;
  const T none{};
  struct Case {
    bool markBoundaries;
    std::vector<int> labels;
    std::vector<int> members0, members1;
    std::vector<T> colours;
  };
  const T m0 = grey<T>(11), m1 = greyRatio<T>(142, 3);
  const T b0 = grey<T>(10.5), b1 = grey<T>(51);
  const Case cases[] = {
      {false, {0, 0, 1, 0, 1, 1}, {0, 3, 1}, {2, 5, 4}, {m0, m0, m1, m0, m1, m1}},
      {true, {0, -2, 1, 0, -2, 1}, {0, 3}, {2, 5}, {b0, none, b1, b0, none, b1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(modeName(c.markBoundaries));
    SRG<T> srg;
    srg.addSeedGroup();
    srg.addSeedGroup();
    srg.addSeed(0, 0, 0);
    srg.addSeed(1, 2, 0);
    srg.processImage(greyImage<T>(3, 2, {10, 12, 50, 11, 40, 52}), c.markBoundaries);
    EXPECT_EQ(labelsOf(srg), c.labels);
    EXPECT_EQ(membersOf(srg, 0, 3), c.members0);
    EXPECT_EQ(membersOf(srg, 1, 3), c.members1);
    const img::Image<T> colours = srg.getColorTesselation();
    for (int i = 0; i < 6; ++i)
      EXPECT_TRUE(SameBits(colours.getData()[i], c.colours[i])) << "pixel " << i;
  }
}

// All nine pixels equal, seed at the centre: the eight neighbours tie and
// leave the heap as 0, 2, 7, 6, 8, 5, 1, 3.
TYPED_TEST(GrowingTest, PlateauGrowsInHeapOrder) {
  using T = TypeParam;
  for (bool mark : {false, true}) {
    SCOPED_TRACE(modeName(mark));
    SRG<T> srg;
    srg.addSeed(1, 1);
    srg.processImage(greyImage<T>(3, 3, std::vector<double>(9, 5.0)), mark);
    EXPECT_EQ(membersOf(srg, 0, 3), (std::vector<int>{4, 0, 2, 7, 6, 8, 5, 1, 3}));
    EXPECT_EQ(labelsOf(srg), std::vector<int>(9, 0));
  }
}

// Seeds of two groups on the bottom row of a 2 x 3 image: both middle pixels
// touch both and become boundary pixels, which queue nothing, so the top row
// is never reached, whatever the values.
TYPED_TEST(GrowingTest, BoundaryPixelsWallOffTheRest) {
  const std::vector<double> valueSets[] = {
      {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0}, {9, 1, 4, 4, 4, 100}, {-3, 7, 2.5, 0.5, 8, -1}};
  for (const auto& values : valueSets) {
    SRG<TypeParam> srg;
    srg.addSeedGroup();
    srg.addSeedGroup();
    srg.addSeed(0, 0, 2);
    srg.addSeed(1, 1, 2);
    srg.processImage(greyImage<TypeParam>(2, 3, values), true);
    EXPECT_EQ(labelsOf(srg), (std::vector<int>{-1, -1, -2, -2, 0, 1}));
    EXPECT_EQ(srg.getPixelCount(0), 1);
    EXPECT_EQ(srg.getPixelCount(1), 1);
  }
}

TYPED_TEST(GrowingTest, WithoutSeedsNothingGrows) {
  using T = TypeParam;
  for (int groups : {0, 2}) {
    for (bool mark : {false, true}) {
      SCOPED_TRACE(std::to_string(groups) + " groups, " + modeName(mark));
      SRG<T> srg;
      for (int i = 0; i < groups; ++i)
        srg.addSeedGroup();
      srg.processImage(greyImage<T>(3, 2, {1, 2, 3, 4, 5, 6}), mark);
      EXPECT_EQ(labelsOf(srg), std::vector<int>(6, -1));
      ASSERT_EQ(srg.getRegionCount(), groups);
      for (int r = 0; r < groups; ++r)
        EXPECT_EQ(srg.getPixelCount(r), 0);
      const img::Image<T> colours = srg.getColorTesselation();
      for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(SameBits(colours.getData()[i], T{})) << "pixel " << i;
    }
  }
}

// A taken pixel with labelled neighbours of two regions at the same value
// distance joins the one earlier in its neighbour list. Pixel 4 (value 10)
// is taken first, between the two seeds, of values 8 and 12.
TYPED_TEST(GrowingTest, NearestValueTieGoesToTheEarlierNeighbour) {
  struct Case {
    const char* what;
    int width, height;
    std::vector<double> values;
    std::vector<SeedAt> seeds;
    int wantLabelOf4;
  };
  const Case cases[] = {
      // Bottom edge lists W (3) before N (1).
      {"bottom edge", 3, 2, {100, 12, 100, 8, 10, 100}, {{1, 0, 0}, {0, 1, 1}}, 1},
      // Inner pixel lists N (1) before W (3).
      {"inner", 3, 3, {100, 12, 100, 8, 10, 100, 100, 100, 100}, {{0, 1, 0}, {1, 0, 1}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SRG<TypeParam> srg;
    srg.addSeedGroup();
    srg.addSeedGroup();
    for (const SeedAt& s : c.seeds)
      srg.addSeed(s.group, s.x, s.y);
    srg.processImage(greyImage<TypeParam>(c.width, c.height, c.values), false);
    EXPECT_EQ(labelsOf(srg)[4], c.wantLabelOf4);
  }
}

// The nearest neighbour is decided by the distances in long double, also
// where they differ by less than doubles tell apart (or below the smallest
// double). Pixel 4 of a 3 x 3 image is taken first, with N (pixel 1, group 0)
// and W (pixel 3, group 1) around it; N comes first in its neighbour list.
TEST(GrowingNearestValue, DistancesDoublesCannotTellApart) {
  struct Case {
    const char* what;
    double centre, north, west;
    int wantLabelOf4;
  };
  const double above1 = 1 + 0x1p-52;
  const Case cases[] = {
      // Both differences round to 1 + 2^-52 in double; W's is the smaller.
      {"west nearer by 2^-59", 0x1p-60, -above1, above1, 1},
      {"north nearer by 2^-59", 0x1p-60, above1, -above1, 0},
      // Both squares round to 0 in double.
      {"west nearer below the doubles", 0, 0x1p-540, 0x1p-560, 1},
      {"north nearer below the doubles", 0, 0x1p-560, 0x1p-540, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SRG<img::luv> srg;
    srg.addSeedGroup();
    srg.addSeedGroup();
    srg.addSeed(0, 1, 0);
    srg.addSeed(1, 0, 1);
    srg.processImage(
        greyImage<img::luv>(3, 3, {100, c.north, 100, c.west, c.centre, 100, 100, 100, 100}),
        false);
    EXPECT_EQ(labelsOf(srg)[4], c.wantLabelOf4);
  }
}

//  9  7  3    seed: pixel 2
//  2  9  1
// Pixel 5 joins (mean 2), then pixel 1 (mean 11/3), which queues pixels 0 and
// 3 against 11/3: keys 16/3 and 5/3, below pixel 4's key 6 from the seed.
// Keyed against the mean before the join (2), pixel 0 would leave after
// pixel 4; keyed against pixel 1's own value (7), before pixel 3.
TYPED_TEST(GrowingTest, NewKeysUseTheMeanAfterTheJoin) {
  for (bool mark : {false, true}) {
    SCOPED_TRACE(modeName(mark));
    SRG<TypeParam> srg;
    srg.addSeed(2, 0);
    srg.processImage(greyImage<TypeParam>(3, 2, {9, 7, 3, 2, 9, 1}), mark);
    EXPECT_EQ(membersOf(srg, 0, 3), (std::vector<int>{2, 5, 1, 3, 0, 4}));
  }
}

// Keys are kept as doubles. Seed 2^-30 in the middle of a row: pixel 0 (-1)
// is queued first with key 1 + 2^-30 (3 times its square for three channels),
// pixel 2 (1) second with 1 - 2^-30 (likewise). Both keys round to the same
// float, where the heap would hand out pixel 0 first.
TYPED_TEST(GrowingTest, KeysKeepDoublePrecision) {
  using T = TypeParam;
  SRG<T> srg;
  srg.addSeed(1, 0);
  srg.processImage(greyImage<T>(3, 1, {-1, 0x1p-30, 1}), false);
  EXPECT_EQ(membersOf(srg, 0, 3), (std::vector<int>{1, 2, 0}));
}

//  3  6      seeds: pixel 3 (group 0), pixel 4 (group 1)
//  0  8
//  3  7
// Pixel 2 touches both seeds and is keyed against region 0 (key 8), so it
// waits until pixel 0 has joined region 0; then pixel 0 (3) and pixel 4 (3)
// tie for it and pixel 0 comes first. Keyed against region 1 (key 3) it
// would be taken early and join region 1.
TYPED_TEST(GrowingTest, PixelReachedByTwoRegionsIsKeyedByTheLowerIndex) {
  SRG<TypeParam> srg;
  srg.addSeedGroup();
  srg.addSeedGroup();
  srg.addSeed(0, 1, 1);
  srg.addSeed(1, 0, 2);
  srg.processImage(greyImage<TypeParam>(2, 3, {3, 6, 0, 8, 3, 7}), false);
  EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(membersOf(srg, 0, 2), (std::vector<int>{3, 5, 1, 0, 2}));
}

// A column or row one pixel thick, and a single pixel, grow like any image.
TYPED_TEST(GrowingTest, OnePixelThickImagesSegment) {
  using T = TypeParam;
  const std::vector<double> values = {0, 1, 5, 8, 9};
  for (bool column : {true, false}) {
    for (bool mark : {false, true}) {
      SCOPED_TRACE(std::string(column ? "column, " : "row, ") + modeName(mark));
      SRG<T> srg;
      srg.addSeedGroup();
      srg.addSeedGroup();
      srg.addSeed(0, 0, 0);
      srg.addSeed(1, column ? 0 : 4, column ? 4 : 0);
      srg.processImage(greyImage<T>(column ? 1 : 5, column ? 5 : 1, values), mark);
      EXPECT_EQ(labelsOf(srg),
                mark ? (std::vector<int>{0, 0, -2, 1, 1}) : (std::vector<int>{0, 0, 1, 1, 1}));
      EXPECT_EQ(membersOf(srg, 1, column ? 1 : 5),
                mark ? (std::vector<int>{4, 3}) : (std::vector<int>{4, 3, 2}));
    }
  }
  SRG<T> single;
  single.processImage(greyImage<T>(1, 1, {3}), false);
  EXPECT_EQ(labelsOf(single), (std::vector<int>{-1}));
  single.addSeed(0, 0);
  single.processImage(greyImage<T>(1, 1, {3}), false);
  EXPECT_EQ(labelsOf(single), (std::vector<int>{0}));
  EXPECT_TRUE(SameBits(single.getColorTesselation().getData()[0], grey<T>(3)));
}

// Three-channel distances are sums of squared channel differences, compared
// unrounded. Pixel 1 of a 3 x 1 row, value 0, between seed pixel 0 (group 0)
// and seed pixel 2 (group 1).
template <typename T>
void expectMiddleJoins(const T& left, const T& right, int want, const char* what) {
  SCOPED_TRACE(what);
  SRG<T> srg;
  srg.addSeedGroup();
  srg.addSeedGroup();
  srg.addSeed(0, 0, 0);
  srg.addSeed(1, 2, 0);
  img::Image<T> image(3, 1);
  image.getWritableData()[0] = left;
  image.getWritableData()[1] = T{};
  image.getWritableData()[2] = right;
  srg.processImage(image, false);
  EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, want, 1}));
}

template <typename T, typename C>
void expectThreeChannelDistance() {
  const C tiny = static_cast<C>(0x1p-27);
  // 9 against 8: squares, not absolute differences (3 against 4).
  expectMiddleJoins<T>({3, 0, 0}, {2, 2, 0}, 1, "sum of squares");
  // 1 + 2^-54 against 1: equal once rounded to double, yet not a tie.
  expectMiddleJoins<T>({1, tiny, 0}, {1, 0, 0}, 1, "unrounded");
  expectMiddleJoins<T>({0, 1, 0}, {0, 0, 1}, 0, "exact tie");
}

TEST(GrowingDistance, ThreeChannelTypes) {
  expectThreeChannelDistance<img::RGB<float>, float>();
  expectThreeChannelDistance<img::luv, double>();
}

TEST(GrowingDistance, TraitsDistances) {
  using srg::Wide;
  EXPECT_EQ(srg::PixelTraits<float>::distance(2.5f, -1.0f), Wide{3.5});
  EXPECT_EQ(srg::PixelTraits<float>::distance(-1.0f, 2.5f), Wide{3.5});
  // The difference of these floats is not a float.
  EXPECT_EQ(srg::PixelTraits<float>::distance(1.0f, 0x1p-30f), Wide{1} - Wide{0x1p-30});
  EXPECT_EQ(srg::PixelTraits<img::RGB<float>>::distance({1, 2, 3}, {4, 0, 3.5f}), Wide{13.25});
  EXPECT_EQ(srg::PixelTraits<img::luv>::distance({1, 2, 3}, {-1, 2, 0}), Wide{13});
  EXPECT_GT(srg::PixelTraits<img::luv>::distance({1, 0x1p-27, 0}, {}), Wide{1});
  EXPECT_GT(srg::PixelTraits<img::RGB<float>>::distance({1, 0x1p-27f, 0}, {}), Wide{1});
}

// Random images and seeds. What any run must leave:
//  - a region's members are its seed plus pixels each next to an earlier
//    member, so every region is 8-connected;
//  - nearest-value mode: every pixel ends in one of the regions;
//  - boundary mode: -1 only where no neighbour is a member; -2 only next to
//    members of both regions; the mask is 1 exactly on -2;
//  - with one region, both modes give the same member list, all pixels.
struct Checker {
  int width, height;
  std::vector<int> labels;

  bool adjacent(int a, int b) const {
    return a != b && std::abs(a % width - b % width) <= 1 && std::abs(a / width - b / width) <= 1;
  }
  std::set<int> neighbourLabels(int i) const {
    std::set<int> out;
    for (int k = 0; k < width * height; ++k)
      if (adjacent(i, k) && labels[k] >= 0) out.insert(labels[k]);
    return out;
  }
  void expectGrownFromSeed(const std::vector<int>& members, int region) const {
    for (std::size_t j = 1; j < members.size(); ++j) {
      bool touches = false;
      for (std::size_t e = 0; e < j && !touches; ++e)
        touches = adjacent(members[j], members[e]);
      EXPECT_TRUE(touches) << "region " << region << " member " << j;
      EXPECT_EQ(labels[members[j]], region);
    }
  }
};

TYPED_TEST(GrowingTest, RandomRunsLeaveConsistentResults) {
  using T = TypeParam;
  std::mt19937 random(20240611);
  for (int round = 0; round < 200; ++round) {
    const int width = 1 + static_cast<int>(random() % 7);
    const int height = 1 + static_cast<int>(random() % 7);
    const int n = width * height;
    if (n < 2) continue;
    std::vector<double> values(n);
    const bool plateaus = round % 2 == 0;
    for (double& v : values)
      v = plateaus ? static_cast<double>(random() % 4) : static_cast<double>(random() % 1000) / 7;
    const int a = static_cast<int>(random() % n);
    int b = static_cast<int>(random() % (n - 1));
    b += b >= a;
    const std::string trace = std::to_string(width) + " x " + std::to_string(height) + ", seeds " +
                              std::to_string(a) + ", " + std::to_string(b);
    SCOPED_TRACE(trace);

    for (bool mark : {false, true}) {
      SRG<T> srg;
      srg.addSeedGroup();
      srg.addSeedGroup();
      srg.addSeed(0, a % width, a / width);
      srg.addSeed(1, b % width, b / width);
      srg.processImage(greyImage<T>(width, height, values), mark);
      const Checker check{width, height, labelsOf(srg)};
      const std::vector<int> members[] = {membersOf(srg, 0, width), membersOf(srg, 1, width)};
      ASSERT_FALSE(members[0].empty());
      ASSERT_FALSE(members[1].empty());
      EXPECT_EQ(members[0][0], a);
      EXPECT_EQ(members[1][0], b);
      check.expectGrownFromSeed(members[0], 0);
      check.expectGrownFromSeed(members[1], 1);
      const img::Image<unsigned char> mask = srg.getContours();
      int labelled = 0;
      for (int i = 0; i < n; ++i) {
        const int label = check.labels[i];
        EXPECT_EQ(mask.getData()[i], label == -2 ? 1 : 0) << "pixel " << i;
        labelled += label >= 0;
        if (!mark) {
          EXPECT_TRUE(label == 0 || label == 1) << "pixel " << i << ": " << label;
        } else if (label == -1) {
          EXPECT_TRUE(check.neighbourLabels(i).empty()) << "pixel " << i;
        } else if (label == -2) {
          EXPECT_EQ(check.neighbourLabels(i).size(), 2u) << "pixel " << i;
        }
      }
      EXPECT_EQ(static_cast<std::size_t>(labelled), members[0].size() + members[1].size());
    }

    SRG<T> nearest, boundary;
    nearest.addSeed(a % width, a / width);
    boundary.addSeed(a % width, a / width);
    nearest.processImage(greyImage<T>(width, height, values), false);
    boundary.processImage(greyImage<T>(width, height, values), true);
    const std::vector<int> grown = membersOf(nearest, 0, width);
    EXPECT_EQ(grown.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(grown, membersOf(boundary, 0, width));
    EXPECT_EQ(labelsOf(nearest), std::vector<int>(n, 0));
    EXPECT_EQ(labelsOf(boundary), std::vector<int>(n, 0));
  }
}

}  // namespace
