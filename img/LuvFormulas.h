// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef IMG_LUVFORMULAS_H
#define IMG_LUVFORMULAS_H

#include "img/ByteRounding.h"
#include "img/RGB.h"
#include "img/luv.h"

// The per-pixel formulas of img::to_luv and img::to_rgb, over the power
// functions they use: the conversions pass the library's own, and the tools
// that check them against the platform's pow pass that.
namespace img::detail {

constexpr double kUn = 0.197839;
constexpr double kVn = 0.468342;
constexpr double kEpsilon = 0.008856;
constexpr double kKappa = 903.3;

// Every product, quotient and sum below is written in the order it must be
// evaluated; regrouping changes the low bits of u and v for many colours.

// A byte's channel value c = byte / 255 contributes a product to each of X,
// Y and Z; a colour's X, Y and Z are the sums of its channels' products, red
// first.
struct Shares {
  double X, Y, Z;
};
constexpr double kRed[3] = {0.412453, 0.212671, 0.019334};
constexpr double kGreen[3] = {0.35758, 0.71516, 0.119193};
constexpr double kBlue[3] = {0.180423, 0.072169, 0.950227};

inline Shares sharesOf(const double (&column)[3], unsigned char byte) {
  const double c = byte / 255.0;
  return Shares{column[0] * c, column[1] * c, column[2] * c};
}

inline Shares xyzOf(const Shares& r, const Shares& g, const Shares& b) {
  return Shares{r.X + g.X + b.X, r.Y + g.Y + b.Y, r.Z + g.Z + b.Z};
}

// `root(Y)` is Y to the power 1/3 (the double nearest one third).
template <typename Root>
luv luvFromXyz(const Shares& xyz, Root root) {
  const double X = xyz.X, Y = xyz.Y, Z = xyz.Z;
  if (Y == 0) return luv{};
  const double L = Y < kEpsilon ? kKappa * Y : 116 * root(Y) - 16;
  const double d = X + 15 * Y + 3 * Z;
  return luv{L, 13 * L * (4 * X / d - kUn), 13 * L * (9 * Y / d - kVn)};
}

// `cube(x)` is x to the power 3.
template <typename Cube>
RGB<unsigned char> rgbFromLuv(const luv& in, Cube cube) {
  const double L = in.L;
  if (L == 0) return RGB<unsigned char>{};
  const double u = in.u / 13 / L + kUn;
  const double v = in.v / 13 / L + kVn;
  const double Y = L < 8 ? L / kKappa : cube((L + 16) / 116);
  const double X = 9 * u * Y / 4 / v;
  const double Z = ((9 / v - 15) * Y - X) / 3;
  const double R = 255 * (3.2404813432 * X - 1.5371515163 * Y - 0.4985363262 * Z);
  const double G = 255 * (-0.96925495 * X + 1.8759900015 * Y + 0.0415559266 * Z);
  const double B = 255 * (0.0556466391 * X - 0.2040413384 * Y + 1.0573110696 * Z);
  return RGB<unsigned char>{roundToByte(R), roundToByte(G), roundToByte(B)};
}

}  // namespace img::detail

#endif
