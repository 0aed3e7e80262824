// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// 4-connected images and 6-, 18- and 26-connected volumes: the neighbour
// orders as growing follows them, and a volume of one slice against an
// image.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "engine/SRG.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using srgtest::grey;
using srgtest::greyImage;
using srgtest::labelsOf;
using srgtest::membersOf;

template <typename T>
class ConnectivityTest : public ::testing::Test {};
TYPED_TEST_SUITE(ConnectivityTest, srgtest::PixelTypes, srgtest::PixelTypeNames);

// Region `region`'s members as voxel indices, in joining order.
template <typename T>
std::vector<int> voxelMembersOf(SRG<T>& srg, int region, int width, int height) {
  std::vector<int> out;
  for (int i = 0, n = srg.getPixelCount(region); i < n; ++i) {
    const std::array<int, 3> at = srg.getVoxel(region, i);
    out.push_back((at[2] * height + at[1]) * width + at[0]);
  }
  return out;
}

// A 3 x 3 x 3 volume of equal values seeded at its centre, voxel 13: every
// key is 0, so the joining order is the order of the heap's steps over the
// neighbour order. With 6 neighbours the seed pushes 4, 10, 12, 14, 16, 22;
// the first pop takes 4, moves the right child 12 to the top and puts the
// last entry 22 in its place, so 12 leaves next; 4 has pushed 1, 3, 5 and 7
// meanwhile, and 22 follows after them as the heap steps give.
TYPED_TEST(ConnectivityTest, EqualCubeGrowsFromItsCentreInHeapOrder) {
  using T = TypeParam;
  struct Case {
    int connectivity;
    std::vector<int> members;
  };
  const Case cases[] = {
      {6, {13, 4,  12, 22, 3, 7,  21, 25, 6,  8, 18, 24, 26, 17,
           0,  23, 19, 15, 9, 20, 1,  5,  11, 2, 16, 10, 14}},
      {18, {13, 1,  4,  10, 21, 25, 2,  8,  20, 24, 26, 18, 6, 0,
            23, 19, 22, 17, 16, 15, 14, 12, 9,  11, 7,  3,  5}},
      {26, {13, 0,  2,  6,  15, 26, 25, 24, 23, 22, 21, 20, 19, 18,
            17, 14, 16, 12, 11, 10, 9,  8,  5,  7,  4,  1,  3}},
  };
  for (const Case& c : cases) {
    for (const bool boundaries : {false, true}) {
      SCOPED_TRACE(std::to_string(c.connectivity) + (boundaries ? ", boundary" : ", nearest"));
      SRG<T> srg;
      srg.setConnectivity(c.connectivity);
      srg.addSeedGroup();
      srg.addSeed(0, 1, 1, 1);
      srg.processVolume(greyImage<T>(3, 9, std::vector<double>(27, 5)), 3, boundaries);
      EXPECT_EQ(voxelMembersOf(srg, 0, 3, 3), c.members);
      EXPECT_EQ(labelsOf(srg), std::vector<int>(27, 0));
    }
  }
}

// The 26 neighbours are the default of a volume; 8 that of an image.
TYPED_TEST(ConnectivityTest, DefaultsAreEightAndTwentySix) {
  using T = TypeParam;
  const img::Image<T> cube = greyImage<T>(3, 9, std::vector<double>(27, 5));
  SRG<T> byDefault, set;
  set.setConnectivity(26);
  for (SRG<T>* srg : {&byDefault, &set}) {
    srg->addSeed(1, 1);
    srg->addSeed(0, 1, 1, 1);
  }
  byDefault.processVolume(cube, 3, false);
  set.processVolume(cube, 3, false);
  EXPECT_EQ(voxelMembersOf(byDefault, 0, 3, 3), voxelMembersOf(set, 0, 3, 3));

  const img::Image<T> square = greyImage<T>(3, 3, std::vector<double>(9, 5));
  SRG<T> image;
  image.addSeed(1, 1);
  image.processImage(square, false);
  image.setConnectivity(8);
  const std::vector<int> eight = membersOf(image, 0, 3);
  EXPECT_EQ(eight, (std::vector<int>{4, 0, 2, 7, 6, 8, 5, 1, 3}));
  image.processImage(square, false);
  EXPECT_EQ(membersOf(image, 0, 3), eight);
}

// The 4 neighbours of the centre are pushed as N, W, E, S (1, 3, 5, 7); the
// first pop takes 1 and leaves 5 on top, 1 pushes its W and E (0 and 2).
TYPED_TEST(ConnectivityTest, FourNeighboursGrowInHeapOrder) {
  using T = TypeParam;
  SRG<T> srg;
  srg.setConnectivity(4);
  srg.addSeed(1, 1);
  srg.processImage(greyImage<T>(3, 3, std::vector<double>(9, 5)), true);
  EXPECT_EQ(membersOf(srg, 0, 3), (std::vector<int>{4, 1, 5, 7, 2, 8, 6, 3, 0}));
}

// The centre of a 3 x 3 image lies at distance 1 from two seeds, of values 0
// and 2, on two of its 4 neighbours; every other pixel is far, so the centre
// is taken while only the seeds are labelled, and joins the seed that comes
// first in the order N, W, E, S. Group 1 sits on the earlier one, so the
// group numbers do not decide it.
TYPED_TEST(ConnectivityTest, FourNeighbourTieGoesToTheEarlierInNorthWestEastSouth) {
  using T = TypeParam;
  struct Side {
    const char* name;
    unsigned x, y;
  };
  const Side sides[] = {{"N", 1, 0}, {"W", 0, 1}, {"E", 2, 1}, {"S", 1, 2}};
  for (int earlier = 0; earlier < 4; ++earlier) {
    for (int later = earlier + 1; later < 4; ++later) {
      SCOPED_TRACE(std::string(sides[earlier].name) + " before " + sides[later].name);
      std::vector<double> values(9, 100);
      values[4] = 1;
      values[sides[earlier].y * 3 + sides[earlier].x] = 0;
      values[sides[later].y * 3 + sides[later].x] = 2;
      SRG<T> srg;
      srg.setConnectivity(4);
      srg.addSeedGroup();
      srg.addSeedGroup();
      srg.addSeed(0, sides[later].x, sides[later].y);
      srg.addSeed(1, sides[earlier].x, sides[earlier].y);
      srg.processImage(greyImage<T>(3, 3, values), false);
      EXPECT_EQ(labelsOf(srg)[4], 1);
    }
  }
}

// 0 100 100    group 0 at pixel 0, group 1 at pixel 3. Pixel 4 lies at
// 2   1 100    distance 1 from both; the 2D order of the bottom row visits
//              W (pixel 3) before NW (pixel 0), the 26-neighbour order of a
// volume of one slice NW first.
TYPED_TEST(ConnectivityTest, OneSliceVolumeIsNotAnImage) {
  using T = TypeParam;
  const img::Image<T> image = greyImage<T>(3, 2, {0, 100, 100, 2, 1, 100});
  SRG<T> srg;
  srg.addSeedGroup();
  srg.addSeedGroup();
  srg.addSeed(0, 0, 0);
  srg.addSeed(1, 0, 1);
  srg.processImage(image, false);
  EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, 1, 1, 1, 1, 1}));
  srg.processVolume(image, 1, false);
  EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, 0, 0, 1, 0, 0}));
}

// A volume of one slice with 6 neighbours and an image with 4 give the same
// results to the bit: labels, members in joining order, means and contours.
TYPED_TEST(ConnectivityTest, OneSliceWithSixIsTheImageWithFour) {
  using T = TypeParam;
  std::mt19937 random(1706);
  for (int round = 0; round < 150; ++round) {
    const int width = 1 + static_cast<int>(random() % 9);
    const int height = 1 + static_cast<int>(random() % 9);
    const int n = width * height;
    std::vector<double> values(static_cast<std::size_t>(n));
    const bool plateaus = round % 2 == 0;
    for (double& v : values)
      v = plateaus ? static_cast<double>(random() % 3) : static_cast<double>(random() % 1000) / 7;
    const img::Image<T> image = greyImage<T>(width, height, values);
    const int groups = 1 + static_cast<int>(random() % 4);
    const int seeds = static_cast<int>(random() % 5);
    const bool boundaries = random() % 2 == 0;
    SRG<T> flat, slice;
    flat.setConnectivity(4);
    slice.setConnectivity(6);
    for (int g = 0; g < groups; ++g) {
      flat.addSeedGroup();
      slice.addSeedGroup();
    }
    for (int s = 0; s < seeds; ++s) {
      const unsigned group = static_cast<unsigned>(random() % groups);
      const unsigned at = static_cast<unsigned>(random() % n);
      flat.addSeed(group, at % width, at / width);
      slice.addSeed(group, at % width, at / width, 0);
    }
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", round " +
                 std::to_string(round));
    flat.processImage(image, boundaries);
    slice.processVolume(image, 1, boundaries);
    srgtest::expectSameOutcome(srgtest::outcomeOf(slice), srgtest::outcomeOf(flat));
    for (int r = 0; r < groups; ++r)
      EXPECT_TRUE(srgtest::SameBits(slice.getRegionMean(r), flat.getRegionMean(r)));
  }
}

// Grids without a pixel: runs over them give empty results of their shape.
TYPED_TEST(ConnectivityTest, EmptyGridsGrowNothing) {
  using T = TypeParam;
  struct Case {
    int width, rows, depth, connectivity;
  };
  const Case cases[] = {{0, 0, 1, 6}, {3, 0, 2, 26}, {0, 4, 2, 18}, {0, 0, 0, 4}, {5, 0, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.rows) + ", depth " +
                 std::to_string(c.depth));
    SRG<T> srg;
    srg.setConnectivity(c.connectivity);
    srg.addSeedGroup();
    const img::Image<T> empty(c.width, c.rows);
    if (c.depth == 0)
      srg.processImage(empty, false);
    else
      srg.processVolume(empty, c.depth, true);
    EXPECT_EQ(srg.getLabelTesselation().getWidth(), c.width);
    EXPECT_EQ(srg.getLabelTesselation().getSize(), 0u);
    EXPECT_EQ(srg.getPixelCount(0), 0);
  }
}

// Two slices: the seed's z places it in the second, results stack the
// slices, and getVoxel() splits the row again.
TYPED_TEST(ConnectivityTest, VolumeSlicesStackInTheResults) {
  using T = TypeParam;
  // slice 0: 1 1 / 1 1     slice 1: 9 9 / 9 8
  const img::Image<T> volume = greyImage<T>(2, 4, {1, 1, 1, 1, 9, 9, 9, 8});
  SRG<T> srg;
  srg.setConnectivity(6);
  srg.addSeedGroup();
  srg.addSeedGroup();
  srg.addSeed(0, 0, 0, 0);
  srg.addSeed(1, 1, 1, 1);
  srg.processVolume(volume, 2, false);
  const img::Image<int> labels = srg.getLabelTesselation();
  EXPECT_EQ(labels.getWidth(), 2);
  EXPECT_EQ(labels.getHeight(), 4);
  EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(srg.getPixel(1, 0), (std::pair<int, int>(1, 3)));
  EXPECT_EQ(srg.getVoxel(1, 0), (std::array<int, 3>{1, 1, 1}));
  EXPECT_TRUE(srgtest::SameBits(srg.getRegionMean(0), grey<T>(1)));
  EXPECT_TRUE(srgtest::SameBits(srg.getRegionMean(1), grey<T>(8.75)));
}

}  // namespace
