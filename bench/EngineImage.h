// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_ENGINEIMAGE_H
#define BENCH_ENGINEIMAGE_H

#include "img/Image.h"
#include "img/RGB.h"
#include "img/luv.h"

namespace bench {

// The engine's input made from 8-bit RGB the way the library's entry point
// makes it: channels unscaled for RGB<float>, (R + G + B) / 3 for grey, and
// img::to_luv for L*u*v*.
template <typename T>
img::Image<T> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb);

template <>
img::Image<float> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb);
template <>
img::Image<img::RGB<float>> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb);
template <>
img::Image<img::luv> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb);

}  // namespace bench

#endif
