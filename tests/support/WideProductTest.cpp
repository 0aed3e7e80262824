// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "support/WideProduct.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

// The plain integer steps, which compilers without a 128-bit integer use,
// checked by what they promise rather than against another version.
TEST(WideProduct, PlainStepsHoldTheirPromise) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t a = random() >> (random() % 64), b = random() >> (random() % 64);
    const support::Uint128 p = support::productPlain(a, b);
    const support::Uint128 q = support::product(a, b);
    ASSERT_TRUE(p.high == q.high && p.low == q.low) << a << " * " << b;
    ASSERT_EQ(p.low, a * b);
    if (a != 0) {
      ASSERT_EQ(support::leadingZerosPlain(a), support::leadingZeros(a)) << a;
      ASSERT_TRUE((a << support::leadingZerosPlain(a)) >> 63) << a;
    }
    // Divisors of integers have their low 32 bits 0 and a short division.
    const std::uint64_t d = (random() | (std::uint64_t{1} << 63)) &
                            (i % 3 == 0 ? ~std::uint64_t{0xffffffff} : ~std::uint64_t{0});
    // The largest numerators are the hardest for the digit estimates.
    const std::uint64_t high = i % 2 == 0 ? random() % d : d - 1 - random() % 4;
    const support::Uint128 n{high, random()};
    const support::Division plain = support::quotientPlain(n, d);
    const support::Division fast = support::quotient(n, d);
    ASSERT_TRUE(plain.quotient == fast.quotient && plain.remainder == fast.remainder);
    // quotient * d + remainder == n, remainder < d.
    const support::Uint128 back = support::productPlain(plain.quotient, d);
    const std::uint64_t low = back.low + plain.remainder;
    ASSERT_TRUE(low == n.low && back.high + (low < back.low) == n.high && plain.remainder < d)
        << std::hex << n.high << ":" << n.low << " / " << d;
  }
}

}  // namespace
