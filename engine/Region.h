// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_REGION_H
#define ENGINE_REGION_H

#include <cstdint>

#include "engine/PixelTraits.h"

namespace srg {

// One region's running mean and member count. Its members are, in joining
// order, the seeds of its group, then the pixels that grew into it; the
// engine keeps which pixels they are. The count has 64 bits, as a region of a
// large volume may hold more than 2^32 voxels.
template <typename T>
struct Region {
  // Weighs one more member's value into the mean; used for seeds and grown
  // pixels alike.
  void add(const T& value) {
    mean = PixelTraits<T>::updatedMean(mean, value, size);
    ++size;
  }

  T mean{};
  std::uint64_t size = 0;
};

}  // namespace srg

#endif
