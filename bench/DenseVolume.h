// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_DENSEVOLUME_H
#define BENCH_DENSEVOLUME_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// A 16-bit grey volume of width x height x depth voxels, voxel (x, y, z) at
// index (z * height + y) * width + x, with dense seeds, as a thresholded
// background and automatic markers give them: see seedDensely().
struct DenseVolume {
  std::string name;
  int width = 0, height = 0, depth = 0;
  std::vector<std::uint16_t> values;
  std::vector<int> markers;  // 0 no seed, k >= 1 a seed of group k
  int groups = 0;            // the largest marker

  std::size_t voxels() const { return values.size(); }
  double seededFraction() const;
};

// Marks the volume's seeds: group 1 for every voxel whose smoothed value (two
// passes of a 3 x 3 x 3 box filter) lies below `backgroundBelow`, then, at
// every other voxel that is the largest or the smallest smoothed value of the
// 9 x 9 x 9 window around it, a 3 x 3 x 3 cube of seeds
// of a group of its own, 2, 3, ... in index order.
// A cube overwrites the marks under it; an extremum that already lies under a
// cube adds none.
void seedDensely(DenseVolume& volume, double backgroundBelow);

// Replaces the volume's seeds by half of its voxels: of the 8 x 8 x 8 blocks
// the volume is cut into (its sides multiples of 8), those whose block
// coordinates have an even sum are seeded whole, block b in index order
// with group 1 + b % groups.
void seedHalfInBlocks(DenseVolume& volume, int groups);

}  // namespace bench

#endif
