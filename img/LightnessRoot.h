// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef IMG_LIGHTNESSROOT_H
#define IMG_LIGHTNESSROOT_H

#include <cstddef>
#include <cstdint>

namespace img::detail {

// Y to the power 1/3 (the double nearest one third) in the L* formula of
// img::to_luv, for the Y of an 8-bit colour at least 0.008856: the bits that
// glibc's pow gives, on which the library's L*u*v* values were fixed, now on
// every platform. That pow is not correctly rounded: for 15,226 of the
// 16,776,905 such Y it gives the farther of the two doubles around the
// exact power. The root is the nearer one (powOneThird), except for the Y
// listed in lightnessRootCorrections.
double lightnessRoot(double Y);

// The Y (as bit patterns, ascending) whose root is the farther double. The
// power of each lies within `width` gaps of the midpoint between the two
// doubles, so only Y for which nearMidpoint holds with that width are looked
// up. Made by the tool srg_luv_corrections.
struct RootCorrections {
  const std::uint64_t* farther;
  std::size_t count;
  double width;
};
extern const RootCorrections lightnessRootCorrections;

}  // namespace img::detail

#endif
