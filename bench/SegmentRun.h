// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_SEGMENTRUN_H
#define BENCH_SEGMENTRUN_H

#include <vector>

#include "PhotoSet.h"
#include "bridge/JavaSrgSegmenter.h"

namespace bench {

// One segment() call on a photo into `output` (a byte per pixel).
inline void segmentPhoto(const Photo& photo, std::vector<unsigned char>& output, int mode) {
  segment(reinterpret_cast<const unsigned char*>(photo.rgb.getData()), photo.mask.getData(),
          output.data(), photo.rgb.getWidth(), photo.rgb.getHeight(), mode);
}

}  // namespace bench

#endif
