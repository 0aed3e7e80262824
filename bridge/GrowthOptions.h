// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_GROWTHOPTIONS_H
#define BRIDGE_GROWTHOPTIONS_H

#include <optional>

#include "engine/RunProgress.h"

// How the markers entries (segmentMarkers(), segmentGrey(),
// segmentGreyVolume()) grow their regions; the engine's rules for each are
// in engine/SRG.h.
struct GrowthOptions {
  // Boundary mode: a pixel that touches two different regions when it is
  // taken becomes a boundary pixel instead of joining one.
  bool boundaries = false;
  // The neighbourhood: 4 or 8 for an image, 6, 18 or 26 for a volume; 0 the
  // default, 8 and 26 (engine/Controls.h).
  int connectivity = 0;
  // If set, one byte per pixel or voxel, indexed as the markers: 0 outside.
  // An outside pixel is never reached (label 0); a marker on one is refused.
  const unsigned char* mask = nullptr;
  // If set, a number of at least 0 (srg::isValidGrowthLimit): a pixel is
  // queued only while its distance to the mean of the region reaching it is
  // at most this; pixels never queued end unreached (label 0).
  std::optional<double> growthLimit;
  // Told the fraction of pixels decided; may cancel (see SRG::processImage).
  ProgressCallback progress;
};

#endif
