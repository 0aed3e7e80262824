// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "DenseVolumeSet.h"

#include <optional>
#include <utility>

#include "CellStack.h"
#ifdef SRG_BENCH_ITK
#include "MriVolume.h"
#endif

namespace bench {

// Keeps one generated or loaded volume at a time, with a name recording which one: a request for
// the same name returns it again, another replaces it. A returned pointer therefore holds only
// until a different volume is asked for.
const DenseVolume* DenseVolumeSet::cells(int side) {
  const std::string name = "cells/" + std::to_string(side);
  if (name != current) {
    volume.reset();
    volume = std::make_unique<DenseVolume>(makeCellStack(side));
    current = name;
  }
  return volume.get();
}

const DenseVolume* DenseVolumeSet::halfSeeded(int side, int groups) {
  const std::string name = "half/" + std::to_string(side) + "/" + std::to_string(groups);
  if (name != current) {
    volume.reset();
    volume = std::make_unique<DenseVolume>(makeCellStack(side));
    // Overwrites the markers that makeCellStack() has already sized and filled.
    seedHalfInBlocks(*volume, groups);
    current = name;
  }
  return volume.get();
}

#ifdef SRG_BENCH_ITK
const DenseVolume* DenseVolumeSet::mri() {
  if (current != "t1") {
    volume.reset();
    std::optional<DenseVolume> loaded = loadMriVolume(mriT1Path);
    if (loaded) volume = std::make_unique<DenseVolume>(std::move(*loaded));
    // Set even when loading gave nothing, so a missing file is not tried again until another
    // volume has been requested.
    current = "t1";
  }
  return volume.get();
}
#endif

}  // namespace bench
