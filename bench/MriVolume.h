// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_MRIVOLUME_H
#define BENCH_MRIVOLUME_H

#include <optional>
#include <string>

#include "DenseVolume.h"

namespace bench {

// Where Debian's insighttoolkit5-examples puts its T1-weighted head MRI
// (128 x 128 x 62 voxels, 16-bit signed).
inline const std::string mriT1Path =
    "/usr/share/doc/insighttoolkit5-examples/examples/Data/KmeansTest_T1UCharRaw.nii.gz";

// The MRI volume at `path`, read by ITK's NIfTI reader, negative values as 0,
// seeded by seedDensely() with the background (air) below a tenth of its
// largest value; nothing when the file is missing.
std::optional<DenseVolume> loadMriVolume(const std::string& path);

}  // namespace bench

#endif
