// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_DENSEVOLUMESET_H
#define BENCH_DENSEVOLUMESET_H

#include <memory>
#include <string>

#include "DenseVolume.h"

namespace bench {

// The densely seeded volume of the rows being run, made on first use;
// asking for another one drops it first, so that two large volumes never
// share the memory.
class DenseVolumeSet {
 public:
  // The cell stack of side^3 voxels (bench/CellStack.h).
  const DenseVolume* cells(int side);
  // The cell stack's values with half of the voxels seeded in blocks, in
  // `groups` groups (seedHalfInBlocks()).
  const DenseVolume* halfSeeded(int side, int groups);
#ifdef SRG_BENCH_ITK
  // The T1 MRI (bench/MriVolume.h), or null where its file is missing.
  const DenseVolume* mri();
#endif

 private:
  std::string current;
  std::unique_ptr<DenseVolume> volume;
};

}  // namespace bench

#endif
