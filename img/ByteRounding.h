// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef IMG_BYTEROUNDING_H
#define IMG_BYTEROUNDING_H

#include <cmath>

namespace img::detail {

// A channel value to a byte: clamped to 0 .. 255, rounded half up; not a
// number gives 0.
inline unsigned char roundToByte(double c) {
  if (std::isnan(c)) return 0;
  if (c < 0) return 0;
  if (c > 255) return 255;
  return static_cast<unsigned char>(c + 0.5);
}

}  // namespace img::detail

#endif
