// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Element blocks at the sizes where their memory changes kind: below and at
// 128 KiB (mapped from the system from there on, where it maps), below and
// at 2 MiB (aligned to 2 MiB from there on), and just beyond.

#include "support/BlockMemory.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using support::allocateBlock;
using support::freeBlock;
using support::hugePageBytes;
using support::mappedBlockBytes;

std::uintptr_t addressOf(const void* block) {
  return reinterpret_cast<std::uintptr_t>(block);
}

// Every byte of a block can be written and read back, and it is aligned to a
// cache line, or to a huge page from 2 MiB on.
TEST(BlockMemory, EdgeSizesAreWholeAndAligned) {
  const std::size_t sizes[] = {1,
                               mappedBlockBytes - 1,
                               mappedBlockBytes,
                               hugePageBytes - 1,
                               hugePageBytes,
                               hugePageBytes + 1,
                               3 * hugePageBytes + 4097};
  for (const std::size_t bytes : sizes) {
    SCOPED_TRACE(bytes);
    auto* block = static_cast<unsigned char*>(allocateBlock(bytes));
    EXPECT_EQ(addressOf(block) % (bytes >= hugePageBytes ? hugePageBytes : 64), 0u);
    std::memset(block, 0xA5, bytes);
    EXPECT_EQ(block[0], 0xA5);
    EXPECT_EQ(block[bytes - 1], 0xA5);
    freeBlock(block, bytes);
  }
}

// Vectors over the blocks grow across both edges and keep their elements.
TEST(BlockMemory, VectorsGrowAcrossTheEdges) {
  support::BlockVector<std::uint32_t> values;
  for (std::uint32_t i = 0; i < (3 * hugePageBytes) / sizeof(std::uint32_t); ++i)
    values.push_back(i);
  bool kept = true;
  for (std::uint32_t i = 0; i < values.size(); ++i)
    kept = kept && values[i] == i;
  EXPECT_TRUE(kept);
}

#if defined(__linux__)
// A freed large block goes back to the system at once: none of its pages is
// mapped any more (mincore refuses each of them).
TEST(BlockMemory, FreedLargeBlocksAreUnmapped) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  for (const std::size_t bytes : {mappedBlockBytes, 2 * hugePageBytes + 1}) {
    SCOPED_TRACE(bytes);
    auto* block = static_cast<unsigned char*>(allocateBlock(bytes));
    std::memset(block, 1, bytes);
    const auto mapped = [block](std::size_t offset) {
      unsigned char resident = 0;
      return mincore(block + offset, 1, &resident) == 0;
    };
    const std::size_t lastPage = (bytes - 1) / page * page;
    EXPECT_TRUE(mapped(0));
    EXPECT_TRUE(mapped(lastPage));
    freeBlock(block, bytes);
    std::size_t stillMapped = 0;
    for (std::size_t offset = 0; offset <= lastPage; offset += page)
      stillMapped += mapped(offset);
    EXPECT_EQ(stillMapped, 0u);
  }
}
#endif

}  // namespace
