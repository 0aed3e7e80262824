// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The corrections of the root in L* (img/LightnessRoot.h), checked entry by
// entry against what they must be, independently of the hash over every
// colour's L*u*v* in ColorConversionTest: each listed Y is the Y of an 8-bit
// colour on the root branch, and its root is the other of the two doubles
// around its power, which lies close to their midpoint. Where the maths
// library is the one the values were fixed with (glibc on x86-64), its pow
// gives exactly the library's root, listed or not.

#include "img/LightnessRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include "img/LuvFormulas.h"
#include "img/RoundedPowers.h"
#include "support/FloatBits.h"

namespace {

using support::bitsOf;
using support::fromBits;

// Y of the colour, as the L* formula sums it: red, green, then blue.
double yOf(unsigned r, unsigned g, unsigned b) {
  return 0.212671 * (r / 255.0) + 0.71516 * (g / 255.0) + 0.072169 * (b / 255.0);
}

const img::detail::RootCorrections& listed = img::detail::lightnessRootCorrections;

TEST(LightnessRoot, EveryCorrectionIsTheYOfAColourOnTheRootBranch) {
  ASSERT_EQ(listed.count, 15226u);
  for (std::size_t i = 1; i < listed.count; ++i)
    ASSERT_LT(listed.farther[i - 1], listed.farther[i]) << "ascending, once each: entry " << i;
  std::vector<bool> found(listed.count, false);
  for (unsigned colour = 0; colour < (1u << 24); ++colour) {
    const double Y = yOf(colour >> 16, (colour >> 8) & 255, colour & 255);
    if (Y < img::detail::kEpsilon) continue;
    const std::uint64_t* end = listed.farther + listed.count;
    const std::uint64_t* at = std::lower_bound(listed.farther, end, bitsOf(Y));
    if (at != end && *at == bitsOf(Y)) found[static_cast<std::size_t>(at - listed.farther)] = true;
  }
  for (std::size_t i = 0; i < listed.count; ++i)
    EXPECT_TRUE(found[i]) << std::hex << "entry " << std::dec << i << ", 0x" << std::hex
                          << listed.farther[i] << ", is no colour's Y";
}

// The root of a listed Y is one step from the nearest double, and the two
// enclose the power, near their midpoint: within the table's width of a
// gap, by the x87 unit's powl, good to about 2^-11 of a gap.
TEST(LightnessRoot, ListedRootsAreTheOtherDoubleAroundThePower) {
  for (std::size_t i = 0; i < listed.count; ++i) {
    const double Y = fromBits(listed.farther[i]);
    const double root = img::detail::lightnessRoot(Y);
    const double nearest = img::detail::powOneThird(Y);
    const std::uint64_t apart = bitsOf(root) > bitsOf(nearest) ? bitsOf(root) - bitsOf(nearest)
                                                               : bitsOf(nearest) - bitsOf(root);
    ASSERT_EQ(apart, 1u) << std::hex << "Y 0x" << listed.farther[i];
#if LDBL_MANT_DIG >= 64
    const long double power =
        std::pow(static_cast<long double>(Y), static_cast<long double>(img::detail::oneThird));
    const long double low = std::fmin(root, nearest), high = std::fmax(root, nearest);
    const long double gap = high - low;
    EXPECT_TRUE(low <= power && power <= high) << std::hex << "Y 0x" << listed.farther[i];
    EXPECT_LE(std::fabs(power - (low + gap / 2)), (listed.width + 0x1p-10) * gap)
        << std::hex << "Y 0x" << listed.farther[i];
#endif
  }
}

#if defined(__GLIBC__) && defined(__x86_64__)
// glibc's pow, on which the values were fixed, on every listed Y and on
// every 61st colour's.
TEST(LightnessRoot, GivesGlibcsPow) {
  for (std::size_t i = 0; i < listed.count; ++i) {
    const double Y = fromBits(listed.farther[i]);
    ASSERT_EQ(bitsOf(img::detail::lightnessRoot(Y)), bitsOf(std::pow(Y, img::detail::oneThird)))
        << std::hex << "Y 0x" << listed.farther[i];
  }
  for (unsigned colour = 0; colour < (1u << 24); colour += 61) {
    const double Y = yOf(colour >> 16, (colour >> 8) & 255, colour & 255);
    if (Y < img::detail::kEpsilon) continue;
    ASSERT_EQ(bitsOf(img::detail::lightnessRoot(Y)), bitsOf(std::pow(Y, img::detail::oneThird)))
        << std::hex << "colour 0x" << colour;
  }
}
#endif

}  // namespace
