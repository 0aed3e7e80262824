// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef SUPPORT_WIDEPRODUCT_H
#define SUPPORT_WIDEPRODUCT_H

#include <cstdint>

namespace support {

// Exact integer steps beyond 64 bits: a full product of two 64-bit
// numbers, a quotient of a 128-bit number, the count of leading zeros, for
// ExtendedFloat's significands (engine/ExtendedFloat.h) and the exact cubes
// of img/RoundedPowers.cpp. Each
// has a plain version for compilers without a 128-bit integer (MSVC), which
// the tests compare with the compiler's where it has one.

struct Uint128 {
  std::uint64_t high;
  std::uint64_t low;
};

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 NativeUint128;
#endif

inline int leadingZerosPlain(std::uint64_t x) noexcept {
  int n = 0;
  for (int step = 32; step > 0; step /= 2) {
    if (x >> (64 - step) == 0) {
      n += step;
      x <<= step;
    }
  }
  return n;
}

// For x other than 0.
inline int leadingZeros(std::uint64_t x) noexcept {
#if defined(__GNUC__)
  return __builtin_clzll(x);
#else
  return leadingZerosPlain(x);
#endif
}

inline Uint128 productPlain(std::uint64_t a, std::uint64_t b) noexcept {
  const std::uint64_t mask = 0xffffffffu;
  const std::uint64_t a0 = a & mask, a1 = a >> 32, b0 = b & mask, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & mask)};
}

inline Uint128 product(std::uint64_t a, std::uint64_t b) noexcept {
#if defined(__SIZEOF_INT128__)
  const NativeUint128 p = static_cast<NativeUint128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  return productPlain(a, b);
#endif
}

struct Division {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// n / d for a divisor with its top bit set and n.high < d, so that the
// quotient fits 64 bits: two steps of long division in 32-bit digits.
inline Division quotientPlain(Uint128 n, std::uint64_t d) noexcept {
  const std::uint64_t digit = std::uint64_t{1} << 32, mask = digit - 1;
  const std::uint64_t d1 = d >> 32, d0 = d & mask;
  std::uint64_t q[2];
  std::uint64_t rest = n.high;
  const std::uint64_t next[2] = {n.low >> 32, n.low & mask};
  for (int i = 0; i < 2; ++i) {
    // rest < d; the digit estimated from the top digit of d is at most 2 too
    // large.
    std::uint64_t qi = rest / d1, r = rest - qi * d1;
    while (qi >= digit || qi * d0 > ((r << 32) | next[i])) {
      --qi;
      r += d1;
      if (r >= digit) break;
    }
    rest = (rest << 32) + next[i] - qi * d;
    q[i] = qi;
  }
  return {(q[0] << 32) | q[1], rest};
}

// The same for a divisor whose low 32 bits are 0, as those of integers
// converted to ExtendedFloat are: two divisions of 64 by 32 bits, which every
// 64-bit processor has, where a 128-bit quotient takes a library call.
inline Division shortQuotient(Uint128 n, std::uint64_t d) noexcept {
  const std::uint64_t mask = 0xffffffffu, d1 = d >> 32;
  const std::uint64_t q1 = n.high / d1, r1 = n.high % d1;
  const std::uint64_t rest = (r1 << 32) | (n.low >> 32);
  const std::uint64_t q0 = rest / d1, r0 = rest % d1;
  return {(q1 << 32) | q0, (r0 << 32) | (n.low & mask)};
}

inline Division quotient(Uint128 n, std::uint64_t d) noexcept {
  if ((d & 0xffffffffu) == 0) return shortQuotient(n, d);
#if defined(__SIZEOF_INT128__)
  const NativeUint128 whole = (static_cast<NativeUint128>(n.high) << 64) | n.low;
  const std::uint64_t q = static_cast<std::uint64_t>(whole / d);
  return {q, n.low - q * d};
#else
  return quotientPlain(n, d);
#endif
}

}  // namespace support

#endif
