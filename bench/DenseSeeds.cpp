// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "DenseVolume.h"

namespace bench {

namespace {

// Derives seed markers from a volume's grey values, or sets them in a block pattern that ignores
// the values. The first path smooths a float copy, takes its running maximum and minimum, and
// marks voxels that equal either. These filters run as one-dimensional passes over x, y and z,
// which together cover a full box window at less cost; Grid's strides let one line filter serve
// each axis.
struct Grid {
  int width, height, depth;

  std::size_t at(int x, int y, int z) const {
    return (static_cast<std::size_t>(z) * height + y) * width + x;
  }
  int extent(int axis) const { return axis == 0 ? width : axis == 1 ? height : depth; }
  std::size_t stride(int axis) const {
    return axis == 0 ? 1 : axis == 1 ? static_cast<std::size_t>(width) : at(0, 0, 1);
  }
};

// Replaces every line of `data` along `axis` by `reduce` over the window of
// `radius` voxels either side of each voxel, clipped at the volume's faces.
template <typename Reduce>
void filterAxis(std::vector<float>& data, const Grid& grid, int axis, int radius, Reduce reduce) {
  const int length = grid.extent(axis);
  const std::size_t stride = grid.stride(axis);
  std::vector<float> line(static_cast<std::size_t>(length));
  const int lines = static_cast<int>(data.size() / static_cast<std::size_t>(length));
  for (int l = 0; l < lines; ++l) {
    // The line's first voxel: every index whose coordinate along `axis` is 0.
    const std::size_t below = stride, rest = static_cast<std::size_t>(l) / stride;
    const std::size_t first = rest * stride * length + static_cast<std::size_t>(l) % below;
    // Copied out first, since results overwrite the line while later windows still need its old
    // values.
    for (int i = 0; i < length; ++i)
      line[i] = data[first + i * stride];
    for (int i = 0; i < length; ++i) {
      const int low = std::max(0, i - radius), high = std::min(length - 1, i + radius);
      data[first + i * stride] = reduce(line.begin() + low, line.begin() + high + 1);
    }
  }
}

void filterVolume(std::vector<float>& data, const Grid& grid, int radius,
                  const std::function<float(std::vector<float>::const_iterator,
                                            std::vector<float>::const_iterator)>& reduce) {
  for (int axis = 0; axis < 3; ++axis)
    filterAxis(data, grid, axis, radius, reduce);
}

float mean(std::vector<float>::const_iterator low, std::vector<float>::const_iterator high) {
  float sum = 0;
  for (auto i = low; i != high; ++i)
    sum += *i;
  // Divides by the clipped window's own count, so voxels at the faces are not darkened.
  return sum / static_cast<float>(high - low);
}

void markCube(DenseVolume& volume, const Grid& grid, int cx, int cy, int cz, int marker) {
  for (int z = std::max(0, cz - 1); z <= std::min(grid.depth - 1, cz + 1); ++z)
    for (int y = std::max(0, cy - 1); y <= std::min(grid.height - 1, cy + 1); ++y)
      for (int x = std::max(0, cx - 1); x <= std::min(grid.width - 1, cx + 1); ++x)
        volume.markers[grid.at(x, y, z)] = marker;
}

}  // namespace

double DenseVolume::seededFraction() const {
  const auto seeded = std::count_if(markers.begin(), markers.end(), [](int m) { return m != 0; });
  return static_cast<double>(seeded) / static_cast<double>(markers.size());
}

void seedDensely(DenseVolume& volume, double backgroundBelow) {
  const Grid grid{volume.width, volume.height, volume.depth};
  std::vector<float> smooth(volume.values.begin(), volume.values.end());
  for (int pass = 0; pass < 2; ++pass)
    filterVolume(smooth, grid, 1, mean);
  std::vector<float> highest = smooth, lowest = smooth;
  constexpr int window = 4;
  filterVolume(highest, grid, window,
               [](auto low, auto high) { return *std::max_element(low, high); });
  filterVolume(lowest, grid, window,
               [](auto low, auto high) { return *std::min_element(low, high); });

  volume.markers.assign(volume.voxels(), 0);
  for (std::size_t i = 0; i < volume.voxels(); ++i)
    if (smooth[i] < backgroundBelow) volume.markers[i] = 1;
  int group = 1;
  std::size_t i = 0;
  for (int z = 0; z < grid.depth; ++z)
    for (int y = 0; y < grid.height; ++y)
      for (int x = 0; x < grid.width; ++x, ++i) {
        // Exact comparison works because these two filters pass smoothed values through unchanged.
        // On a flat area each voxel equals both, and the test for a marker above 1 skips those
        // already under a cube.
        const bool extremum = smooth[i] == highest[i] || smooth[i] == lowest[i];
        if (!extremum || volume.markers[i] > 1 || smooth[i] < backgroundBelow) continue;
        // The new centre lies outside every earlier cube, so it is at least two voxels from their
        // centres along some axis. This cube may take over parts of them but never a centre, so
        // each group keeps a seed.
        markCube(volume, grid, x, y, z, ++group);
      }
  volume.groups = group;
}

// Writes the markers in place without resizing them, so they must already hold one entry per
// voxel.
void seedHalfInBlocks(DenseVolume& volume, int groups) {
  constexpr int block = 8;
  const Grid grid{volume.width, volume.height, volume.depth};
  const int across = grid.width / block, down = grid.height / block;
  std::size_t i = 0;
  for (int z = 0; z < grid.depth; ++z)
    for (int y = 0; y < grid.height; ++y)
      for (int x = 0; x < grid.width; ++x, ++i) {
        const int bx = x / block, by = y / block, bz = z / block;
        const int index = (bz * down + by) * across + bx;
        // With 32 blocks across and 1,000 groups, block (1, 1, 0) has an even sum and index 33, so
        // it gets group 34; block (1, 0, 0) stays unseeded.
        volume.markers[i] = (bx + by + bz) % 2 == 0 ? 1 + index % groups : 0;
      }
  volume.groups = groups;
}

}  // namespace bench
