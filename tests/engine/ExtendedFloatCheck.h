// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef TESTS_ENGINE_EXTENDEDFLOATCHECK_H
#define TESTS_ENGINE_EXTENDEDFLOATCHECK_H

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>

#include "engine/ExtendedFloat.h"
#include "support/FloatBits.h"

// ExtendedFloat against the x87 unit, operation by operation and bit for bit,
// for the randomised test and the fuzz target. The operands cover every kind
// of value: zeros, denormals, the extremes of the range, infinities, quiet and
// signalling NaNs, and pairs close enough to cancel or to round on a tie.
namespace srg::check {

// A value from 80 bits in the x87 layout, made canonical: an integer bit that
// disagrees with the exponent (the encodings the x87 unit itself never
// makes) is set right.
inline ExtendedFloat canonical(std::uint16_t top, std::uint64_t significand) {
  const std::uint64_t integerBit = std::uint64_t{1} << 63;
  if ((top & 0x7fff) == 0 && (significand & integerBit) != 0) top |= 1;
  if ((top & 0x7fff) != 0) significand |= integerBit;
  return ExtendedFloat::fromBits(top, significand);
}

using support::bitsOf;
using support::floatOf;
using support::fromBits;

// A significand that is random, or made of long runs of ones and zeros,
// which put results on rounding boundaries.
inline std::uint64_t randomSignificand(std::mt19937_64& random) {
  std::uint64_t s = random();
  if (random() % 2 == 0) {
    const int a = static_cast<int>(random() % 64), b = static_cast<int>(random() % 64);
    const int low = std::min(a, b), high = std::max(a, b);
    const std::uint64_t ones = ~std::uint64_t{0};
    const std::uint64_t run = (ones >> (63 - high)) & (ones << low);
    s = random() % 2 == 0 ? run : ~run;
    if (random() % 4 == 0) s ^= std::uint64_t{1} << (random() % 64);
  }
  return s;
}

inline ExtendedFloat randomOperand(std::mt19937_64& random) {
  const std::uint16_t sign = random() % 2 == 0 ? 0 : 0x8000;
  switch (random() % 8) {
    case 0: {  // an infinity, a NaN, a zero or the largest and smallest values
      static const std::uint64_t significands[] = {0x8000000000000000u,
                                                   0xC000000000000000u,
                                                   0x8000000000000001u,
                                                   0xFFFFFFFFFFFFFFFFu,
                                                   0x0000000000000001u,
                                                   0x7FFFFFFFFFFFFFFFu,
                                                   0u};
      const std::uint64_t s = significands[random() % 7];
      const std::uint16_t exponent = random() % 2 == 0 ? 0x7fff : random() % 2 == 0 ? 0 : 1;
      if (random() % 2 == 0 && exponent == 0x7fff) {
        return canonical(sign | exponent, (random() | (std::uint64_t{1} << 63)));
      }
      return canonical(sign | exponent, s);
    }
    case 1:
      return ExtendedFloat(fromBits(random()));
    case 2:
      return ExtendedFloat(floatOf(static_cast<std::uint32_t>(random())));
    case 3:
      return random() % 2 == 0 ? ExtendedFloat(static_cast<unsigned>(random()))
                               : ExtendedFloat(static_cast<int>(random()));
    case 4:  // anywhere in the range
      return canonical(static_cast<std::uint16_t>(random()), randomSignificand(random));
    case 5:  // near the ends of the range
      return canonical(static_cast<std::uint16_t>(
                           sign | (random() % 2 == 0 ? random() % 80 : 0x7fff - random() % 80)),
                       randomSignificand(random));
    default:  // near 1, where the engine's values lie
      return canonical(static_cast<std::uint16_t>(sign | (16383 - 70 + random() % 140)),
                       randomSignificand(random));
  }
}

// A second operand: unrelated, or close to the first (same or next
// exponent, a few bits changed), so that a difference cancels.
inline ExtendedFloat partnerOf(ExtendedFloat a, std::mt19937_64& random) {
  if (random() % 4 != 0) return randomOperand(random);
  std::uint16_t top = a.signAndExponentBits();
  std::uint64_t s = a.significandBits();
  if (random() % 2 == 0) top ^= 0x8000;
  if (random() % 2 == 0) top = static_cast<std::uint16_t>(top + (random() % 3) - 1);
  s ^= random() >> (random() % 64);
  return canonical(top, s);
}

#if LDBL_MANT_DIG == 64 && defined(__x86_64__)
inline long double toLongDouble(ExtendedFloat x) {
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t s = x.significandBits();
  const std::uint16_t top = x.signAndExponentBits();
  std::memcpy(bytes, &s, sizeof s);
  std::memcpy(bytes + 8, &top, sizeof top);
  long double v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

inline bool sameBits(ExtendedFloat x, long double expected) {
  std::uint64_t s;
  std::uint16_t top;
  std::memcpy(&s, &expected, sizeof s);
  std::memcpy(&top, reinterpret_cast<const unsigned char*>(&expected) + 8, sizeof top);
  return x.significandBits() == s && x.signAndExponentBits() == top;
}

inline std::string describe(ExtendedFloat x) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.signAndExponentBits(),
                static_cast<unsigned long long>(x.significandBits()));
  return text;
}

// The first operation on a and b whose result differs from the x87 unit's,
// or an empty string. The operands stay out of the compiler's sight, so the
// x87 unit computes every reference result.
inline std::string mismatch(ExtendedFloat a, ExtendedFloat b) {
  volatile long double va = toLongDouble(a), vb = toLongDouble(b);
  const long double x = va, y = vb;
  const auto where = [&](const char* operation) {
    return std::string(operation) + " on " + describe(a) + " and " + describe(b);
  };
  if (!sameBits(a + b, x + y)) return where("+");
  if (!sameBits(a - b, x - y)) return where("-");
  if (!sameBits(b - a, y - x)) return where("reversed -");
  if (!sameBits(a * b, x * y)) return where("*");
  if (!sameBits(a / b, x / y)) return where("/");
  if (!sameBits(b / a, y / x)) return where("reversed /");
  if (!sameBits(-a, -x)) return where("negation");
  if (!sameBits(fabs(a), std::fabs(x))) return where("fabs");
  if ((a < b) != (x < y) || (a > b) != (x > y) || (a <= b) != (x <= y) || (a >= b) != (x >= y) ||
      (a == b) != (x == y) || (a != b) != (x != y)) {
    return where("comparison");
  }
  if (bitsOf(static_cast<double>(a)) != bitsOf(static_cast<double>(x))) {
    return where("rounding to double");
  }
  if (bitsOf(static_cast<float>(a)) != bitsOf(static_cast<float>(x))) {
    return where("rounding to float");
  }
  return {};
}

// A value as a load into an x87 register gives it: a signalling NaN made
// quiet.
inline ExtendedFloat loaded(ExtendedFloat x) {
  const std::uint64_t quietBit = std::uint64_t{1} << 62;
  const bool nan = (x.signAndExponentBits() & 0x7fff) == 0x7fff && (x.significandBits() << 1) != 0;
  return nan ? ExtendedFloat::fromBits(x.signAndExponentBits(), x.significandBits() | quietBit) : x;
}

// The conversions into the format, which are exact; a load quiets a
// signalling NaN, which the conversion keeps (see memoryOperandMismatch).
inline std::string conversionMismatch(std::uint64_t bits) {
  const double d = fromBits(bits);
  const float f = floatOf(static_cast<std::uint32_t>(bits));
  const auto u = static_cast<unsigned>(bits >> 32);
  const auto i = static_cast<int>(bits);
  volatile double vd = d;
  volatile float vf = f;
  volatile unsigned vu = u;
  volatile int vi = i;
  if (!sameBits(loaded(ExtendedFloat(d)), static_cast<long double>(vd))) return "from double";
  if (!sameBits(loaded(ExtendedFloat(f)), static_cast<long double>(vf))) return "from float";
  if (!sameBits(ExtendedFloat(u), static_cast<long double>(vu))) return "from unsigned";
  if (!sameBits(ExtendedFloat(i), static_cast<long double>(vi))) return "from int";
  return {};
}

// The x87 unit's result of an operation on the register x and the memory
// operand m, a float or a double, read as it is: a signalling NaN takes part
// still signalling. `forFloat` and `forDouble` name the instruction.
#define SRG_X87_WITH_MEMORY(forFloat, forDouble)         \
  if constexpr (std::is_same_v<Binary, float>)           \
    __asm__(forFloat " %2" : "=t"(r) : "0"(x), "m"(m));  \
  else                                                   \
    __asm__(forDouble " %2" : "=t"(r) : "0"(x), "m"(m)); \
  break
template <typename Binary>
long double withMemory(char operation, long double x, Binary m) {
  long double r = 0;
  switch (operation) {
    case '+':
      SRG_X87_WITH_MEMORY("fadds", "faddl");
    case '-':
      SRG_X87_WITH_MEMORY("fsubs", "fsubl");
    case '_':
      SRG_X87_WITH_MEMORY("fsubrs", "fsubrl");
    case '*':
      SRG_X87_WITH_MEMORY("fmuls", "fmull");
    case '/':
      SRG_X87_WITH_MEMORY("fdivs", "fdivl");
    default:
      SRG_X87_WITH_MEMORY("fdivrs", "fdivrl");
  }
  return r;
}
#undef SRG_X87_WITH_MEMORY

// Every operation of a with a float and a double of the given bits,
// converted, against the x87 unit reading them from memory ('_' and '\\'
// the reversed subtraction and division), as the engine's running mean reads
// its sample.
inline std::string memoryOperandMismatch(ExtendedFloat a, std::uint64_t bits) {
  const long double x = toLongDouble(a);
  const auto check = [&](auto m, const char* type) -> std::string {
    const ExtendedFloat b(m);
    const struct {
      char operation;
      ExtendedFloat result;
    } results[] = {{'+', a + b}, {'-', a - b}, {'_', b - a},
                   {'*', a * b}, {'/', a / b}, {'\\', b / a}};
    for (const auto& c : results) {
      if (!sameBits(c.result, withMemory(c.operation, x, m))) {
        return std::string(1, c.operation) + " with a " + type + " in memory on " + describe(a) +
               " and " + describe(b);
      }
    }
    return {};
  };
  std::string m = check(floatOf(static_cast<std::uint32_t>(bits)), "float");
  return m.empty() ? check(fromBits(bits), "double") : m;
}
#endif

// Bits for a float (the low 32) and a double operand: random, and half the
// time a NaN of either kind with a random payload.
inline std::uint64_t randomMemoryBits(std::mt19937_64& random) {
  std::uint64_t bits = random();
  if (random() % 2 == 0) {
    const std::uint64_t quietFloat = random() % 2 == 0 ? 0x00400000u : 0;
    const std::uint64_t quietDouble = random() % 2 == 0 ? std::uint64_t{1} << 51 : 0;
    // Payloads not all zero, which would be infinities.
    bits = (bits & 0x8007FFFFFFFFFFFEu) | 0x7FF0000000000001u | quietDouble;
    bits = (bits & ~std::uint64_t{0xFFFFFFFF}) | ((bits & 0x803FFFFEu) | 0x7F800001u | quietFloat);
  }
  return bits;
}

}  // namespace srg::check

#endif
