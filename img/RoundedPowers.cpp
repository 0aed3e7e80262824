// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "img/RoundedPowers.h"

#include <cstdint>
#include <limits>

#include "support/FloatBits.h"
#include "support/WideProduct.h"

// Every step below relies on each double operation being rounded once, to
// nearest: the library is built without contraction into fused multiply-adds
// and for targets whose double arithmetic has no excess precision.

namespace img::detail {
namespace {

constexpr int kMantissaBits = 52;
constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << kMantissaBits) - 1;
constexpr int kExponentBias = 1023;

// 2^e for e in the normal range.
double powerOfTwo(int e) {
  return support::fromBits(static_cast<std::uint64_t>(e + kExponentBias) << kMantissaBits);
}

// The exact product a * b as hi + lo (Dekker's product, for factors whose
// product neither overflows nor underflows).
struct Exact {
  double hi, lo;
};
Exact split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}
Exact exactProduct(double a, double b) {
  const double p = a * b;
  const Exact x = split(a), y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// The cube root of a = m 2^r, m in [1, 2), r in 0 .. 2, to within a unit
// in the last place: a polynomial in m good to 1.8e-6 (Chebyshev
// interpolation of degree 5), times the cube root of 2^r, and one step of
// Halley's iteration, which takes a relative error e to 2/3 e^3.
double cubeRootNear(double a, double m, int r) {
  constexpr double rootOfPowerOfTwo[3] = {1.0, 1.2599210498948732, 1.5874010519681994};
  const double m2 = m * m;
  const double near = ((0.4751469362387696 + 0.8317431442484486 * m) +
                       m2 * (-0.4602977267703858 + 0.196654797014185 * m)) +
                      (m2 * m2) * (-0.04831832068187337 + 0.00507295332530768 * m);
  const double c = near * rootOfPowerOfTwo[r];
  const double c3 = c * c * c;
  return c * (c3 + 2 * a) / (2 * c3 + a);
}

// A positive normal double y, by its bits, as 2^k m with m in
// [sqrt(1/2), sqrt(2)), for its logarithm k ln 2 + ln m.
struct Reduced {
  int k;
  double m;
};
Reduced reduced(std::uint64_t bits) {
  const int k = static_cast<int>(bits >> kMantissaBits) - kExponentBias;
  const double m =
      support::fromBits((bits & kMantissaMask) | (std::uint64_t{kExponentBias} << kMantissaBits));
  return m > 1.4142135623730951 ? Reduced{k + 1, m / 2} : Reduced{k, m};
}

constexpr double kLn2 = 0.6931471805599453;

// ln y to within 5e-13: ln m = 2 atanh(s), s = (m - 1) / (m + 1),
// |s| < 0.1716, from its series up to s^13.
double logarithm(std::uint64_t bits) {
  const Reduced y = reduced(bits);
  const double s = (y.m - 1) / (y.m + 1), s2 = s * s;
  const double s4 = s2 * s2, s8 = s4 * s4;
  const double series = ((1 + s2 * (1.0 / 3)) + s4 * (1.0 / 5 + s2 * (1.0 / 7))) +
                        s8 * ((1.0 / 9 + s2 * (1.0 / 11)) + s4 * (1.0 / 13));
  return y.k * kLn2 + 2 * s * series;
}

// ln y to within 0.0056: ln m = ln(1 + s) = s - s^2 / 2 + s^3 / 3 - ..., with
// s = m - 1 in [-0.293, 0.415).
double roughLogarithm(std::uint64_t bits) {
  const Reduced y = reduced(bits);
  const double s = y.m - 1;
  return y.k * kLn2 + s * (1 - s * (0.5 - s * (1.0 / 3)));
}

// a - c^3 for c the cube root of a in [1, 8) to within a unit in the last
// place, to within 2^-105 of a: c^2 = p + e and p c = q + f exactly, and
// a - q exactly (both lie within a factor of two of each other), so only
// e * c is rounded.
double exactResidual(double a, double c) {
  const Exact square = exactProduct(c, c);
  const Exact cubeOfC = exactProduct(square.hi, c);
  return ((a - cubeOfC.hi) - cubeOfC.lo) - square.lo * c;
}

// The same to within 2^-66 with fewer steps: c = h + l with h a multiple of
// 2^-16 (at most 17 bits) and |l| <= 2^-17, so h^2 and h^3 are exact, as are
// a - h^3 and the differences below, each of two terms within a factor of two
// of each other; of the rounded products only 3 h^2 l (below 2^-13) counts.
double roughResidual(double a, double c) {
  constexpr double toMultipleOf2ToMinus16 = 0x1.8p36;
  const double h = (c + toMultipleOf2ToMinus16) - toMultipleOf2ToMinus16;
  const double l = c - h, h2 = h * h;
  return (((a - h2 * h) - 3 * h2 * l) - 3 * h * (l * l)) - l * l * l;
}

// y^oneThird = cbrt(y) * y^(oneThird - 1/3) = cbrt(y) * exp(t) with
// t = (1/3 - oneThird) * -ln y = 2^-54 / 3 * -ln y, below 2^-46 in
// magnitude. With y = 2^(3q) a, a in [1, 8): cbrt(y) = 2^q cbrt(a), and
// cbrt(a) = c + d with c near it and d = (a - c^3) / (3 c^2) one Newton
// step, whose error is (d / c)^2 relative, below 2^-102; the division is an
// inverse taken beside the residual. exp(t) = 1 + t + t^2 / 2 to within
// 2^-138. With exactResidual and ln y to within 5e-13, d is found to within
// 2^-106 and t to within 2^-96, and so the power to within 2^-95 relative;
// with roughResidual and ln y to within 0.0056, d to within 2^-68 and t to
// within 2^-63.1: the power to within 2^-63, below 2^-10 of a gap (at least
// 2^-53 of the power).
template <typename Residual, typename Logarithm>
PowerParts power(double y, Residual residualOf, Logarithm logarithmOf) {
  const std::uint64_t bits = support::bitsOf(y);
  const int k = static_cast<int>(bits >> kMantissaBits) - kExponentBias;
  const int q = (k >= 0 ? k : k - 2) / 3;  // floor(k / 3)
  const int r = k - 3 * q;
  const double m =
      support::fromBits((bits & kMantissaMask) | (std::uint64_t{kExponentBias} << kMantissaBits));
  const double a = m * powerOfTwo(r);

  const double c = cubeRootNear(a, m, r);
  const double inverse = 1 / (3 * (c * c));
  const double d = residualOf(a, c) * inverse;

  const double t = -logarithmOf(bits) * (0x1p-54 / 3);
  const double correction = d + (c * t * (1 + t / 2) + d * t);
  const double nearest = c + correction;
  const double rest = correction - (nearest - c);
  const double scale = powerOfTwo(q);
  return {nearest * scale, rest * scale};
}

}  // namespace

PowerParts powOneThirdParts(double y) {
  return power(y, exactResidual, logarithm);
}

PowerParts roughPowOneThirdParts(double y) {
  return power(y, roughResidual, roughLogarithm);
}

// x = M 2^e with M an integer of 53 bits; M^3 is formed exactly in three
// 64-bit words (159 bits at most) and rounded to 53 bits, half to even.
double cube(double x) {
  if (!(x < 0x1p342)) return x * x * x;  // not a number, or a cube beyond 2^1025
  const std::uint64_t bits = support::bitsOf(x);
  const int biased = static_cast<int>(bits >> kMantissaBits);
  const std::uint64_t M = (bits & kMantissaMask) | (kMantissaMask + 1);

  const support::Uint128 square = support::product(M, M);          // below 2^106
  const support::Uint128 low = support::product(square.low, M);    // square.low * M
  const support::Uint128 high = support::product(square.high, M);  // below 2^95
  const std::uint64_t w0 = low.low, w1 = high.low + low.high;      // M^3 = w2:w1:w0
  const std::uint64_t w2 = high.high + (w1 < high.low ? 1 : 0);

  // M^3 lies in [2^156, 2^159): w2 in [2^28, 2^31). Keep its 53 top bits.
  const int top = w2 >= (std::uint64_t{1} << 30) ? 158 : w2 >= (std::uint64_t{1} << 29) ? 157 : 156;
  int dropped = top - kMantissaBits;  // 104 to 106 bits, all of w0 and some of w1
  const int fromW1 = dropped - 64;
  std::uint64_t mantissa = (w2 << (64 - fromW1)) | (w1 >> fromW1);
  const std::uint64_t remainder = w1 & ((std::uint64_t{1} << fromW1) - 1);
  const std::uint64_t half = std::uint64_t{1} << (fromW1 - 1);
  if (remainder > half || (remainder == half && (w0 != 0 || (mantissa & 1) != 0))) ++mantissa;
  if (mantissa >> (kMantissaBits + 1) != 0) {  // rounded up to 2^53
    mantissa >>= 1;
    ++dropped;
  }
  // x^3 = mantissa * 2^(dropped + 3 (biased - bias - 52)).
  const int exponent = dropped + 3 * (biased - kExponentBias - kMantissaBits) + kMantissaBits;
  if (exponent > kExponentBias) return std::numeric_limits<double>::infinity();
  return support::fromBits((static_cast<std::uint64_t>(exponent + kExponentBias) << kMantissaBits) |
                           (mantissa & kMantissaMask));
}

}  // namespace img::detail
