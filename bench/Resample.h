// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_RESAMPLE_H
#define BENCH_RESAMPLE_H

#include "img/Image.h"
#include "img/RGB.h"

namespace bench {

// Both resamplers place each target pixel's centre at the matching relative
// position in the source, (x + 0.5) * sourceWidth / width - 0.5 and the same
// down the rows, and use only + - * / so that every build makes the same
// bytes.

// Bilinear: the four source pixels around that position, weighted by
// distance and clamped at the edges, each channel rounded half up.
img::Image<img::RGB<unsigned char>> resizeBilinear(const img::Image<img::RGB<unsigned char>>& rgb,
                                                   int width, int height);

// Nearest neighbour: the source pixel under that position. Seed labels stay
// labels.
img::Image<unsigned char> resizeNearest(const img::Image<unsigned char>& labels, int width,
                                        int height);

}  // namespace bench

#endif
