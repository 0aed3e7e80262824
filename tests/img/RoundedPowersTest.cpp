// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "img/RoundedPowers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

using img::detail::cube;
using img::detail::nearMidpoint;
using img::detail::PowerParts;
using img::detail::powOneThird;

// 2^(-3k) to the power 0x1.5555555555555p-2 = (1 - 2^-54) / 3 is
// 2^-k * 2^(k 2^-54) = 2^-k (1 + k ln 2 * 2^-54 + ...): k ln 2 / 4 units in
// the last place above 2^-k for k > 0, and |k| ln 2 / 2 units of the binade
// below 2^-k for k < 0. So not the cube root 2^-k itself from k = 3 on
// (0.52 units) and below -1 (0.69 units).
TEST(RoundedPowers, PowOneThirdOfPowersOfEightIsAboveTheCubeRoot) {
  const struct {
    int k;
    double units;  // of the last place of 2^-k, or of the binade below it for k < 0
  } cases[] = {{-3, -1}, {-2, -1}, {-1, 0}, {0, 0}, {1, 0}, {2, 0},  {3, 1},
               {4, 1},   {5, 1},   {6, 1},  {8, 1}, {9, 2}, {10, 2}, {300, 52}};
  for (const auto& c : cases) {
    const double expected = std::ldexp(1 + c.units * (c.k < 0 ? 0x1p-53 : 0x1p-52), -c.k);
    EXPECT_EQ(powOneThird(std::ldexp(1.0, -3 * c.k)), expected) << "k = " << c.k;
  }
}

// Within `width` gaps of a midpoint nearMidpoint holds, beyond that it does
// not, but for the midpoint below a power of two, where it holds up to twice
// that; at 1.5 the gaps on either side are 2^-52, at 1 the gap below is 2^-53.
TEST(RoundedPowers, NearMidpointHoldsWithinTheWidth) {
  constexpr double w = 0x1p-7;
  const struct {
    double nearest, rest;
    bool near;
  } cases[] = {
      {1.5, (0.5 - 0.99 * w) * 0x1p-52, true},   {1.5, (0.5 - 1.01 * w) * 0x1p-52, false},
      {1.5, -(0.5 - 0.99 * w) * 0x1p-52, true},  {1.5, -(0.5 - 1.01 * w) * 0x1p-52, false},
      {1.5, (0.5 + 0.99 * w) * 0x1p-52, true},   {1.5, 0, false},
      {1.0, (0.5 - 0.99 * w) * 0x1p-52, true},   {1.0, (0.5 - 1.01 * w) * 0x1p-52, false},
      {1.0, -(0.5 - 0.99 * w) * 0x1p-53, true},  {1.0, -(0.5 - 1.99 * w) * 0x1p-53, true},
      {1.0, -(0.5 - 2.01 * w) * 0x1p-53, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nearMidpoint(PowerParts{c.nearest, c.rest}, w), c.near)
        << c.nearest << " + " << c.rest;
}

// The rough power lies within roughError of a gap of the accurate one, on
// the Y of colours and on positive normal doubles of any size.
TEST(RoundedPowers, RoughPowerIsWithinItsErrorOfTheAccurateOne) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    const double fraction = 1 + static_cast<double>(random() >> 12) * 0x1p-52;
    const int exponent =
        i % 2 == 0 ? -static_cast<int>(random() % 7) - 1 : static_cast<int>(random() % 2040) - 1020;
    const double y = std::ldexp(fraction, exponent);
    const PowerParts rough = img::detail::roughPowOneThirdParts(y);
    const PowerParts exact = img::detail::powOneThirdParts(y);
    const double gap = std::fabs(img::detail::farther(exact) - exact.nearest);
    ASSERT_LE(std::fabs((rough.nearest - exact.nearest) + (rough.rest - exact.rest)),
              img::detail::roughError * gap)
        << y;
    if (!nearMidpoint(rough, 0x1p-7 + img::detail::roughError)) {
      ASSERT_EQ(rough.nearest, exact.nearest) << y;
    }
  }
}

// With an 18-bit significand M, x = M / 2^17 has the cube M^3 / 2^51: exact
// where M^3 has at most 53 bits, and exactly halfway between two doubles
// where it has 54 bits and is odd; there ties go to the even one.
TEST(RoundedPowers, CubeIsExactOrRoundedHalfToEven) {
  unsigned ties = 0;
  for (std::uint64_t M = 1u << 17; M < (1u << 18); ++M) {
    std::uint64_t exact = M * M * M;  // below 2^54
    if (exact >> 53 != 0 && (exact & 1) != 0) {
      exact = ((exact >> 1) & 1) == 0 ? exact - 1 : exact + 1;
      ++ties;
    }
    const double x = std::ldexp(static_cast<double>(M), -17);
    ASSERT_EQ(cube(x), std::ldexp(static_cast<double>(exact), -51)) << "M = " << M;
  }
  EXPECT_GT(ties, 20000u);
}

TEST(RoundedPowers, CubeRoundsToNearest) {
  // (1 + 2^-52)^3 = 1 + 3 2^-52 + 3 2^-104 + 2^-156.
  EXPECT_EQ(cube(1 + 0x1p-52), 1 + 3 * 0x1p-52);
  // (1 - 2^-53)^3 = 1 - 3 2^-53 + 3 2^-106 - 2^-159.
  EXPECT_EQ(cube(1 - 0x1p-53), 1 - 3 * 0x1p-53);
  // 24 / 116, the least x that to_rgb cubes.
  const double x = 24.0 / 116;
  EXPECT_NEAR(cube(x), x * x * x, 2 * std::numeric_limits<double>::epsilon() * x * x * x);
}

// The largest cubes: 1.25 2^341 cubes to 1.953125 2^1023, a double; from
// 1.5 2^341 on, the cube is beyond the largest double.
TEST(RoundedPowers, CubeBeyondTheLargestDoubleIsInfinity) {
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(cube(0x1.4p341), 0x1.f4p1023);
  EXPECT_EQ(cube(0x1p341), 0x1p1023);
  EXPECT_EQ(cube(0x1.8p341), infinity);
  EXPECT_EQ(cube(0x1p342), infinity);
  EXPECT_EQ(cube(1e300), infinity);
  EXPECT_EQ(cube(infinity), infinity);
  EXPECT_TRUE(std::isnan(cube(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
