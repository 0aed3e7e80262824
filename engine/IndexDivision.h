// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_INDEXDIVISION_H
#define ENGINE_INDEXDIVISION_H

#include <cstdint>

namespace srg {

// Division of pixel indices, below 2^31, by a fixed divisor of at least 1. A
// multiplication takes the place of a division, which growing would otherwise
// wait for at every pixel: with s = 31 + ceil(log2 divisor) and m =
// ceil(2^s / divisor), (p * m) >> s is exactly p / divisor, and p * m stays
// below 2^63.
class IndexDivision {
 public:
  explicit IndexDivision(std::uint32_t divisor)
      : shift(31 + ceilLog2(divisor)),
        multiplier(((std::uint64_t{1} << shift) + divisor - 1) / divisor) {}

  std::uint32_t quotient(std::uint32_t p) const noexcept {
    return static_cast<std::uint32_t>((std::uint64_t{p} * multiplier) >> shift);
  }

 private:
  static unsigned ceilLog2(std::uint32_t n) noexcept {
    unsigned bits = 0;
    while ((std::uint64_t{1} << bits) < n)
      ++bits;
    return bits;
  }

  unsigned shift;
  std::uint64_t multiplier;
};

}  // namespace srg

#endif
