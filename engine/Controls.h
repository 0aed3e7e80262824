// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_CONTROLS_H
#define ENGINE_CONTROLS_H

#include <climits>
#include <cstdint>

// The values SRG's controls and runs take (engine/SRG.h tells what they
// mean): stated here once, for the engine, which refuses anything else, and
// for every entry point or binding that checks a caller's values before it
// builds an engine.
namespace srg {

// The two kinds of run: processImage() and processVolume().
enum class GridKind { image, volume };

// Connectivity: one of the kind's own values, or 0 for the default of the
// run's kind.
inline constexpr int defaultConnectivity = 0;
inline constexpr int imageConnectivities[] = {4, 8};
inline constexpr int volumeConnectivities[] = {6, 18, 26};
inline constexpr int defaultImageConnectivity = 8;
inline constexpr int defaultVolumeConnectivity = 26;

// Whether a run of `kind` takes `connectivity`.
constexpr bool isValidConnectivity(GridKind kind, int connectivity) noexcept {
  if (connectivity == defaultConnectivity) return true;
  if (kind == GridKind::image) {
    for (const int allowed : imageConnectivities)
      if (connectivity == allowed) return true;
  } else {
    for (const int allowed : volumeConnectivities)
      if (connectivity == allowed) return true;
  }
  return false;
}

// Whether SRG::setConnectivity() takes `connectivity`: whether a run of
// either kind does.
constexpr bool isKnownConnectivity(int connectivity) noexcept {
  return isValidConnectivity(GridKind::image, connectivity) ||
         isValidConnectivity(GridKind::volume, connectivity);
}

// Whether SRG::setGrowthLimit() takes `limit`: a number of at least 0
// (+infinity included); NaN and negatives are refused.
constexpr bool isValidGrowthLimit(double limit) noexcept {
  return limit >= 0;
}

// The most pixels or voxels a run takes, 2^40 (a terabyte of 8-bit voxels):
// every byte count of a run stays far inside 64 bits. Each side, and a
// volume's height times its depth (the rows of its image), is an int.
inline constexpr std::int64_t maxGridElements = std::int64_t{1} << 40;

// Whether the neighbour offsets of a 2D image of width x height pixels fit
// 32 bits: the furthest, to the next row's next pixel, is width + 1.
constexpr bool imageOffsetsFit(int width, int height) noexcept {
  return height < 2 || std::int64_t{width} + 1 <= INT32_MAX;
}

// Whether the neighbour offsets of a volume of width x height slices fit
// 32 bits: the furthest, to the next slice's next row's next voxel, is
// width * height + width + 1.
constexpr bool sliceOffsetsFit(int width, int height) noexcept {
  return std::int64_t{width} * height + width + 1 <= INT32_MAX;
}

}  // namespace srg

#endif
