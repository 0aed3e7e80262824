// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_VOLUMESET_H
#define BENCH_VOLUMESET_H

#include <memory>

#include "ScikitWatershed.h"
#include "SyntheticVolume.h"

namespace bench {

// The synthetic volume of one side at a time, made on first use, with its
// files for the scikit-image peer written on first use too. Asking for
// another side drops the previous volume and its files, so that a 512^3
// volume never shares the memory with a 256^3 one.
class VolumeSet {
 public:
  const SyntheticVolume& at(int side);
  const ScikitWatershed& watershedPeer(int side);

 private:
  std::unique_ptr<ScikitWatershed> peer;
  std::unique_ptr<SyntheticVolume> volume;
};

}  // namespace bench

#endif
