// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_INDEXDIVISION_H
#define ENGINE_INDEXDIVISION_H

#include <cstdint>
#include <type_traits>

#include "engine/Controls.h"
#include "support/WideProduct.h"

namespace srg {

namespace detail {

inline unsigned ceilLog2(std::uint64_t n) noexcept {
  unsigned bits = 0;
  while ((std::uint64_t{1} << bits) < n)
    ++bits;
  return bits;
}

}  // namespace detail

// Division of pixel indices, below 2^31, by a fixed divisor of at least 1. A
// multiplication takes the place of a division, which growing would otherwise
// wait for at every pixel: with s = 31 + ceil(log2 divisor) and m =
// ceil(2^s / divisor), (p * m) >> s is exactly p / divisor, and p * m stays
// below 2^63.
class IndexDivision {
 public:
  explicit IndexDivision(std::uint32_t divisor)
      : shift(31 + detail::ceilLog2(divisor)),
        multiplier(((std::uint64_t{1} << shift) + divisor - 1) / divisor) {}

  std::uint32_t quotient(std::uint32_t p) const noexcept {
    return static_cast<std::uint32_t>((std::uint64_t{p} * multiplier) >> shift);
  }

 private:
  unsigned shift;
  std::uint64_t multiplier;
};

// The same for the 64-bit indices of grids of 2^31 elements or more, below
// 2^40 (srg::maxGridElements): with s = 40 + ceil(log2 divisor), exact for
// the same reason, the product taking up to 81 bits.
class WideIndexDivision {
 public:
  static constexpr unsigned indexBits = 40;
  static_assert(maxGridElements <= std::int64_t{1} << indexBits);

  explicit WideIndexDivision(std::uint32_t divisor)
      : shift(indexBits + detail::ceilLog2(divisor)), multiplier(multiplierFor(divisor, shift)) {}

  std::uint64_t quotient(std::uint64_t p) const noexcept {
    const support::Uint128 product = support::product(p, multiplier);
    if (shift >= 64) return product.high >> (shift - 64);
    return (product.high << (64 - shift)) | (product.low >> shift);
  }

 private:
  // ceil(2^shift / divisor), where 2^shift may pass 2^64 (shift is at least
  // 40): long division in two steps, the second of 32 bits.
  static std::uint64_t multiplierFor(std::uint32_t divisor, unsigned shift) noexcept {
    const std::uint64_t top = std::uint64_t{1} << (shift - 32);
    const std::uint64_t rest = (top % divisor) << 32;
    const std::uint64_t floor = (top / divisor) << 32 | rest / divisor;
    return floor + (rest % divisor != 0);
  }

  unsigned shift;
  std::uint64_t multiplier;
};

// Division of a pixel index of either width by one divisor: a 32-bit index
// takes IndexDivision, a 64-bit one WideIndexDivision.
class PixelDivision {
 public:
  explicit PixelDivision(std::uint32_t divisor) : narrow(divisor), wide(divisor) {}

  template <typename Index>
  Index quotient(Index p) const noexcept {
    static_assert(std::is_same_v<Index, std::uint32_t> || std::is_same_v<Index, std::uint64_t>);
    if constexpr (std::is_same_v<Index, std::uint32_t>)
      return narrow.quotient(p);
    else
      return wide.quotient(p);
  }

 private:
  IndexDivision narrow;
  WideIndexDivision wide;
};

// The unsigned index type of the width of Index, for callers that pass an
// int.
template <typename Index>
using UnsignedIndex = std::conditional_t<(sizeof(Index) > 4), std::uint64_t, std::uint32_t>;

}  // namespace srg

#endif
