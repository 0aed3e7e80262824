// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "support/ReservedBlock.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

using support::ReservedBlock;

// Fills bytes [from, to) with a pattern of their index, and checks it.
void fill(ReservedBlock& block, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i)
    block.data()[i] = static_cast<char>(i * 7 + i / 4096);
}
bool holdsPattern(const ReservedBlock& block, std::size_t to, std::size_t from = 0) {
  for (std::size_t i = from; i < to; ++i) {
    if (block.data()[i] != static_cast<char>(i * 7 + i / 4096)) return false;
  }
  return true;
}

// Capacities on both sides of the block allocated whole (below 128 KiB) and
// of the huge page, grown in small and large steps: every commit keeps what
// was written, makes at least what was asked for usable, stays within the
// capacity, and refuses more than the capacity.
TEST(ReservedBlock, GrowsKeepingItsContents) {
  const std::size_t capacities[] = {1,
                                    5000,
                                    (std::size_t{128} << 10) - 1,
                                    std::size_t{128} << 10,
                                    (std::size_t{2} << 20) + 12,
                                    std::size_t{9} << 20};
  for (const std::size_t capacity : capacities) {
    for (const std::size_t step : {std::size_t{1000}, std::size_t{3} << 20}) {
      SCOPED_TRACE(std::to_string(capacity) + " bytes in steps of " + std::to_string(step));
      ReservedBlock block(capacity);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.data()) % 64, 0u);
      std::size_t written = 0;
      while (written < capacity) {
        const std::size_t wanted = std::min(capacity, written + step);
        block.commit(wanted);
        ASSERT_GE(block.committed(), wanted);
        ASSERT_LE(block.committed(), capacity);
        // The first bytes and the last ones written before.
        ASSERT_TRUE(holdsPattern(block, std::min(written, std::size_t{4096})));
        ASSERT_TRUE(holdsPattern(block, written, written - std::min(written, step)));
        fill(block, written, wanted);
        written = wanted;
      }
      EXPECT_TRUE(holdsPattern(block, capacity));
      const std::size_t before = block.committed();
      EXPECT_THROW(block.commit(capacity + 1), std::length_error);
      EXPECT_EQ(block.committed(), before);
      EXPECT_TRUE(holdsPattern(block, capacity));
    }
  }
}

// A large block stays where it is as it grows: nothing is copied.
TEST(ReservedBlock, LargeBlocksGrowInPlace) {
  ReservedBlock block(std::size_t{64} << 20);
  block.commit(1);
  char* const first = block.data();
  for (std::size_t bytes = 4096; bytes <= (std::size_t{64} << 20); bytes *= 2) {
    block.commit(bytes);
    EXPECT_EQ(block.data(), first);
  }
}

TEST(ReservedBlock, MovesOwnership) {
  ReservedBlock block(std::size_t{1} << 20);
  block.commit(100);
  fill(block, 0, 100);
  ReservedBlock moved(std::move(block));
  EXPECT_TRUE(holdsPattern(moved, 100));
  ReservedBlock assigned;
  assigned = std::move(moved);
  EXPECT_TRUE(holdsPattern(assigned, 100));
  EXPECT_EQ(assigned.committed() >= 100, true);
}

}  // namespace
