/*
 * Checks the grid that build() makes from an image: where its pixels sit, which neighbours they
 * list and in what order, and the state they start in. Tests are typed, so they run once per pixel
 * type. Expected lists come from a hand-written table for chosen shapes and from a brute-force
 * scan for sizes up to 6 x 6, so a mistake in one source shows against the other. Pixels are
 * addressed by row-major index, y * width + x, throughout.
 */
#include "engine/PixelGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/EngineTestSupport.h"

namespace {

using srgtest::neighbourIndices;
using srgtest::SameBits;

template <typename T>
class PixelGridTest : public ::testing::Test {};
TYPED_TEST_SUITE(PixelGridTest, srgtest::PixelTypes, srgtest::PixelTypeNames);

struct GridCase {
  int width;
  int height;
  std::vector<std::vector<int>> lists;  // neighbour indices of each pixel, in list order
};

// Labels a case in failure traces, such as "4 x 3".
std::string name(const GridCase& c) {
  return std::to_string(c.width) + " x " + std::to_string(c.height);
}

// Lists written out. The bottom edge (4 x 3: 9 and 10; 3 x 2: 4; 3 x 3: 7) lists
// its own row before the row above; every other class is row-major.
const std::vector<GridCase>& gridCases() {
  // Built on the first call and shared by later ones, so the returned reference stays valid.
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

// The image's values are not set here, because only positions and lists are compared. Index 9 of
// the 4 x 3 grid must sit at x = 9 % 4 = 1, y = 9 / 4 = 2. For 0 x 0 the loop body is not entered,
// so the division by a zero width does not happen.
TYPED_TEST(PixelGridTest, NeighbourListsFollowTheClassOrder) {
  using T = TypeParam;
  for (const GridCase& c : gridCases()) {
    SCOPED_TRACE(name(c));
    PixelGrid<T> grid;
    grid.build(img::Image<T>(c.width, c.height));
    // Must stop the test on a mismatch, since the loop below indexes the grid by the table's size.
    ASSERT_EQ(grid.size(), c.lists.size());
    for (std::size_t i = 0; i < c.lists.size(); ++i) {
      EXPECT_EQ(grid[i].x, static_cast<int>(i) % c.width) << "pixel " << i;
      EXPECT_EQ(grid[i].y, static_cast<int>(i) / c.width) << "pixel " << i;
      EXPECT_EQ(neighbourIndices(grid[i], c.width), c.lists[i]) << "pixel " << i;
    }
  }
}

// Every size up to 6 x 6: each list holds exactly the in-image 8-neighbours,
// once each, ordered by row (above, own, below) and then column, except on the
// bottom edge, whose own row comes before the row above.
TYPED_TEST(PixelGridTest, EveryGridListsExactlyItsNeighboursInOrder) {
  using T = TypeParam;
  for (int width = 1; width <= 6; ++width) {
    for (int height = 1; height <= 6; ++height) {
      SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
      PixelGrid<T> grid;
      grid.build(img::Image<T>(width, height));
      ASSERT_EQ(grid.size(), static_cast<std::size_t>(width * height));
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const Pixel<T>& p = grid[y * width + x];
          ASSERT_LE(p.neighbourCount, 8);
          std::vector<int> want;
          // Scanning rows, then columns, yields row-major order before the bottom-edge adjustment.
          for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx)
              if ((nx != x || ny != y) && nx >= 0 && nx < width && ny >= 0 && ny < height)
                want.push_back(ny * width + nx);
          // Corners keep row-major order, and a single-row image has no row above to move.
          const bool bottomEdge = height > 1 && y == height - 1 && x > 0 && x < width - 1;
          if (bottomEdge) {
            // k / width is the row of neighbour k. The partition has to be stable to keep column
            // order within both parts: for pixel 9 of 4 x 3, 4, 5, 6, 8, 10 becomes 8, 10, 4, 5,
            // 6.
            std::stable_partition(want.begin(), want.end(), [&](int k) { return k / width == y; });
          }
          EXPECT_EQ(neighbourIndices(p, width), want) << "pixel (" << x << ", " << y << ")";
        }
      }
    }
  }
}

TYPED_TEST(PixelGridTest, NeighbourRelationIsSymmetric) {
  using T = TypeParam;
  for (const auto& [width, height] : {std::pair{5, 4}, std::pair{2, 5}, std::pair{6, 2}}) {
    PixelGrid<T> grid;
    grid.build(img::Image<T>(width, height));
    // Holds directed pairs (pixel, neighbour), so a one-sided listing leaves a pair whose reverse
    // is absent.
    std::set<std::pair<int, int>> edges;
    for (std::size_t i = 0; i < grid.size(); ++i)
      for (int k : neighbourIndices(grid[i], width))
        edges.insert({static_cast<int>(i), k});
    for (const auto& [a, b] : edges)
      EXPECT_TRUE(edges.count({b, a})) << width << " x " << height << ": " << a << " -> " << b;
  }
}

// Channel values whose bits would not survive a detour through another type
// (-0.0, subnormals, a double that is not a float).
template <typename T>
T unusual(int i);

template <>
float unusual<float>(int i) {
  static const float v[] = {-0.0f, 0.1f, 1e-40f, -3.4e38f, 7.0f / 3.0f, 1.0f + 0x1p-23f};
  return v[i % 6];
}

// Offsets of 2 give the channels three different values, so swapped channels would show: i = 1
// takes entries 1, 3 and 5.
template <>
img::RGB<float> unusual<img::RGB<float>>(int i) {
  return {unusual<float>(i), unusual<float>(i + 2), unusual<float>(i + 4)};
}

template <>
img::luv unusual<img::luv>(int i) {
  static const double v[] = {-0.0, 0.1, 1e-310, -1e300, 7.0 / 3.0, 1.0 + 0x1p-52};
  return {v[i % 6], v[(i + 1) % 6], v[(i + 3) % 6]};
}

// Six pixels use each of the six table entries in every channel. Comparing with == would not tell
// -0.0 from 0.0, hence SameBits.
TYPED_TEST(PixelGridTest, FreshPixelsCopyTheImageExactlyAndAreUnassigned) {
  using T = TypeParam;
  img::Image<T> image(3, 2);
  for (int i = 0; i < 6; ++i)
    image.getWritableData()[i] = unusual<T>(i);
  PixelGrid<T> grid;
  grid.build(image);
  ASSERT_EQ(grid.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(SameBits(grid[i].value, image.getData()[i])) << "pixel " << i;
    EXPECT_EQ(grid[i].label, -1) << "pixel " << i;
    EXPECT_TRUE(SameBits(grid[i].distance, -1.0)) << "pixel " << i;
  }
}

TYPED_TEST(PixelGridTest, BuildReplacesThePreviousGrid) {
  using T = TypeParam;
  PixelGrid<T> grid;
  grid.build(img::Image<T>(4, 3));
  // Dirties a pixel that the smaller grid also has, so state carried over from the first build
  // would fail the -1 checks below.
  grid[0].label = 3;
  grid[0].distance = 2.0;

  img::Image<T> small(2, 2);
  for (int i = 0; i < 4; ++i)
    small.getWritableData()[i] = srgtest::grey<T>(i + 1);
  grid.build(small);
  ASSERT_EQ(grid.size(), 4u);
  const std::vector<std::vector<int>> lists = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(neighbourIndices(grid[i], 2), lists[i]) << "pixel " << i;
    EXPECT_TRUE(SameBits(grid[i].value, small.getData()[i])) << "pixel " << i;
    EXPECT_EQ(grid[i].label, -1);
    EXPECT_TRUE(SameBits(grid[i].distance, -1.0));
  }

  // A default-constructed image must clear the grid too.
  grid.build(img::Image<T>());
  EXPECT_EQ(grid.size(), 0u);
}

}  // namespace
