// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "engine/IndexDivision.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// A quotient comes from a multiplication; it must equal the division for
// every divisor a grid's side can be and every index below the division's
// bound, in particular right at the ends of rows and at the bound itself.
template <typename Division, typename Index>
void expectExactQuotients(Index bound, std::uint32_t seed) {
  std::mt19937_64 random(seed);
  std::vector<std::uint32_t> divisors = {1,    2,    3,     7,     640,     1000,
                                         2272, 4096, 46341, 65536, 1 << 20, (1u << 31) - 1};
  for (int i = 0; i < 200; ++i)
    divisors.push_back(static_cast<std::uint32_t>(1 + random() % ((1u << 31) - 1)));
  for (const std::uint32_t divisor : divisors) {
    const Division division(divisor);
    const Index rows = (bound - 1) / divisor;
    std::vector<Index> indices = {0, bound - 1, divisor - 1};
    for (const Index row : {Index{1}, rows / 2, rows}) {
      if (row == 0) continue;
      indices.push_back(row * divisor - 1);
      indices.push_back(row * divisor);
    }
    for (int i = 0; i < 50; ++i)
      indices.push_back(static_cast<Index>(random() % bound));
    for (const Index p : indices) {
      if (p >= bound) continue;
      ASSERT_EQ(division.quotient(p), p / divisor) << "index " << p << ", divisor " << divisor;
    }
  }
}

TEST(IndexDivision, QuotientsOfIndicesBelow2To31AreExact) {
  expectExactQuotients<srg::IndexDivision, std::uint32_t>(1u << 31, 11);
}

TEST(IndexDivision, QuotientsOfWideIndicesBelow2To40AreExact) {
  expectExactQuotients<srg::WideIndexDivision, std::uint64_t>(std::uint64_t{1} << 40, 12);
}

}  // namespace
