// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef TOOLS_LUV_PLATFORMCONVERSIONS_H
#define TOOLS_LUV_PLATFORMCONVERSIONS_H

#include <cmath>
#include <cstdint>

#include "img/LuvFormulas.h"
#include "img/RoundedPowers.h"

// The conversions' formulas with this machine's pow in place of the
// library's own powers: on x86-64 Linux with glibc, the values the
// library's results were fixed with.
namespace tools {

constexpr std::uint32_t kColourCount = 1u << 24;

// Colour number i is (i >> 16, i >> 8 & 255, i & 255).
inline img::RGB<unsigned char> colourNumber(std::uint32_t i) {
  return {static_cast<unsigned char>(i >> 16), static_cast<unsigned char>(i >> 8),
          static_cast<unsigned char>(i)};
}

inline img::detail::Shares xyzOf(img::RGB<unsigned char> colour) {
  using namespace img::detail;
  return img::detail::xyzOf(sharesOf(kRed, colour.r), sharesOf(kGreen, colour.g),
                            sharesOf(kBlue, colour.b));
}

inline double platformRoot(double Y) {
  return std::pow(Y, img::detail::oneThird);
}

inline double platformCube(double x) {
  return std::pow(x, 3.0);
}

inline img::luv platformLuv(img::RGB<unsigned char> colour) {
  return img::detail::luvFromXyz(xyzOf(colour), platformRoot);
}

inline img::RGB<unsigned char> platformRgb(const img::luv& colour) {
  return img::detail::rgbFromLuv(colour, platformCube);
}

}  // namespace tools

#endif
