// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_SYNTHETICVOLUME_H
#define BENCH_SYNTHETICVOLUME_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

// A 16-bit grey volume of side x side x side voxels, voxel (x, y, z) at index
// (z * side + y) * side + x, with its seeds.
//
// The volume is cut into cells of cellSide voxels per axis; each cell holds
// one smooth round blob, brighter or darker than the background, at a jittered
// place with its own radius and contrast, and every voxel gets independent
// noise. Seeds: a 3 x 3 x 3 cluster at each blob's centre, marked 2 + the
// cell's index (cells in the volume's index order), and one cluster in the
// background near the origin, marked 1. Everything comes from integer hashes
// and + - * / on doubles, so the same side always gives the same bytes.
struct SyntheticVolume {
  static constexpr int cellSide = 32;

  int side = 0;
  std::vector<std::uint16_t> values;
  std::vector<int> markers;  // 0 no seed, k >= 1 a seed of group k
  int groups = 0;            // the largest marker

  std::size_t voxels() const { return values.size(); }
};

// side must be a positive multiple of cellSide.
SyntheticVolume makeSyntheticVolume(int side);

}  // namespace bench

#endif
