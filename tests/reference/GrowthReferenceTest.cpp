// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The reference itself on the examples the rules give in words, so that a
// change to it cannot drift along with a change to the engine.

#include "tests/reference/GrowthReference.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using srgref::Problem;

// Four equal keys pushed as a, b, c, d leave as a, c, b, d.
TEST(GrowthReference, EqualKeysLeaveInTheHeapsOrder) {
  srgref::Heap heap;
  for (int pixel : {0, 1, 2, 3})
    heap.push(5.0, pixel);
  std::vector<int> order;
  while (!heap.empty())
    order.push_back(heap.pop());
  EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 3}));
}

Problem<float> grid(int width, int height, int depth, int connectivity) {
  Problem<float> p;
  p.width = width;
  p.height = height;
  p.depth = depth;
  p.volume = depth > 1 || connectivity == 6 || connectivity == 18 || connectivity == 26;
  p.connectivity = connectivity;
  return p;
}

// The orders spelled out: N, W, E, S; the 8-neighbours row by row except on
// the bottom row away from the corners; a voxel's 6 neighbours the slice
// before, the row before, W, E, the row after, the slice after.
TEST(GrowthReference, NeighbourOrdersAreTheWrittenOnes) {
  // 3 x 3: inner pixel 4, bottom edge pixel 7, bottom-left corner 6.
  EXPECT_EQ(srgref::neighboursOf(grid(3, 3, 1, 4), 1, 1, 0), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(srgref::neighboursOf(grid(3, 3, 1, 8), 1, 1, 0),
            (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8}));
  EXPECT_EQ(srgref::neighboursOf(grid(3, 3, 1, 8), 1, 2, 0), (std::vector<int>{6, 8, 3, 4, 5}));
  EXPECT_EQ(srgref::neighboursOf(grid(3, 3, 1, 8), 0, 2, 0), (std::vector<int>{3, 4, 7}));
  EXPECT_EQ(srgref::neighboursOf(grid(3, 3, 3, 6), 1, 1, 1),
            (std::vector<int>{4, 10, 12, 14, 16, 22}));
  EXPECT_EQ(srgref::neighboursOf(grid(3, 3, 3, 18), 1, 1, 1).size(), 18u);
  EXPECT_EQ(srgref::neighboursOf(grid(3, 3, 3, 26), 1, 1, 1).size(), 26u);
  // The 26 of a one-slice volume on the bottom row: row by row.
  EXPECT_EQ(srgref::neighboursOf(grid(3, 3, 1, 26), 1, 2, 0), (std::vector<int>{3, 4, 5, 6, 8}));
}

// 5 x 2 of equal values, column 2 masked, seeds of groups 1, 2, 3 at (1, 0),
// (3, 1), (4, 1), 4 neighbours: 1 1 # 2 2 / 1 1 # 2 3.
TEST(GrowthReference, MaskedPixelsAreNeverQueued) {
  Problem<float> p = grid(5, 2, 1, 4);
  p.values.assign(10, 7.0f);
  p.mask = {1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
  p.groups = 4;
  p.seeds = {{1, 0, 0, 1}, {3, 1, 0, 2}, {4, 1, 0, 3}};
  EXPECT_EQ(srgref::grow(p).labels, (std::vector<int>{1, 1, -1, 2, 2, 1, 1, -1, 2, 3}));
}

}  // namespace
