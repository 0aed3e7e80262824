// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_ITKNIFTIREADER_H
#define BENCH_ITKNIFTIREADER_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// A NIfTI volume read by ITK's reader as 16-bit signed voxels, x fastest,
// and its size along x, y and z. Throws what ITK throws for a file it
// cannot read.
struct NiftiVolume {
  std::array<int, 3> size{};
  std::vector<std::int16_t> voxels;
};
NiftiVolume readNiftiVolume(const std::string& path);

}  // namespace bench

#endif
