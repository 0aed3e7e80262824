// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef IMG_RGB_H
#define IMG_RGB_H

#include "srgsegmenter_export.h"

namespace img {

// Three colour channels in red, green, blue order; 0 by default. Exported so
// that library templates instantiated over it stay visible to users.
template <typename T>
struct SRGSEGMENTER_EXPORT RGB {
  T r{};
  T g{};
  T b{};
};

// An image of RGB<unsigned char> is packed 8-bit RGB.
static_assert(sizeof(RGB<unsigned char>) == 3, "RGB<unsigned char> must be exactly three bytes");

}  // namespace img

#endif
