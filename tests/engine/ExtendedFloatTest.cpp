// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "engine/ExtendedFloat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <random>
#include <string>

#include "tests/engine/ExtendedFloatCheck.h"

namespace {

using srg::ExtendedFloat;
using srg::check::bitsOf;
using srg::check::floatOf;
using srg::check::fromBits;

struct Bits {
  std::uint16_t top;
  std::uint64_t significand;
};

ExtendedFloat valueOf(Bits b) {
  return ExtendedFloat::fromBits(b.top, b.significand);
}

::testing::AssertionResult HasBits(ExtendedFloat x, Bits b) {
  if (x.signAndExponentBits() == b.top && x.significandBits() == b.significand) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << std::hex << "bits " << x.signAndExponentBits() << ":" << x.significandBits()
         << ", expected " << b.top << ":" << b.significand;
}

enum class Operation { add, subtract, multiply, divide };

ExtendedFloat apply(Operation o, ExtendedFloat a, ExtendedFloat b) {
  switch (o) {
    case Operation::add:
      return a + b;
    case Operation::subtract:
      return a - b;
    case Operation::multiply:
      return a * b;
    case Operation::divide:
      return a / b;
  }
  return {};
}

// Results of the x87 unit, recorded on x86-64, so that they are checked
// where no x87 unit is at hand too.
TEST(ExtendedFloatBits, ArithmeticAsTheX87UnitGivesIt) {
  const struct {
    Operation operation;
    Bits a, b, result;
  } cases[] = {
      // Two quiet NaNs with equal significands: the positive one.
      {Operation::add,
       {0x7fff, 0xC000000000000001},
       {0xffff, 0xC000000000000001},
       {0x7fff, 0xC000000000000001}},
      // Two quiet NaNs: the larger significand, whatever the sign.
      {Operation::multiply,
       {0x7fff, 0xC000000000000001},
       {0xffff, 0xC000000000000002},
       {0xffff, 0xC000000000000002}},
      // A signalling and a quiet NaN: the quiet one, though smaller.
      {Operation::add,
       {0x7fff, 0x8000000000000005},
       {0x7fff, 0xC000000000000001},
       {0x7fff, 0xC000000000000001}},
      // Two signalling NaNs: the larger significand, made quiet.
      {Operation::subtract,
       {0x7fff, 0x8000000000000005},
       {0xffff, 0x8000000000000003},
       {0x7fff, 0xC000000000000005}},
      // A NaN and a number: the NaN, made quiet, its sign kept.
      {Operation::divide,
       {0x3fff, 0x8000000000000000},
       {0xffff, 0x8000000000000007},
       {0xffff, 0xC000000000000007}},
      // Invalid operations: the negative quiet NaN 0xC000000000000000.
      {Operation::subtract,
       {0x7fff, 0x8000000000000000},
       {0x7fff, 0x8000000000000000},
       {0xffff, 0xC000000000000000}},
      {Operation::multiply,
       {0x0000, 0x0000000000000000},
       {0xffff, 0x8000000000000000},
       {0xffff, 0xC000000000000000}},
      {Operation::divide,
       {0x8000, 0x0000000000000000},
       {0x0000, 0x0000000000000000},
       {0xffff, 0xC000000000000000}},
      {Operation::divide,
       {0x7fff, 0x8000000000000000},
       {0xffff, 0x8000000000000000},
       {0xffff, 0xC000000000000000}},
      // 1 / -0 = -inf.
      {Operation::divide,
       {0x3fff, 0x8000000000000000},
       {0x8000, 0x0000000000000000},
       {0xffff, 0x8000000000000000}},
      // 1 + 2^-64 lies halfway: to even, down; from 1 + 2^-63, up.
      {Operation::add,
       {0x3fff, 0x8000000000000000},
       {0x3fbf, 0x8000000000000000},
       {0x3fff, 0x8000000000000000}},
      {Operation::add,
       {0x3fff, 0x8000000000000001},
       {0x3fbf, 0x8000000000000000},
       {0x3fff, 0x8000000000000002}},
      // Zeros: x - x is +0; -0 + -0 and -0 - +0 are -0.
      {Operation::subtract,
       {0x3fff, 0x8000000000000000},
       {0x3fff, 0x8000000000000000},
       {0x0000, 0x0000000000000000}},
      {Operation::add,
       {0x8000, 0x0000000000000000},
       {0x8000, 0x0000000000000000},
       {0x8000, 0x0000000000000000}},
      {Operation::subtract,
       {0x8000, 0x0000000000000000},
       {0x0000, 0x0000000000000000},
       {0x8000, 0x0000000000000000}},
      // 1 - 2^-64: exact, one binade down.
      {Operation::subtract,
       {0x3fff, 0x8000000000000000},
       {0x3fbf, 0x8000000000000000},
       {0x3ffe, 0xFFFFFFFFFFFFFFFF}},
      // Below the smallest normal: denormals, rounded to even, down to 0.
      {Operation::divide,
       {0x0001, 0x8000000000000000},
       {0x4000, 0x8000000000000000},
       {0x0000, 0x4000000000000000}},
      {Operation::multiply,
       {0x0000, 0x0000000000000001},
       {0x3ffe, 0x8000000000000000},
       {0x0000, 0x0000000000000000}},
      {Operation::multiply,
       {0x0000, 0x0000000000000003},
       {0x3ffe, 0x8000000000000000},
       {0x0000, 0x0000000000000002}},
      // Past the largest finite value: infinity.
      {Operation::multiply,
       {0x7ffe, 0xFFFFFFFFFFFFFFFF},
       {0x4000, 0x8000000000000000},
       {0x7fff, 0x8000000000000000}},
      // 1 / 3 and 2 / 3, rounded up.
      {Operation::divide,
       {0x3fff, 0x8000000000000000},
       {0x4000, 0xC000000000000000},
       {0x3ffd, 0xAAAAAAAAAAAAAAAB}},
      {Operation::divide,
       {0x4000, 0x8000000000000000},
       {0x4000, 0xC000000000000000},
       {0x3ffe, 0xAAAAAAAAAAAAAAAB}},
      // DBL_MAX squared is finite.
      {Operation::multiply,
       {0x43fe, 0xFFFFFFFFFFFFF800},
       {0x43fe, 0xFFFFFFFFFFFFF800},
       {0x47fe, 0xFFFFFFFFFFFFF000}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(HasBits(apply(c.operation, valueOf(c.a), valueOf(c.b)), c.result))
        << std::hex << "operation " << static_cast<int>(c.operation) << " on " << c.a.top << ":"
        << c.a.significand << " and " << c.b.top << ":" << c.b.significand;
  }
}

// The second rounding, as storing an x87 register gives it: a value that the
// first rounding put on a tie of the narrower format goes to even.
TEST(ExtendedFloatBits, RoundingToDoubleAndFloat) {
  const struct {
    Bits value;
    std::uint64_t asDouble;
    std::uint32_t asFloat;
  } cases[] = {
      {{0x3fff, 0x8000000000000400}, 0x3FF0000000000000, 0x3F800000},  // ties to even
      {{0x3fff, 0x8000000000000C00}, 0x3FF0000000000002, 0x3F800000},
      {{0x3fff, 0x8000008000000000}, 0x3FF0000010000000, 0x3F800000},
      {{0x3fff, 0x8000018000000000}, 0x3FF0000030000000, 0x3F800002},
      {{0x3bcd, 0xC000000000000000}, 0x0000000000000002, 0x00000000},  // 1.5 double denormal units
      {{0x3bcc, 0x8000000000000000}, 0x0000000000000000, 0x00000000},  // half a unit
      {{0x3bcb, 0x8000000000000001}, 0x0000000000000000, 0x00000000},
      {{0x43ff, 0x8000000000000000}, 0x7FF0000000000000, 0x7F800000},  // 2^1024
      {{0x43fe, 0xFFFFFFFFFFFFFC00}, 0x7FF0000000000000, 0x7F800000},  // rounds up past DBL_MAX
      {{0x407e, 0xFFFFFF8000000000}, 0x47EFFFFFF0000000, 0x7F800000},  // rounds up past FLT_MAX
      {{0x3f6a, 0xC000000000000000}, 0x36A8000000000000, 0x00000002},  // 1.5 float denormal units
      {{0x7fff, 0x8000000000000001}, 0x7FF8000000000000, 0x7FC00000},  // signalling NaN made quiet
      {{0xffff, 0xC000000000000800}, 0xFFF8000000000001, 0xFFC00000},  // payload cut, sign kept
      {{0x0000, 0x0000000000000001}, 0x0000000000000000, 0x00000000},  // the smallest denormal
      {{0x8000, 0x0000000000000000}, 0x8000000000000000, 0x80000000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bitsOf(static_cast<double>(valueOf(c.value))), c.asDouble)
        << std::hex << c.value.top << ":" << c.value.significand;
    EXPECT_EQ(bitsOf(static_cast<float>(valueOf(c.value))), c.asFloat)
        << std::hex << c.value.top << ":" << c.value.significand;
  }
}

TEST(ExtendedFloatBits, ConversionsAreExactAndQuietNaNs) {
  const struct {
    std::uint64_t bits;
    Bits value;
  } doubles[] = {
      {0x7FF0000000000001, {0x7fff, 0xC000000000000800}},  // signalling NaN made quiet
      {0xFFF4000000000001, {0xffff, 0xE000000000000800}},
      {0x0000000000000001, {0x3bcd, 0x8000000000000000}},  // denormals become normal
      {0x800FFFFFFFFFFFFF, {0xbc00, 0xFFFFFFFFFFFFF000}},
      {0x7FEFFFFFFFFFFFFF, {0x43fe, 0xFFFFFFFFFFFFF800}},
      {0x3FF0000000000001, {0x3fff, 0x8000000000000800}},
      {0x8000000000000000, {0x8000, 0x0000000000000000}},
      {0xFFF0000000000000, {0xffff, 0x8000000000000000}},
  };
  for (const auto& c : doubles) {
    EXPECT_TRUE(HasBits(ExtendedFloat(fromBits(c.bits)), c.value)) << std::hex << c.bits;
  }
  const struct {
    std::uint32_t bits;
    Bits value;
  } floats[] = {
      {0x7F800001, {0x7fff, 0xC000010000000000}}, {0xFFC00001, {0xffff, 0xC000010000000000}},
      {0x00000001, {0x3f6a, 0x8000000000000000}}, {0x807FFFFF, {0xbf80, 0xFFFFFE0000000000}},
      {0x3F800001, {0x3fff, 0x8000010000000000}},
  };
  for (const auto& c : floats) {
    EXPECT_TRUE(HasBits(ExtendedFloat(floatOf(c.bits)), c.value)) << std::hex << c.bits;
  }
  EXPECT_TRUE(HasBits(ExtendedFloat(0u), {0x0000, 0}));
  EXPECT_TRUE(HasBits(ExtendedFloat(0xFFFFFFFFu), {0x401e, 0xFFFFFFFF00000000}));
  EXPECT_TRUE(HasBits(ExtendedFloat(-1), {0xbfff, 0x8000000000000000}));
  EXPECT_TRUE(HasBits(ExtendedFloat(INT32_MIN), {0xc01e, 0x8000000000000000}));
}

TEST(ExtendedFloatBits, ComparisonsOfZerosAndNaNs) {
  const ExtendedFloat zero(0.0), negativeZero(-0.0), one(1.0), minusOne(-1.0);
  const ExtendedFloat nan = ExtendedFloat::fromBits(0x7fff, 0xC000000000000000);
  EXPECT_TRUE(zero == negativeZero);
  EXPECT_FALSE(negativeZero < zero);
  EXPECT_TRUE(negativeZero <= zero && negativeZero >= zero);
  EXPECT_TRUE(minusOne < negativeZero && negativeZero < one);
  EXPECT_TRUE(ExtendedFloat(-2.0) < minusOne);
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  EXPECT_FALSE(nan < one || nan > one || nan <= one || nan >= one);
  EXPECT_TRUE(HasBits(-nan, {0xffff, 0xC000000000000000}));
}

#if LDBL_MANT_DIG == 64 && defined(__x86_64__)
// Every operation against the x87 unit, bit for bit, on random operands of
// every kind. The fuzz target srg_fuzz_extended runs the same check longer.
TEST(ExtendedFloatMatchesX87, RandomOperands) {
  std::mt19937_64 random(20261221);
  int failures = 0;
  for (int i = 0; i < 1000000 && failures < 10; ++i) {
    const ExtendedFloat a = srg::check::randomOperand(random);
    const ExtendedFloat b = srg::check::partnerOf(a, random);
    std::string m = srg::check::mismatch(a, b);
    if (m.empty()) m = srg::check::conversionMismatch(random());
    if (!m.empty()) {
      ADD_FAILURE() << m;
      ++failures;
    }
  }
}
#endif

}  // namespace
