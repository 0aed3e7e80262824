// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "support/ReservedBlock.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

#include "support/BlockMemory.h"

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#define SUPPORT_RESERVES 1
#elif defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define SUPPORT_RESERVES 1
#endif

namespace support {

namespace {

// The first step a block grows by, a multiple of every page size in use (4,
// 16 and 64 KiB) and of Windows' unit of reservation.
constexpr std::size_t firstStep = std::size_t{64} << 10;

std::size_t roundedUp(std::size_t bytes, std::size_t step) noexcept {
  return (bytes + step - 1) / step * step;
}

// The system's part: address space reserved without memory, memory
// committed to a part of it, and the range given back.
#if defined(_WIN32)
char* reserveRange(std::size_t length) {
  void* range = VirtualAlloc(nullptr, length, MEM_RESERVE, PAGE_NOACCESS);
  if (range == nullptr) throw std::bad_alloc();
  return static_cast<char*>(range);
}

bool commitRange(char* first, std::size_t length) noexcept {
  return VirtualAlloc(first, length, MEM_COMMIT, PAGE_READWRITE) != nullptr;
}

void releaseRange(char* range, std::size_t) noexcept {
  VirtualFree(range, 0, MEM_RELEASE);
}
#elif defined(SUPPORT_RESERVES)
char* reserveRange(std::size_t length) {
  void* range =
      mmap(nullptr, length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (range == MAP_FAILED) throw std::bad_alloc();
  return static_cast<char*>(range);
}

bool commitRange(char* first, std::size_t length) noexcept {
  return mprotect(first, length, PROT_READ | PROT_WRITE) == 0;
}

void releaseRange(char* range, std::size_t length) noexcept {
  munmap(range, length);
}
#endif

}  // namespace

ReservedBlock::ReservedBlock(std::size_t capacity) : capacity(capacity) {
#if defined(SUPPORT_RESERVES)
  if (isMappedBlock(capacity)) {
    // A huge page more than the capacity needs, so that the block can start
    // on one; the range is given back whole.
    if (capacity > SIZE_MAX / 2) throw std::bad_alloc();
    reservedBytes = roundedUp(capacity, hugePageBytes) + hugePageBytes;
    reserved = reserveRange(reservedBytes);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(reserved);
    start = reserved + (roundedUp(address, hugePageBytes) - address);
#if defined(MADV_HUGEPAGE)
    madvise(start, roundedUp(capacity, hugePageBytes), MADV_HUGEPAGE);
#endif
    return;
  }
#endif
  if (capacity > 0 && !isMappedBlock(capacity)) {
    start = static_cast<char*>(allocateBlock(capacity));
    usable = capacity;
  }
}

ReservedBlock::~ReservedBlock() {
  release();
}

ReservedBlock::ReservedBlock(ReservedBlock&& other) noexcept
    : start(std::exchange(other.start, nullptr)),
      usable(std::exchange(other.usable, 0)),
      capacity(std::exchange(other.capacity, 0)),
      reserved(std::exchange(other.reserved, nullptr)),
      reservedBytes(std::exchange(other.reservedBytes, 0)) {}

ReservedBlock& ReservedBlock::operator=(ReservedBlock&& other) noexcept {
  if (this != &other) {
    release();
    start = std::exchange(other.start, nullptr);
    usable = std::exchange(other.usable, 0);
    capacity = std::exchange(other.capacity, 0);
    reserved = std::exchange(other.reserved, nullptr);
    reservedBytes = std::exchange(other.reservedBytes, 0);
  }
  return *this;
}

void ReservedBlock::release() noexcept {
#if defined(SUPPORT_RESERVES)
  if (reserved != nullptr) {
    releaseRange(reserved, reservedBytes);
    return;
  }
#endif
  if (start != nullptr) freeBlock(start, usable);
}

void ReservedBlock::commit(std::size_t bytes) {
  if (bytes > capacity) throw std::length_error("support::ReservedBlock: more than its capacity");
  if (bytes <= usable) return;
  const std::size_t doubled = std::max({bytes, 2 * usable, firstStep});
#if defined(SUPPORT_RESERVES)
  if (reserved != nullptr) {
    // Doubling up to a huge page, then whole huge pages, all inside the
    // reserved huge pages.
    const std::size_t step =
        doubled < hugePageBytes ? roundedUp(doubled, firstStep) : roundedUp(bytes, hugePageBytes);
    const std::size_t next = std::min(step, roundedUp(capacity, hugePageBytes));
    if (!commitRange(start + usable, next - usable)) throw std::bad_alloc();
    // The pages past the capacity are never asked for.
    usable = std::min(next, capacity);
    return;
  }
#endif
  const std::size_t next = std::min(doubled, capacity);
  char* const bigger = static_cast<char*>(allocateBlock(next));
  if (usable > 0) std::memcpy(bigger, start, usable);
  if (start != nullptr) freeBlock(start, usable);
  start = bigger;
  usable = next;
}

}  // namespace support

#undef SUPPORT_RESERVES
