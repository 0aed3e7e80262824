// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "MriVolume.h"

#include <sys/stat.h>
#include <algorithm>
#include <cstdint>

#include "ItkNiftiReader.h"

namespace bench {

// Turns a NIfTI file into a seeded volume, tracking the largest voxel while copying to derive the
// seeding threshold. A failed stat() yields nothing, while ITK's read errors propagate as
// exceptions.
std::optional<DenseVolume> loadMriVolume(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  const NiftiVolume image = readNiftiVolume(path);
  DenseVolume volume;
  volume.name = "t1";
  volume.width = image.size[0];
  volume.height = image.size[1];
  volume.depth = image.size[2];
  volume.values.resize(image.voxels.size());
  std::int16_t largest = 0;
  for (std::size_t i = 0; i < image.voxels.size(); ++i) {
    // Clamped before the cast, which would otherwise wrap -5 to 65531.
    volume.values[i] = static_cast<std::uint16_t>(std::max<std::int16_t>(0, image.voxels[i]));
    largest = std::max(largest, image.voxels[i]);
  }
  // A largest value of 905 gives 90.5.
  seedDensely(volume, largest / 10.0);
  return volume;
}

}  // namespace bench
