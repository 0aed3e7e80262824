// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_ENGINEIMAGES_H
#define BRIDGE_ENGINEIMAGES_H

#include <cstddef>

#include "bridge/JavaSrgSegmenter.h"
#include "img/ByteRounding.h"
#include "img/ColorConversion.h"
#include "img/Image.h"
#include "img/MapElements.h"
#include "img/RGB.h"
#include "img/luv.h"

// What the bridge's entry points share between the packed bytes they take and
// the engine: the colour-mode dispatch and the way back from an engine value
// to 8-bit RGB.
namespace bridge {

using PackedImage = img::Image<img::RGB<unsigned char>>;

inline img::RGB<float> toFloatRgb(img::RGB<unsigned char> p) {
  return {static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b)};
}

// The channel mean, divided in double and stored as the nearest float.
inline float toGrey(img::RGB<unsigned char> p) {
  return static_cast<float>((p.r + p.g + p.b) / 3.0);
}

// The image whose element i is convert(the colour in bytes 3i, 3i + 1 and
// 3i + 2 of `image`).
template <typename Out, typename Convert>
img::Image<Out> mapPacked(const unsigned char* image, int width, int height, Convert convert) {
  img::Image<Out> out(width, height, img::forOverwrite);
  Out* target = out.getWritableData();
  for (std::size_t i = 0, n = out.getSize(); i < n; ++i)
    target[i] = convert(img::RGB<unsigned char>{image[3 * i], image[3 * i + 1], image[3 * i + 2]});
  return out;
}

// The one dispatch point from a colour mode (the table in JavaSrgSegmenter.h)
// to the engine: makes the engine image of the packed bytes `image`, 3 *
// width * height of them, for `mode` and returns visit(engineImage). The
// engine image is made straight from the caller's bytes, without a copy of
// them. `visit` is generic over the engine pixel type and returns the same
// type for each.
template <typename Visit>
auto visitEngineImage(const unsigned char* image, int width, int height, int mode, Visit&& visit) {
  switch (mode) {
    case rgbMode:
      return visit(mapPacked<img::RGB<float>>(image, width, height, toFloatRgb));
    case grayMode:
      return visit(mapPacked<float>(image, width, height, toGrey));
    default:  // luvMode and every value not named above
      return visit(img::to_luv(image, width, height));
  }
}

// An engine image back to 8-bit RGB: L*u*v* through img::to_rgb, the other
// types channel by channel (grey into all three), rounded half up and clamped
// as img::to_rgb rounds.
inline PackedImage toPackedRgb(const img::Image<img::luv>& colours) {
  return img::to_rgb(colours);
}

inline PackedImage toPackedRgb(const img::Image<img::RGB<float>>& colours) {
  return img::mapElements<img::RGB<unsigned char>>(colours, [](img::RGB<float> c) {
    using img::detail::roundToByte;
    return img::RGB<unsigned char>{roundToByte(c.r), roundToByte(c.g), roundToByte(c.b)};
  });
}

inline PackedImage toPackedRgb(const img::Image<float>& colours) {
  return img::mapElements<img::RGB<unsigned char>>(colours, [](float c) {
    const unsigned char b = img::detail::roundToByte(c);
    return img::RGB<unsigned char>{b, b, b};
  });
}

}  // namespace bridge

#endif
