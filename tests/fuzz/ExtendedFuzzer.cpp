// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// ExtendedFloat against the x87 unit, bit for bit. The input is read as
// pairs of 80-bit operands (8 bytes of significand, 2 of sign and exponent),
// each pair checked in every operation, and 8 bytes checked in every
// conversion and as a float and a double operand read from memory; the
// input's bytes also seed a run of random pairs of every kind of value, so
// that each input checks many pairs.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "engine/ExtendedFloat.h"
#include "tests/engine/ExtendedFloatCheck.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

constexpr int randomPairs = 256;

void check(const std::string& mismatch) {
  if (!mismatch.empty()) fuzzCheck(false, mismatch.c_str());
}

srg::ExtendedFloat operand(FuzzInput& in) {
  const auto significand = in.raw<std::uint64_t>();
  return srg::check::canonical(in.raw<std::uint16_t>(), significand);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  std::uint64_t seed = 0;
  do {
    const srg::ExtendedFloat a = operand(in), b = operand(in);
    const auto bits = in.raw<std::uint64_t>();
    check(srg::check::mismatch(a, b));
    check(srg::check::conversionMismatch(bits));
    check(srg::check::memoryOperandMismatch(a, bits));
    seed = seed * 0x9E3779B97F4A7C15u + a.significandBits() + b.signAndExponentBits() + bits;
  } while (in.remaining() > 0);
  std::mt19937_64 random(seed);
  for (int i = 0; i < randomPairs; ++i) {
    const srg::ExtendedFloat a = srg::check::randomOperand(random);
    check(srg::check::mismatch(a, srg::check::partnerOf(a, random)));
    check(srg::check::conversionMismatch(random()));
    check(srg::check::memoryOperandMismatch(a, srg::check::randomMemoryBits(random)));
  }
  return 0;
}
