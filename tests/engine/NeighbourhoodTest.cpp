// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "engine/Neighbourhood.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Pixel i's neighbours as row-major indices, in visiting order, from the
// table of its position class.
std::vector<int> neighbourIndices(const srg::Neighbourhood& neighbourhood, int i) {
  const auto p = static_cast<std::uint32_t>(i);
  const srg::Neighbourhood::Offsets& around = neighbourhood.offsets(neighbourhood.classOfIndex(p));
  EXPECT_LE(around.count, 8);
  std::vector<int> out;
  for (int k = 0; k < around.count; ++k)
    out.push_back(i + around[k]);
  return out;
}

// The same from the lists compiled per class, which grids of at least 2 x 2
// use while growing.
std::vector<int> compiledNeighbourIndices(const srg::Neighbourhood& neighbourhood, int width,
                                          int i) {
  std::vector<int> out;
  srg::withClassNeighbours(neighbourhood.classOfIndex(static_cast<std::uint32_t>(i)), width,
                           [&](const auto& around) {
                             for (int k = 0; k < around.count; ++k)
                               out.push_back(i + around[k]);
                           });
  return out;
}

// The in-image 8-neighbours of (x, y), each once, ordered by row (above, own,
// below) and then column, except on the bottom edge, whose own row comes
// before the row above.
std::vector<int> expectedNeighbours(int width, int height, int x, int y) {
  std::vector<int> want;
  for (int ny = y - 1; ny <= y + 1; ++ny)
    for (int nx = x - 1; nx <= x + 1; ++nx)
      if ((nx != x || ny != y) && nx >= 0 && nx < width && ny >= 0 && ny < height)
        want.push_back(ny * width + nx);
  const bool bottomEdge = height > 1 && y == height - 1 && x > 0 && x < width - 1;
  if (bottomEdge)
    std::stable_partition(want.begin(), want.end(), [&](int k) { return k / width == y; });
  return want;
}

struct GridCase {
  int width;
  int height;
  std::vector<std::vector<int>> lists;  // neighbour indices of each pixel, in list order
};

std::string name(const GridCase& c) {
  return std::to_string(c.width) + " x " + std::to_string(c.height);
}

// Lists written out. The bottom edge (4 x 3: 9 and 10; 3 x 2: 4; 3 x 3: 7) lists
// its own row before the row above; every other class is row-major.
const std::vector<GridCase>& gridCases() {
  static const std::vector<GridCase> cases = {
      {4,
       3,
       {{1, 4, 5},
        {0, 2, 4, 5, 6},
        {1, 3, 5, 6, 7},
        {2, 6, 7},
        {0, 1, 5, 8, 9},
        {0, 1, 2, 4, 6, 8, 9, 10},
        {1, 2, 3, 5, 7, 9, 10, 11},
        {2, 3, 6, 10, 11},
        {4, 5, 9},
        {8, 10, 4, 5, 6},
        {9, 11, 5, 6, 7},
        {6, 7, 10}}},
      {2, 2, {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}}},
      {3, 2, {{1, 3, 4}, {0, 2, 3, 4, 5}, {1, 4, 5}, {0, 1, 4}, {3, 5, 0, 1, 2}, {1, 2, 4}}},
      {2, 3, {{1, 2, 3}, {0, 2, 3}, {0, 1, 3, 4, 5}, {0, 1, 2, 4, 5}, {2, 3, 5}, {2, 3, 4}}},
      {3,
       3,
       {{1, 3, 4},
        {0, 2, 3, 4, 5},
        {1, 4, 5},
        {0, 1, 4, 6, 7},
        {0, 1, 2, 3, 5, 6, 7, 8},
        {1, 2, 4, 7, 8},
        {3, 4, 7},
        {6, 8, 3, 4, 5},
        {4, 5, 7}}},
      // One pixel wide or high: only the neighbours inside the image.
      {1, 4, {{1}, {0, 2}, {1, 3}, {2}}},
      {4, 1, {{1}, {0, 2}, {1, 3}, {2}}},
      {1, 2, {{1}, {0}}},
      {2, 1, {{1}, {0}}},
      {1, 1, {{}}},
      {0, 0, {}},
  };
  return cases;
}

TEST(Neighbourhood, NeighbourListsFollowTheClassOrder) {
  for (const GridCase& c : gridCases()) {
    SCOPED_TRACE(name(c));
    const srg::Neighbourhood neighbourhood(c.width, c.height);
    ASSERT_EQ(static_cast<std::size_t>(c.width * c.height), c.lists.size());
    for (std::size_t i = 0; i < c.lists.size(); ++i) {
      EXPECT_EQ(neighbourIndices(neighbourhood, static_cast<int>(i)), c.lists[i]) << "pixel " << i;
      if (c.width >= 2 && c.height >= 2) {
        EXPECT_EQ(compiledNeighbourIndices(neighbourhood, c.width, static_cast<int>(i)), c.lists[i])
            << "compiled, pixel " << i;
      }
    }
  }
}

// Every size up to 6 x 6: each list holds exactly the in-image 8-neighbours in
// their order.
TEST(Neighbourhood, EveryGridListsExactlyItsNeighboursInOrder) {
  for (int width = 1; width <= 6; ++width) {
    for (int height = 1; height <= 6; ++height) {
      SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
      const srg::Neighbourhood neighbourhood(width, height);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          EXPECT_EQ(neighbourIndices(neighbourhood, y * width + x),
                    expectedNeighbours(width, height, x, y))
              << "pixel (" << x << ", " << y << ")";
        }
      }
    }
  }
}

// The lists compiled per class, on every grid from 2 x 2 to 7 x 7 and on
// long thin ones, for every class: the same lists, in the same order.
TEST(Neighbourhood, CompiledListsAreTheTablesOnEveryGridFromTwoByTwo) {
  std::vector<std::pair<int, int>> sizes = {{2, 40}, {40, 2}, {3, 17}, {1000, 3}};
  for (int width = 2; width <= 7; ++width)
    for (int height = 2; height <= 7; ++height)
      sizes.emplace_back(width, height);
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const srg::Neighbourhood neighbourhood(width, height);
    std::set<int> classesSeen;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int i = y * width + x;
        classesSeen.insert(neighbourhood.classOfIndex(static_cast<std::uint32_t>(i)));
        EXPECT_EQ(compiledNeighbourIndices(neighbourhood, width, i),
                  expectedNeighbours(width, height, x, y))
            << "pixel (" << x << ", " << y << ")";
      }
    }
    const std::size_t classes = (width > 2 ? 3 : 2) * (height > 2 ? 3 : 2);
    EXPECT_EQ(classesSeen.size(), classes);
  }
}

TEST(Neighbourhood, NeighbourRelationIsSymmetric) {
  for (const auto& [width, height] : {std::pair{5, 4}, std::pair{2, 5}, std::pair{6, 2}}) {
    const srg::Neighbourhood neighbourhood(width, height);
    std::set<std::pair<int, int>> edges;
    for (int i = 0; i < width * height; ++i)
      for (int k : neighbourIndices(neighbourhood, i))
        edges.insert({i, k});
    for (const auto& [a, b] : edges)
      EXPECT_TRUE(edges.count({b, a})) << width << " x " << height << ": " << a << " -> " << b;
  }
}

}  // namespace
