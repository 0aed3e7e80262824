// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "EngineImage.h"

#include "bridge/EngineImages.h"
#include "img/ColorConversion.h"
#include "img/MapElements.h"

namespace bench {

// The pixel type appears only in the return type, so a caller must name it, as in
// toEngineImage<float>(rgb). Each specialization is matched to its declaration in the header by
// that return type alone.
template <>
img::Image<float> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb) {
  return img::mapElements<float>(rgb, bridge::toGrey);
}

template <>
img::Image<img::RGB<float>> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb) {
  return img::mapElements<img::RGB<float>>(rgb, bridge::toFloatRgb);
}

template <>
img::Image<img::luv> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb) {
  return img::to_luv(rgb);
}

}  // namespace bench
