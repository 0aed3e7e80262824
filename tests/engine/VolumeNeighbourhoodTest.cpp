// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "engine/VolumeNeighbourhood.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The in-grid neighbours of (x, y, z) by the rule itself: (dz, dy, dx) in
// lexicographic order, at most `reach` steps.
std::vector<int> expectedNeighbours(int w, int h, int d, int reach, int x, int y, int z) {
  std::vector<int> want;
  for (int dz = -1; dz <= 1; ++dz)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int steps = std::abs(dz) + std::abs(dy) + std::abs(dx);
        const int nx = x + dx, ny = y + dy, nz = z + dz;
        if (steps == 0 || steps > reach) continue;
        if (nx < 0 || nx >= w || ny < 0 || ny >= h || nz < 0 || nz >= d) continue;
        want.push_back((nz * h + ny) * w + nx);
      }
  return want;
}

// Every voxel's list from its class's table, against the rule, for grids
// with sides of 1, 2 and more, where classes merge or stay empty.
TEST(VolumeNeighbourhood, EveryVoxelListsItsNeighboursInLexicographicOrder) {
  const int sides[] = {1, 2, 3, 5};
  for (const int connectivity : {6, 18, 26}) {
    const int reach = connectivity == 6 ? 1 : connectivity == 18 ? 2 : 3;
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
                ASSERT_EQ(got, expectedNeighbours(w, h, d, reach, x, y, z)) << "voxel " << i;
              }
        }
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
