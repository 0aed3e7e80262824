// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_EXTENDEDFLOAT_H
#define ENGINE_EXTENDEDFLOAT_H

#include <cstdint>

#include "support/FloatBits.h"
#include "support/WideProduct.h"

namespace srg {

// The wide integer steps of the significands, from support/.
namespace detail {
using support::Division;
using support::leadingZeros;
using support::product;
using support::quotient;
using support::Uint128;
}  // namespace detail

// The x87 extended format (1 sign bit, 15 exponent bits, a 64-bit
// significand with an explicit integer bit) in integer arithmetic, for
// processors whose long double is another format. Every operation gives the
// bits the x87 unit gives with its precision set to 64 bits and
// round-to-nearest-even: conversions from float, double, int, unsigned and
// std::int64_t are exact; +, -, *, / are rounded once; rounding to float or double is a second
// rounding, as storing an x87 register is. Overflow gives an infinity,
// underflow a denormal or zero. Not-a-number results follow the x87 rules:
// an operand that is a signalling NaN is made quiet; of two NaNs a quiet one
// wins over a signalling one, else the one with the larger significand, the
// positive one when they are equal; an invalid operation (inf - inf, 0 * inf,
// 0 / 0, inf / inf) gives the negative quiet NaN with significand
// 0xC000000000000000. Values are kept in the format's own encodings, never an
// unnormal or pseudo-denormal.
//
// A float or double signalling NaN converts to a signalling NaN: the value is
// then the operand an x87 instruction reads from memory (fadds, faddl, ...),
// which meets the rules above as the signalling NaN it is, so that a quiet
// NaN in the register wins over it. That is how the engine's running mean
// takes its sample; a load into a register (flds) would quiet it first.
class ExtendedFloat {
 public:
  // The conversions are implicit, as those of long double are, so that the
  // engine's expressions read the same with either type.
  ExtendedFloat() = default;
  ExtendedFloat(float f) noexcept : ExtendedFloat(fromBinary<23, 8>(support::bitsOf(f))) {}
  ExtendedFloat(double d) noexcept : ExtendedFloat(fromBinary<52, 11>(support::bitsOf(d))) {}
  ExtendedFloat(unsigned u) noexcept : ExtendedFloat(false, u) {}
  ExtendedFloat(int i) noexcept
      : ExtendedFloat(i < 0, i < 0 ? 0u - static_cast<unsigned>(i) : static_cast<unsigned>(i)) {}
  ExtendedFloat(std::int64_t i) noexcept
      : ExtendedFloat(i < 0,
                      i < 0 ? 0u - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i)) {}

  // The value with the given sign and exponent bits (the top 16 bits of the
  // x87 format) and significand.
  static ExtendedFloat fromBits(std::uint16_t signAndExponent, std::uint64_t significand) noexcept {
    ExtendedFloat x;
    x.top = signAndExponent;
    x.significand = significand;
    return x;
  }
  std::uint16_t signAndExponentBits() const noexcept { return top; }
  std::uint64_t significandBits() const noexcept { return significand; }

  explicit operator float() const noexcept {
    return support::floatOf(static_cast<std::uint32_t>(toBinary<23, 8>()));
  }
  explicit operator double() const noexcept { return support::fromBits(toBinary<52, 11>()); }

  ExtendedFloat operator-() const noexcept { return fromBits(top ^ signBit, significand); }
  // The sign bit cleared, as std::fabs and the x87 unit's fabs do.
  friend ExtendedFloat fabs(ExtendedFloat x) noexcept {
    return fromBits(static_cast<std::uint16_t>(x.top & ~signBit), x.significand);
  }

  friend ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b) noexcept {
    return sum(a, b, false);
  }
  friend ExtendedFloat operator-(ExtendedFloat a, ExtendedFloat b) noexcept {
    return sum(a, b, true);
  }
  friend ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b) noexcept {
    return product(a, b);
  }
  friend ExtendedFloat operator/(ExtendedFloat a, ExtendedFloat b) noexcept {
    return quotient(a, b);
  }

  // Comparisons are false whenever a NaN takes part, and -0 equals +0.
  friend bool operator<(ExtendedFloat a, ExtendedFloat b) noexcept { return less(a, b); }
  friend bool operator>(ExtendedFloat a, ExtendedFloat b) noexcept { return less(b, a); }
  friend bool operator<=(ExtendedFloat a, ExtendedFloat b) noexcept {
    return !a.isNaN() && !b.isNaN() && !less(b, a);
  }
  friend bool operator>=(ExtendedFloat a, ExtendedFloat b) noexcept { return b <= a; }
  friend bool operator==(ExtendedFloat a, ExtendedFloat b) noexcept {
    if (a.isNaN() || b.isNaN()) return false;
    return (a.isZero() && b.isZero()) || (a.top == b.top && a.significand == b.significand);
  }
  friend bool operator!=(ExtendedFloat a, ExtendedFloat b) noexcept { return !(a == b); }

 private:
  static constexpr std::uint16_t signBit = 0x8000;
  static constexpr int maxExponent = 0x7fff;
  static constexpr int bias = 16383;
  static constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;
  static constexpr std::uint64_t half = integerBit;

  ExtendedFloat(bool negative, std::uint64_t magnitude) noexcept {
    if (magnitude == 0) {
      *this = zero(negative);
    } else {
      const int shift = detail::leadingZeros(magnitude);
      *this = fromParts(negative, bias + 63 - shift, magnitude << shift);
    }
  }

  // A finite value other than zero as sign, exponent and a significand with
  // its top bit set: significand * 2^(exponent - bias - 63). The exponent of
  // a denormal is below 1.
  struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
  };

  int exponentBits() const noexcept { return top & maxExponent; }
  bool negative() const noexcept { return (top & signBit) != 0; }
  bool isNaN() const noexcept { return exponentBits() == maxExponent && (significand << 1) != 0; }
  bool isInfinite() const noexcept {
    return exponentBits() == maxExponent && (significand << 1) == 0;
  }
  bool isZero() const noexcept { return significand == 0; }
  bool isSignalling() const noexcept { return isNaN() && (significand & quietBit) == 0; }
  // Finite, not zero, not a denormal: the common case, which every
  // operation tests first so that the others cost one branch.
  bool isNormal() const noexcept {
    return static_cast<unsigned>(exponentBits() - 1) < static_cast<unsigned>(maxExponent - 1);
  }
  static bool bothNormal(ExtendedFloat a, ExtendedFloat b) noexcept {
    return a.isNormal() && b.isNormal();
  }

  Unpacked unpacked() const noexcept {
    const int e = exponentBits();
    if (e != 0) return {negative(), e, significand};
    const int shift = detail::leadingZeros(significand);
    return {negative(), 1 - shift, significand << shift};
  }

  static ExtendedFloat fromParts(bool negative, int exponent, std::uint64_t significand) noexcept {
    return fromBits(static_cast<std::uint16_t>((negative ? signBit : 0) | exponent), significand);
  }
  static ExtendedFloat zero(bool negative) noexcept { return fromParts(negative, 0, 0); }
  static ExtendedFloat infinity(bool negative) noexcept {
    return fromParts(negative, maxExponent, integerBit);
  }
  static ExtendedFloat indefinite() noexcept {
    return fromParts(true, maxExponent, integerBit | quietBit);
  }
  ExtendedFloat quieted() const noexcept { return fromBits(top, significand | quietBit); }

  // The NaN that an operation on a and b gives when at least one of them is
  // a NaN.
  static ExtendedFloat propagated(ExtendedFloat a, ExtendedFloat b) noexcept {
    if (!b.isNaN()) return a.quieted();
    if (!a.isNaN()) return b.quieted();
    if (a.isSignalling() != b.isSignalling()) return (a.isSignalling() ? b : a).quieted();
    if (a.significand != b.significand) {
      return (a.significand > b.significand ? a : b).quieted();
    }
    return (a.negative() ? b : a).quieted();
  }

  // Shifts the 128-bit number right by n bits, keeping in its lowest bit
  // whether any bit that fell out was set.
  static detail::Uint128 shiftedRight(detail::Uint128 x, int n) noexcept {
    if (n == 0) return x;
    if (n >= 128) return {0, (x.high | x.low) != 0};
    if (n >= 64) {
      const std::uint64_t lost = n == 64 ? x.low : x.low | (x.high << (128 - n));
      return {0, (n == 64 ? x.high : x.high >> (n - 64)) | (lost != 0)};
    }
    const std::uint64_t lost = x.low << (64 - n);
    return {x.high >> n, (x.high << (64 - n)) | (x.low >> n) | (lost != 0)};
  }

  // Rounds (high + low / 2^64) * 2^(exponent - bias - 63), high with its top
  // bit set, to the format, to nearest with ties to even.
  static ExtendedFloat rounded(bool negative, int exponent, detail::Uint128 x) noexcept {
    if (static_cast<unsigned>(exponent - 1) < static_cast<unsigned>(maxExponent - 1)) {
      if (x.low > half || (x.low == half && (x.high & 1) != 0)) {
        if (++x.high == 0) {
          x.high = integerBit;
          if (++exponent == maxExponent) return infinity(negative);
        }
      }
      return fromParts(negative, exponent, x.high);
    }
    if (exponent >= maxExponent) return infinity(negative);
    if (exponent <= 0) {
      x = shiftedRight(x, 1 - exponent);
      exponent = 0;
    }
    if (x.low > half || (x.low == half && (x.high & 1) != 0)) {
      if (++x.high == 0) {
        x.high = integerBit;
        if (++exponent >= maxExponent) return infinity(negative);
      } else if (exponent == 0 && (x.high & integerBit) != 0) {
        exponent = 1;
      }
    }
    return fromParts(negative, exponent, x.high);
  }

  static ExtendedFloat sum(ExtendedFloat a, ExtendedFloat b, bool subtract) noexcept {
    const bool bNegative = b.negative() != subtract;
    if (!bothNormal(a, b)) {
      if (a.isNaN() || b.isNaN()) return propagated(a, b);
      if (a.isInfinite()) {
        return b.isInfinite() && a.negative() != bNegative ? indefinite() : a;
      }
      if (b.isInfinite()) return infinity(bNegative);
      if (b.isZero()) return a.isZero() ? zero(a.negative() && bNegative) : a;
      if (a.isZero()) {
        return fromBits(static_cast<std::uint16_t>(b.top ^ (subtract ? signBit : 0)),
                        b.significand);
      }
    }
    Unpacked x = a.unpacked(), y = b.unpacked();
    y.negative = bNegative;
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
      const Unpacked larger = y;
      y = x;
      x = larger;
    }
    // Within 64 places the 128 bits hold the shifted significand whole.
    const int distance = x.exponent - y.exponent;
    const detail::Uint128 small =
        distance == 0 ? detail::Uint128{y.significand, 0}
        : distance < 64
            ? detail::Uint128{y.significand >> distance, y.significand << (64 - distance)}
            : shiftedRight({y.significand, 0}, distance);
    if (x.negative == y.negative) {
      std::uint64_t low = small.low;
      std::uint64_t high = x.significand + small.high;
      if (high >= x.significand) return rounded(x.negative, x.exponent, {high, low});
      // Carried out of the top bit: one place to the right.
      low = (low >> 1) | (low & 1) | (high << 63);
      high = (high >> 1) | integerBit;
      return rounded(x.negative, x.exponent + 1, {high, low});
    }
    const std::uint64_t low = 0 - small.low;
    const std::uint64_t high = x.significand - small.high - (small.low != 0);
    if (high == 0 && low == 0) return zero(false);
    const int shift = high != 0 ? detail::leadingZeros(high) : 64 + detail::leadingZeros(low);
    detail::Uint128 difference;
    if (shift == 0) {
      difference = {high, low};
    } else if (shift < 64) {
      difference = {(high << shift) | (low >> (64 - shift)), low << shift};
    } else {
      difference = {low << (shift - 64), 0};
    }
    return rounded(x.negative, x.exponent - shift, difference);
  }

  static ExtendedFloat product(ExtendedFloat a, ExtendedFloat b) noexcept {
    const bool negative = a.negative() != b.negative();
    if (!bothNormal(a, b)) {
      if (a.isNaN() || b.isNaN()) return propagated(a, b);
      if (a.isInfinite() || b.isInfinite()) {
        return a.isZero() || b.isZero() ? indefinite() : infinity(negative);
      }
      if (a.isZero() || b.isZero()) return zero(negative);
    }
    const Unpacked x = a.unpacked(), y = b.unpacked();
    detail::Uint128 p = detail::product(x.significand, y.significand);
    int exponent = x.exponent + y.exponent - bias + 1;
    if ((p.high & integerBit) == 0) {
      p = {(p.high << 1) | (p.low >> 63), p.low << 1};
      --exponent;
    }
    return rounded(negative, exponent, p);
  }

  static ExtendedFloat quotient(ExtendedFloat a, ExtendedFloat b) noexcept {
    const bool negative = a.negative() != b.negative();
    if (!bothNormal(a, b)) {
      if (a.isNaN() || b.isNaN()) return propagated(a, b);
      if (a.isInfinite()) return b.isInfinite() ? indefinite() : infinity(negative);
      if (b.isInfinite()) return zero(negative);
      if (b.isZero()) return a.isZero() ? indefinite() : infinity(negative);
      if (a.isZero()) return zero(negative);
    }
    const Unpacked x = a.unpacked(), y = b.unpacked();
    int exponent = x.exponent - y.exponent + bias;
    detail::Uint128 n{x.significand, 0};
    if (x.significand >= y.significand) {
      n = {x.significand >> 1, x.significand << 63};
    } else {
      --exponent;
    }
    // Rounding needs of the fraction remainder / divisor only whether it is
    // 0, below, at or above one half; `rounded` reads it in the low word.
    const detail::Division q = detail::quotient(n, y.significand);
    const std::uint64_t r = q.remainder, d = y.significand;
    const std::uint64_t fraction = r == 0 ? 0 : r < d - r ? 1 : r == d - r ? half : half + 1;
    return rounded(negative, exponent, {q.quotient, fraction});
  }

  static bool less(ExtendedFloat a, ExtendedFloat b) noexcept {
    if (a.isNaN() || b.isNaN()) return false;
    if (a.isZero() && b.isZero()) return false;
    if (a.negative() != b.negative()) return a.negative();
    const bool smallerMagnitude = a.exponentBits() != b.exponentBits()
                                      ? a.exponentBits() < b.exponentBits()
                                      : a.significand < b.significand;
    const bool equal = a.top == b.top && a.significand == b.significand;
    return !equal && smallerMagnitude != a.negative();
  }

  // The exact value of an IEEE binary format's bits.
  template <int fractionBits, int exponentWidth>
  static ExtendedFloat fromBinary(std::uint64_t bits) noexcept {
    constexpr int binaryMax = (1 << exponentWidth) - 1;
    constexpr int binaryBias = binaryMax / 2;
    const bool negative = (bits >> (fractionBits + exponentWidth)) != 0;
    const int e = static_cast<int>(bits >> fractionBits) & binaryMax;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << fractionBits) - 1);
    if (e == binaryMax) {
      if (fraction == 0) return infinity(negative);
      // The binary format's quiet bit lands on the quiet bit.
      return fromParts(negative, maxExponent, integerBit | (fraction << (63 - fractionBits)));
    }
    if (e == 0) {
      if (fraction == 0) return zero(negative);
      const int shift = detail::leadingZeros(fraction);
      return fromParts(negative, bias - binaryBias + 1 + 63 - fractionBits - shift,
                       fraction << shift);
    }
    return fromParts(negative, e - binaryBias + bias,
                     integerBit | (fraction << (63 - fractionBits)));
  }

  // The value rounded to an IEEE binary format, to nearest with ties to even.
  template <int fractionBits, int exponentWidth>
  std::uint64_t toBinary() const noexcept {
    constexpr int binaryMax = (1 << exponentWidth) - 1;
    constexpr int binaryBias = binaryMax / 2;
    constexpr std::uint64_t fractionMask = (std::uint64_t{1} << fractionBits) - 1;
    const std::uint64_t sign = std::uint64_t{negative()} << (fractionBits + exponentWidth);
    const std::uint64_t infinite = sign | (std::uint64_t{binaryMax} << fractionBits);
    if (!isNormal()) {
      if (isNaN()) {
        return infinite | (std::uint64_t{1} << (fractionBits - 1)) |
               ((significand >> (63 - fractionBits)) & fractionMask);
      }
      if (isInfinite()) return infinite;
      if (isZero()) return sign;
    }
    const Unpacked x = unpacked();
    const int e = x.exponent - bias;  // x = significand / 2^63 * 2^e
    if (e > binaryBias) return infinite;
    const int lowest = 1 - binaryBias;
    const bool denormal = e < lowest;
    const int shift = 63 - fractionBits + (denormal ? lowest - e : 0);
    if (shift > 64) return sign;
    const std::uint64_t kept = shift == 64 ? 0 : x.significand >> shift;
    const std::uint64_t rest = shift == 64 ? x.significand : x.significand << (64 - shift);
    const bool up = rest > half || (rest == half && (kept & 1) != 0);
    // A carry out of the fraction raises the exponent, up to infinity.
    const std::uint64_t magnitude =
        denormal
            ? kept
            : (static_cast<std::uint64_t>(e + binaryBias) << fractionBits) + (kept & fractionMask);
    return sign | (magnitude + up);
  }

  std::uint64_t significand = 0;
  std::uint16_t top = 0;
};

}  // namespace srg

#endif
