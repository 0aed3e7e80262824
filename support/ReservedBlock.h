// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef SUPPORT_RESERVEDBLOCK_H
#define SUPPORT_RESERVEDBLOCK_H

#include <cstddef>

namespace support {

// A block of at most `capacity` bytes that grows as it fills, for buffers
// whose final size is known only as a bound (the growing loop's queue holds
// every pixel at most once, but seldom more than a few of them at once).
//
// Where the system lets a program reserve address space and commit memory
// to it later (POSIX mmap and mprotect, Windows VirtualAlloc), the whole
// capacity is reserved at once and memory is committed from the start on as
// the block grows: the block never moves, its contents are never copied, and
// it holds little more than it uses (steps that double up to 2 MiB, then
// whole huge pages of 2 MiB, on which the block is aligned and offered
// transparent huge pages, as support/BlockMemory.h offers its blocks). Elsewhere,
// and for a capacity below 128 KiB, where a mapping does not pay, the block
// is allocated from operator new: whole for a small capacity, and doubled
// by copying otherwise. Contents up to the committed size are always kept;
// only the address may change, and only in that last case.
class ReservedBlock {
 public:
  ReservedBlock() noexcept = default;
  // Reserves `capacity` bytes; commits nothing yet, unless the capacity is
  // small. Throws std::bad_alloc if the address space is not available.
  explicit ReservedBlock(std::size_t capacity);
  ~ReservedBlock();
  ReservedBlock(ReservedBlock&& other) noexcept;
  ReservedBlock& operator=(ReservedBlock&& other) noexcept;
  ReservedBlock(const ReservedBlock&) = delete;
  ReservedBlock& operator=(const ReservedBlock&) = delete;

  // The block's first byte, aligned to a cache line at least.
  char* data() const noexcept { return start; }
  // The bytes usable now, from data() on; at most the capacity.
  std::size_t committed() const noexcept { return usable; }

  // Makes at least `bytes` usable, at most the capacity, keeping the
  // contents. Throws std::length_error for more than the capacity and
  // std::bad_alloc if the system refuses the memory, leaving the block as
  // it was.
  void commit(std::size_t bytes);

 private:
  void release() noexcept;

  char* start = nullptr;
  std::size_t usable = 0;
  std::size_t capacity = 0;
  // The reserved range, as the system gave it; null for a block from
  // operator new.
  char* reserved = nullptr;
  std::size_t reservedBytes = 0;
};

}  // namespace support

#endif
