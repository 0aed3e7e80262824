// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_SYNTHETICIMAGE_H
#define BENCH_SYNTHETICIMAGE_H

#include "img/Image.h"
#include "img/RGB.h"

namespace bench {

enum class Texture {
  smooth,  // gentle colour gradients with a few soft blobs
  noisy,   // the same, plus strong independent noise on every channel
};

const char* textureName(Texture texture);

// A packed 8-bit RGB picture of the given size. The picture is laid out in
// coordinates relative to the size, so every size shows the same scene, and
// the noise comes from a fixed-seed generator: the same arguments always give
// the same bytes.
img::Image<img::RGB<unsigned char>> makeSyntheticImage(int width, int height, Texture texture);

}  // namespace bench

#endif
