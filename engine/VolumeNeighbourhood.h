// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_VOLUMENEIGHBOURHOOD_H
#define ENGINE_VOLUMENEIGHBOURHOOD_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/IndexDivision.h"

namespace srg {

// The 6-, 18- or 26-connected neighbours of every voxel of a width x height x
// depth grid, voxel (x, y, z) at index (z * height + y) * width + x, as index
// offsets: one table per position class, so that growing never tests bounds.
// The neighbours are the offsets (dz, dy, dx) in {-1, 0, 1}^3 other than
// (0, 0, 0) with |dz| + |dy| + |dx| at most 1, 2 or 3 (6, 18, 26), visited in
// lexicographic order of (dz, dy, dx): the slice before first, then row by
// row, left to right, leaving out what lies outside the grid.
//
// With depth 1 and 6-connectivity these are the 4-neighbours of a 2D grid in
// the order N, W, E, S. The 26-neighbours of a grid of depth 1 are not the
// 8-neighbours of engine/Neighbourhood.h: on the bottom row those put W and
// E before NW, N and NE.
class VolumeNeighbourhood {
 public:
  static constexpr int maxNeighbours = 26;

  struct Offsets {
    std::int32_t count;
    std::int32_t step[maxNeighbours];
    std::int32_t operator[](int i) const noexcept { return step[i]; }
  };

  // The grid holds at most srg::maxGridElements voxels, and a slice's
  // offsets fit 32 bits (srg::sliceOffsetsFit); `connectivity` is one of 6,
  // 18 and 26 (srg::volumeConnectivities).
  VolumeNeighbourhood(int width, int height, int depth, int connectivity);

  // The position class of the voxel at index p, of 32 or 64 bits: 9 * slice
  // class + 3 * row class + column class, each 0 (first), 1 (inner), 2
  // (last). Rows are counted in an int (an image's height), so the row's
  // division is a 32-bit one.
  template <typename Index>
  int classOfIndex(Index p) const noexcept {
    const auto index = static_cast<UnsignedIndex<Index>>(p);
    const auto row = static_cast<std::uint32_t>(rows.quotient(index));
    const std::uint32_t z = slices.quotient(row);
    const std::uint32_t y = row - z * rowsPerSlice;
    const auto x = static_cast<std::uint32_t>(index - static_cast<decltype(index)>(row) * columns);
    return 9 * classOf(z, lastSlice) + 3 * classOf(y, lastRow) + classOf(x, lastColumn);
  }

  const Offsets& offsets(int positionClass) const noexcept { return classes[positionClass]; }

  // The index offsets of the first voxel of every row that holds a
  // neighbour of some voxel, relative to that voxel's row.
  int rowCount() const noexcept { return touchedRows; }
  std::ptrdiff_t rowOffset(int i) const noexcept { return rowOffsets[i]; }

 private:
  static int classOf(std::uint32_t c, std::int64_t last) noexcept {
    return c == 0 ? 0 : c == last ? 2 : 1;
  }

  std::int64_t lastColumn;
  std::int64_t lastRow;
  std::int64_t lastSlice;
  std::uint32_t columns;
  std::uint32_t rowsPerSlice;
  PixelDivision rows;
  IndexDivision slices;
  int touchedRows = 0;
  std::ptrdiff_t rowOffsets[9] = {};
  Offsets classes[27];
};

inline VolumeNeighbourhood::VolumeNeighbourhood(int width, int height, int depth, int connectivity)
    : lastColumn(width > 1 ? width - 1 : -1),
      lastRow(height > 1 ? height - 1 : -1),
      lastSlice(depth > 1 ? depth - 1 : -1),
      // An empty grid has no voxel to look up; its divisors stay valid.
      columns(width > 0 ? static_cast<std::uint32_t>(width) : 1),
      rowsPerSlice(height > 0 ? static_cast<std::uint32_t>(height) : 1),
      rows(columns),
      slices(rowsPerSlice),
      classes{} {
  const int reach = connectivity == 6 ? 1 : connectivity == 18 ? 2 : 3;
  const std::int64_t slice = std::int64_t{width} * height;
  for (int dz = -1; dz <= 1; ++dz) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (std::abs(dz) + std::abs(dy) > reach) continue;
      rowOffsets[touchedRows++] = static_cast<std::ptrdiff_t>(dz * slice + dy * width);
    }
  }
  // Whether a direction stays inside the grid is the same for every voxel of
  // a class, so it is decided at one of them. A class no voxel belongs to
  // keeps what its representative allows; it is never looked up.
  const int columnOf[3] = {0, 1, width - 1};
  const int rowOf[3] = {0, 1, height - 1};
  const int sliceOf[3] = {0, 1, depth - 1};
  for (int k = 0; k < 27; ++k) {
    const int x = columnOf[k % 3], y = rowOf[k / 3 % 3], z = sliceOf[k / 9];
    Offsets& out = classes[k];
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int steps = std::abs(dz) + std::abs(dy) + std::abs(dx);
          if (steps == 0 || steps > reach) continue;
          if (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height || z + dz < 0 ||
              z + dz >= depth)
            continue;
          out.step[out.count++] = static_cast<std::int32_t>(dz * slice + dy * width + dx);
        }
      }
    }
  }
}

}  // namespace srg

#endif
