// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "CellStack.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// Builds a noisy 16-bit test volume in stages: a float field of expected photon counts starts at
// the background level, ellipsoids are painted into it, and each voxel then becomes a Poisson draw
// scaled by the gain. One generator, seeded from the side, serves first the cells and then the
// noise, so the order of the draws is part of the result. Seeding comes last because it reads the
// finished values.
constexpr double backgroundPhotons = 8, dimmestCell = 60, brightestCell = 240;
constexpr double gain = 64;  // 16-bit units per photon
// One cell per this many voxels, of radii 4 to 10 voxels per axis.
constexpr double voxelsPerCell = 14.0 * 14 * 14;
constexpr int minRadius = 4, maxRadius = 10;

}  // namespace

DenseVolume makeCellStack(int side) {
  if (side < 2 * maxRadius)
    throw std::invalid_argument("makeCellStack: side " + std::to_string(side) + " is below " +
                                std::to_string(2 * maxRadius));
  DenseVolume volume;
  volume.name = "cells";
  volume.width = volume.height = volume.depth = side;
  const std::size_t count = static_cast<std::size_t>(side) * side * side;
  std::vector<float> photons(count, static_cast<float>(backgroundPhotons));
  std::mt19937_64 random(0xce115u + static_cast<unsigned>(side));
  std::uniform_int_distribution<int> radius(minRadius, maxRadius), place(0, side - 1);
  std::uniform_real_distribution<double> brightness(dimmestCell, brightestCell);
  // Truncated: side 64 has 262,144 voxels, and 262,144 / 2,744 gives 95 cells.
  const int cells = static_cast<int>(static_cast<double>(count) / voxelsPerCell);
  for (int c = 0; c < cells; ++c) {
    const int cx = place(random), cy = place(random), cz = place(random);
    const int rx = radius(random), ry = radius(random), rz = radius(random);
    const double peak = brightness(random);
    for (int z = std::max(0, cz - rz); z <= std::min(side - 1, cz + rz); ++z)
      for (int y = std::max(0, cy - ry); y <= std::min(side - 1, cy + ry); ++y)
        for (int x = std::max(0, cx - rx); x <= std::min(side - 1, cx + rx); ++x) {
          const double dx = double(x - cx) / rx, dy = double(y - cy) / ry, dz = double(z - cz) / rz;
          const double t = dx * dx + dy * dy + dz * dz;
          if (t >= 1) continue;
          // Brighter towards the centre, as a nucleus stains.
          float& at = photons[(static_cast<std::size_t>(z) * side + y) * side + x];
          // The brighter cell wins where two overlap, so the painting order does not matter. A
          // cell of peak 60 falls from 68 photons at its centre to just above 38 at its rim.
          at = std::max(at, static_cast<float>(backgroundPhotons + peak * (1 - 0.5 * t)));
        }
  }
  volume.values.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::poisson_distribution<int> noise(photons[i]);
    volume.values[i] = static_cast<std::uint16_t>(std::min(65535.0, noise(random) * gain));
  }
  // (8 + 60 / 3) * 64 = 1792, between the mean background of 512 and the dimmest rim of about
  // 2432.
  seedDensely(volume, (backgroundPhotons + dimmestCell / 3) * gain);
  return volume;
}

}  // namespace bench
