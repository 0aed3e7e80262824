// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "engine/VolumeNeighbourhood.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/reference/GrowthReference.h"

namespace {

// The in-grid neighbours of (x, y, z) from the reference, which builds them
// from the offset rule by sorting the offsets, not by the header's loops.
std::vector<int> expectedNeighbours(int w, int h, int d, int connectivity, int x, int y, int z) {
  srgref::Problem<float> grid;
  grid.width = w;
  grid.height = h;
  grid.depth = d;
  grid.volume = true;
  grid.connectivity = connectivity;
  return srgref::neighboursOf(grid, x, y, z);
}

// Every voxel's list from its class's table, against the rule, for grids
// with sides of 1, 2 and more, where classes merge or stay empty.
TEST(VolumeNeighbourhood, EveryVoxelListsItsNeighboursInLexicographicOrder) {
  const int sides[] = {1, 2, 3, 5};
  for (const int connectivity : {6, 18, 26}) {
    for (const int w : sides)
      for (const int h : sides)
        for (const int d : sides) {
          SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " x " + std::to_string(d) +
                       ", " + std::to_string(connectivity));
          const srg::VolumeNeighbourhood grid(w, h, d, connectivity);
          for (int z = 0, i = 0; z < d; ++z)
            for (int y = 0; y < h; ++y)
              for (int x = 0; x < w; ++x, ++i) {
                const srg::VolumeNeighbourhood::Offsets& around =
                    grid.offsets(grid.classOfIndex(static_cast<std::uint32_t>(i)));
                std::vector<int> got;
                for (int k = 0; k < around.count; ++k)
                  got.push_back(i + around[k]);
                ASSERT_EQ(got, expectedNeighbours(w, h, d, connectivity, x, y, z)) << "voxel " << i;
              }
        }
  }
}

// The centre of a 3 x 3 x 3 grid, voxel 13, written out: in such a grid the
// lexicographic order of (dz, dy, dx) is the order of the indices. 6 are the
// face neighbours, 18 leave out the eight corners, 26 are all the others.
TEST(VolumeNeighbourhood, CentreOfACubeListsTheWrittenNeighbours) {
  const struct {
    int connectivity;
    std::vector<int> neighbours;
  } cases[] = {
      {6, {4, 10, 12, 14, 16, 22}},
      {18, {1, 3, 4, 5, 7, 9, 10, 11, 12, 14, 15, 16, 17, 19, 21, 22, 23, 25}},
      {26, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
            14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
  };
  for (const auto& c : cases) {
    const srg::VolumeNeighbourhood grid(3, 3, 3, c.connectivity);
    const srg::VolumeNeighbourhood::Offsets& around = grid.offsets(grid.classOfIndex(13));
    std::vector<int> got;
    for (int k = 0; k < around.count; ++k)
      got.push_back(13 + around[k]);
    EXPECT_EQ(got, c.neighbours) << c.connectivity;
  }
}

// The counts of an inner voxel: 6, 18 and 26.
TEST(VolumeNeighbourhood, InnerVoxelHasAllItsNeighbours) {
  for (const int connectivity : {6, 18, 26}) {
    const srg::VolumeNeighbourhood grid(3, 3, 3, connectivity);
    EXPECT_EQ(grid.offsets(grid.classOfIndex(13)).count, connectivity);
  }
}

// Class lookup of the last voxels of a volume near 2^31 - 1 voxels, where
// the division by multiplication must stay exact.
TEST(VolumeNeighbourhood, ClassesHoldAtTheIndexLimit) {
  const int w = 1291, h = 1290, d = 1289;  // 2,146,687,710 voxels, below 2^31
  const srg::VolumeNeighbourhood grid(w, h, d, 26);
  const std::uint32_t last = static_cast<std::uint32_t>(w) * h * d - 1;
  EXPECT_EQ(grid.classOfIndex(last), 26);
  EXPECT_EQ(grid.classOfIndex(last - 1), 25);
  EXPECT_EQ(grid.classOfIndex(last - static_cast<std::uint32_t>(w)), 23);
  EXPECT_EQ(grid.classOfIndex(last - static_cast<std::uint32_t>(w) * h), 17);
  EXPECT_EQ(grid.classOfIndex(static_cast<std::uint32_t>(w) * h), 9);
}

}  // namespace
