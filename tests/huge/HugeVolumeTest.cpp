// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// A volume of more than 2^31 voxels, which the engine indexes with 64 bits.
// Most of it lies outside the mask, so that growing is quick and the test
// needs about 6.5 GB: the samples, which serve as the mask too, the marks,
// which take the labels afterwards, and the engine's byte labels; its member
// lists hold the few voxels that join.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "engine/Labels.h"
#include "engine/SRG.h"
#include "img/Image.h"
#include "tests/huge/MemoryLease.h"

namespace {

constexpr int width = 2000, height = 2000, depth = 540;
constexpr std::size_t slice = std::size_t{width} * height;

std::size_t indexOf(int x, int y, int z) {
  return (static_cast<std::size_t>(z) * height + static_cast<std::size_t>(y)) * width +
         static_cast<std::size_t>(x);
}

// Slice 0 and the last slice lie inside the mask, with a seed of group 1 at
// (0, 0, 0) and, on the last slice, of group 2 at its first voxel (value 10
// on its left half) and group 3 at its last (value 200 on its right half);
// an island in the middle slice has no seed.
TEST(HugeVolume, MoreThan2To31VoxelsKeepTheirFarCornersApart) {
  const srgtest::MemoryLease lease(7ull << 30);
  if (!lease.granted) GTEST_SKIP() << lease.why;
  const std::size_t voxels = slice * depth;
  ASSERT_GT(voxels, std::size_t{1} << 31);

  img::Image<unsigned char> samples(width, height * depth);
  unsigned char* value = samples.getWritableData();
  std::memset(value, 0, voxels);
  std::memset(value, 50, slice);
  for (int y = 0; y < height; ++y) {
    std::memset(value + indexOf(0, y, depth - 1), 10, width / 2);
    std::memset(value + indexOf(width / 2, y, depth - 1), 200, width / 2);
  }
  value[indexOf(1000, 1000, depth / 2)] = 7;
  std::vector<unsigned char> marks(voxels);
  marks[indexOf(0, 0, 0)] = 1;
  marks[indexOf(0, 0, depth - 1)] = 2;
  marks[indexOf(width - 1, height - 1, depth - 1)] = 3;

  // With member lists, which reserve 8 bytes a voxel of address space that
  // only the joined voxels touch.
  SRG<float> srg;
  srg.setConnectivity(26);
  srg.setMask(samples);
  srg.setSeedMarks(marks.data(), 4);
  try {
    srg.processVolume(GreySamples<unsigned char>{value, width, height * depth}, depth, false);
  } catch (const std::bad_alloc&) {
    GTEST_SKIP() << "the system would not reserve the member lists' address space";
  }

  EXPECT_EQ(srg.getPixelCount(1), static_cast<int>(slice));
  EXPECT_EQ(srg.getPixelCount(2), static_cast<int>(slice / 2));
  EXPECT_EQ(srg.getPixelCount(3), static_cast<int>(slice / 2));
  EXPECT_EQ(srg.getRegionMean(1), 50.0f);
  EXPECT_EQ(srg.getRegionMean(2), 10.0f);
  EXPECT_EQ(srg.getRegionMean(3), 200.0f);
  // Seeds come first in their regions' members, grown voxels after them.
  using Voxel = std::array<int, 3>;
  EXPECT_EQ(srg.getVoxel(3, 0), (Voxel{width - 1, height - 1, depth - 1}));
  EXPECT_EQ(srg.getVoxel(2, 0), (Voxel{0, 0, depth - 1}));
  EXPECT_EQ(srg.getVoxel(2, static_cast<int>(slice / 2) - 1)[2], depth - 1);
  EXPECT_EQ(srg.getVoxel(1, static_cast<int>(slice) - 1)[2], 0);
  srg.writeLabelBytes(marks.data());
  const unsigned char none = srg::byteLabels::unassigned;
  const struct {
    int x, y, z;
    unsigned char label;
  } expected[] = {
      {0, 0, 0, 1},
      {width - 1, height - 1, 0, 1},
      {0, height - 1, depth - 1, 2},
      {width / 2 - 1, 0, depth - 1, 2},
      {width / 2, height - 1, depth - 1, 3},
      {width - 1, height - 1, depth - 1, 3},
      {1000, 1000, depth / 2, none},
      {width - 1, height - 1, depth - 2, none},
      {0, 0, 1, none},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(marks[indexOf(e.x, e.y, e.z)], e.label)
        << "voxel (" << e.x << ", " << e.y << ", " << e.z << ")";
  }
}

}  // namespace
