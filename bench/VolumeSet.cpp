// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "VolumeSet.h"

namespace bench {

const SyntheticVolume& VolumeSet::at(int side) {
  if (!volume || volume->side != side) {
    // Should making the new volume throw, both pointers are left empty and the next call starts
    // afresh.
    peer.reset();
    volume.reset();
    volume = std::make_unique<SyntheticVolume>(makeSyntheticVolume(side));
  }
  return *volume;
}

const ScikitWatershed& VolumeSet::watershedPeer(int side) {
  // Must come first: it drops a peer of another side, so one still present fits this volume.
  const SyntheticVolume& current = at(side);
  if (!peer) peer = std::make_unique<ScikitWatershed>(current);
  return *peer;
}

}  // namespace bench
