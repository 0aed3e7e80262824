// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef IMG_ROUNDEDPOWERS_H
#define IMG_ROUNDEDPOWERS_H

#include <cmath>

#include "support/FloatBits.h"

namespace img::detail {

// The two powers of the L* formula, computed with double arithmetic and
// integer operations alone, so that they give the same bits on every
// platform whatever its maths library does. Both results are the double
// nearest the exact power (ties to even).

// y to the power oneThird, the double nearest 1/3 (0x1.5555555555555p-2,
// a little below one third: for y < 1 the result lies above the cube root
// by up to a unit in the last place), for positive normal y.
//
// The power is first found to about 95 bits as `nearest` + `rest`: nearest
// is the result, and `rest` the remainder of that approximation beyond it,
// smaller than half a unit of nearest's last place. Where |rest| lies close
// to half a unit, another way of computing the power may round the other
// way.
constexpr double oneThird = 1.0 / 3.0;
struct PowerParts {
  double nearest;
  double rest;
};
PowerParts powOneThirdParts(double y);
inline double powOneThird(double y) {
  return powOneThirdParts(y).nearest;
}

// The same power found more cheaply, to within roughError of a gap between
// two doubles: where nearMidpoint(rough, width + roughError) is false, the
// power lies farther than `width` gaps from a midpoint, and both parts have
// the same nearest.
constexpr double roughError = 0x1p-10;
PowerParts roughPowOneThirdParts(double y);

// The double next to a positive nearest on rest's side (below for a rest of
// -0): the other double of the two around the power.
inline double farther(const PowerParts& power) {
  // Without a branch, which would go either way at random: the sign bit of
  // rest picks the neighbour below.
  const std::uint64_t restIsNegative = support::bitsOf(power.rest) >> 63;
  return support::fromBits(support::bitsOf(power.nearest) + 1 - 2 * restIsNegative);
}

// Whether nearest + rest, for a positive nearest, may lie near a midpoint
// between two doubles, where a power found to fewer bits could round the
// other way: true within `width` gaps of one (between the doubles around
// it), false beyond that (beyond 2 width gaps below a power of two, where
// the gap below is half the gap above). The test rounds the power moved by
// `width` gaps either way.
inline bool nearMidpoint(const PowerParts& power, double width) {
  const double gapAbove =
      support::fromBits(support::bitsOf(power.nearest) & 0x7ff0000000000000u) * 0x1p-52;
  const double reach = gapAbove * width;
  return power.nearest + (power.rest - reach) != power.nearest + (power.rest + reach);
}

// x * x * x with one rounding, for x at least 2^-340 (no cube below the
// smallest normal double); infinity where the cube is too large for a
// double, and not a number for not a number.
double cube(double x);

}  // namespace img::detail

#endif
