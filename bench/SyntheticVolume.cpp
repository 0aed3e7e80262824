// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "SyntheticVolume.h"

#include <stdexcept>
#include <string>

namespace bench {

namespace {

// SplitMix64's finaliser: a well-mixed 64-bit value for any key.
std::uint64_t mix(std::uint64_t key) {
  key += 0x9e3779b97f4a7c15u;
  key = (key ^ (key >> 30)) * 0xbf58476d1ce4e5b9u;
  key = (key ^ (key >> 27)) * 0x94d049bb133111ebu;
  return key ^ (key >> 31);
}

// An integer in [low, high] drawn from `key`.
int draw(std::uint64_t key, int low, int high) {
  // The remainder is taken unsigned, so it can't be negative: for -4 to 4 the span is 9, the
  // remainder 0 to 8 and the result -4 to 4. `high` must not be below `low`.
  return low + static_cast<int>(mix(key) % static_cast<std::uint64_t>(high - low + 1));
}

constexpr int background = 20000;
constexpr int noiseAmplitude = 1500;
constexpr int maxJitter = 4;
// The largest radius keeps every blob inside its cell, whatever its jitter,
// so that the background stays one connected region.
constexpr int minRadius = 6, maxRadius = SyntheticVolume::cellSide / 2 - maxJitter - 1;

struct Blob {
  int cx, cy, cz;
  int radius;
  int contrast;  // the value change at the centre, either sign
};

Blob blobOfCell(int i, int j, int k, int cells) {
  // The cell's index in the volume's order. Each cell owns the eight keys from cell * 8 on, so its
  // draws don't share a key with one another or with another cell's: cell 1 uses 8 to 13.
  const auto cell = static_cast<std::uint64_t>((k * cells + j) * cells + i);
  const int half = SyntheticVolume::cellSide / 2;
  const int magnitude = draw(cell * 8 + 4, 6000, 25000);
  // One blob in three is dark, at half the drawn magnitude. With the noise, samples therefore stay
  // between 20000 - 12500 - 1500 = 6000 and 20000 + 25000 + 1500 = 46500, clear of both clamps in
  // toSample().
  return {i * SyntheticVolume::cellSide + half + draw(cell * 8 + 0, -maxJitter, maxJitter),
          j * SyntheticVolume::cellSide + half + draw(cell * 8 + 1, -maxJitter, maxJitter),
          k * SyntheticVolume::cellSide + half + draw(cell * 8 + 2, -maxJitter, maxJitter),
          draw(cell * 8 + 3, minRadius, maxRadius),
          draw(cell * 8 + 5, 0, 2) == 0 ? -magnitude / 2 : magnitude};
}

// The blob's smooth bump at a squared distance from its centre: its full
// contrast there, falling to 0 at its radius.
double bump(const Blob& blob, int squaredDistance) {
  // A ratio of squares needs no root: at radius 10 and squared distance 50, t is 0.5 and a quarter
  // of the contrast remains.
  const double t = static_cast<double>(squaredDistance) / (blob.radius * blob.radius);
  return t < 1 ? blob.contrast * (1 - t) * (1 - t) : 0;
}

std::uint16_t toSample(double value) {
  if (value <= 0) return 0;
  if (value >= 65535) return 65535;
  return static_cast<std::uint16_t>(value + 0.5);
}

// Nothing is bounds-checked here, so the centre must lie at least one voxel inside every face.
// Blob centres do, being 12 to 20 voxels into their cell.
void markCluster(SyntheticVolume& volume, int cx, int cy, int cz, int marker) {
  const std::size_t side = static_cast<std::size_t>(volume.side);
  for (int dz = -1; dz <= 1; ++dz)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        volume.markers[((cz + dz) * side + (cy + dy)) * side + (cx + dx)] = marker;
}

}  // namespace

SyntheticVolume makeSyntheticVolume(int side) {
  if (side <= 0 || side % SyntheticVolume::cellSide != 0) {
    throw std::invalid_argument("makeSyntheticVolume: side " + std::to_string(side) +
                                " is not a positive multiple of " +
                                std::to_string(SyntheticVolume::cellSide));
  }
  const int cells = side / SyntheticVolume::cellSide;
  SyntheticVolume volume;
  volume.side = side;
  // The cast comes first so that the whole product is computed in std::size_t; side * side * side
  // in int would overflow from 1291 on.
  const std::size_t count = static_cast<std::size_t>(side) * side * side;
  volume.values.resize(count);
  volume.markers.assign(count, 0);
  std::vector<Blob> blobs;
  // i runs fastest, so a blob's position in the vector equals the cell index that the voxel loop
  // computes below.
  for (int k = 0; k < cells; ++k)
    for (int j = 0; j < cells; ++j)
      for (int i = 0; i < cells; ++i)
        blobs.push_back(blobOfCell(i, j, k, cells));

  std::size_t index = 0;
  for (int z = 0; z < side; ++z) {
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x, ++index) {
        const int cell =
            ((z / SyntheticVolume::cellSide) * cells + y / SyntheticVolume::cellSide) * cells +
            x / SyntheticVolume::cellSide;
        const Blob& blob = blobs[static_cast<std::size_t>(cell)];
        const int dx = x - blob.cx, dy = y - blob.cy, dz = z - blob.cz;
        // The large offset keeps the voxels' noise keys apart from the small keys the blobs draw
        // from.
        const int noise = draw(0x5eed0000000000u + index, -noiseAmplitude, noiseAmplitude);
        volume.values[index] =
            toSample(background + bump(blob, dx * dx + dy * dy + dz * dz) + noise);
      }
    }
  }

  // Covers voxels 1 to 3 per axis, out of reach of the first blob, whose centre is at 12 or beyond
  // with a radius of at most 11.
  markCluster(volume, 2, 2, 2, 1);
  for (std::size_t b = 0; b < blobs.size(); ++b)
    markCluster(volume, blobs[b].cx, blobs[b].cy, blobs[b].cz, static_cast<int>(b) + 2);
  volume.groups = static_cast<int>(blobs.size()) + 1;
  return volume;
}

}  // namespace bench
