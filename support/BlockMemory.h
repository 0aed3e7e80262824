// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef SUPPORT_BLOCKMEMORY_H
#define SUPPORT_BLOCKMEMORY_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define SUPPORT_BLOCKMEMORY_MAPS 1
#endif

namespace support {

// Raw memory for large element blocks. A region grows over an image in no
// spatial order, so its pixels, labels and queue are read at random; with 4 KiB
// pages nearly every such read would also miss the TLB. Blocks of 2 MiB or
// more are therefore aligned to 2 MiB and, on Linux, offered transparent huge
// pages (a hint the kernel may ignore). Smaller blocks are aligned to a cache
// line at least. Only addresses change, never contents.
//
// Where the system maps memory (POSIX), blocks of 128 KiB or more are mapped
// for themselves and unmapped when freed, so that a call's memory goes back to
// the system when the call ends. The C allocator would keep many of them: it
// raises its own threshold for mapping as such blocks are freed, and keeps
// what it holds in per-thread arenas, so a server's memory would grow with
// its thread count. Elsewhere they come from operator new (Windows' heap
// hands blocks that large back to the system itself).
inline constexpr std::size_t hugePageBytes = std::size_t{2} << 20;
inline constexpr std::size_t mappedBlockBytes = std::size_t{128} << 10;

inline bool isMappedBlock(std::size_t bytes) noexcept {
  return bytes >= mappedBlockBytes;
}

inline std::align_val_t blockAlignment(std::size_t bytes) noexcept {
  return std::align_val_t{bytes >= hugePageBytes ? hugePageBytes : 64};
}

#if SUPPORT_BLOCKMEMORY_MAPS

// A mapping of at least 2 MiB covers whole huge pages, so that its end can be
// one too; a smaller one is what the system rounds it to, whole pages.
inline std::size_t mappedLength(std::size_t bytes) noexcept {
  if (bytes < hugePageBytes) return bytes;
  return (bytes + hugePageBytes - 1) / hugePageBytes * hugePageBytes;
}

inline char* mapPages(std::size_t length) {
  void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  return static_cast<char*>(mapped);
}

// Bytes from `p` up to the next huge-page boundary; 0 on one.
inline std::size_t toHugePage(const char* p) noexcept {
  return (hugePageBytes - reinterpret_cast<std::uintptr_t>(p) % hugePageBytes) % hugePageBytes;
}

// Pages are aligned far beyond a cache line. From 2 MiB on, a mapping that
// the system did not align to a huge page (recent Linux kernels do) is made
// again one huge page longer, and the ends around its first huge-page
// boundary are unmapped.
inline void* mapBlock(std::size_t bytes) {
  if (bytes < hugePageBytes) return mapPages(bytes);
  if (bytes > SIZE_MAX - 2 * hugePageBytes) throw std::bad_alloc();
  const std::size_t length = mappedLength(bytes);
  char* block = mapPages(length);
  if (toHugePage(block) != 0) {
    munmap(block, length);
    char* const start = mapPages(length + hugePageBytes);
    const std::size_t head = toHugePage(start);
    block = start + head;
    if (head > 0) munmap(start, head);
    if (head < hugePageBytes) munmap(block + length, hugePageBytes - head);
  }
#if defined(MADV_HUGEPAGE)
  madvise(block, length, MADV_HUGEPAGE);
#endif
  return block;
}

inline void unmapBlock(void* block, std::size_t bytes) noexcept {
  munmap(block, mappedLength(bytes));
}

#endif

inline void* allocateBlock(std::size_t bytes) {
#if SUPPORT_BLOCKMEMORY_MAPS
  if (isMappedBlock(bytes)) return mapBlock(bytes);
#endif
  return ::operator new(bytes, blockAlignment(bytes));
}

// `bytes` must be the size the block was allocated with.
inline void freeBlock(void* block, std::size_t bytes) noexcept {
#if SUPPORT_BLOCKMEMORY_MAPS
  if (isMappedBlock(bytes)) {
    unmapBlock(block, bytes);
    return;
  }
#endif
  ::operator delete(block, blockAlignment(bytes));
}

// Owns a block from allocateBlock, of elements that need no destruction.
struct BlockDelete {
  std::size_t bytes = 0;
  void operator()(void* block) const noexcept { freeBlock(block, bytes); }
};
template <typename T>
using BlockPtr = std::unique_ptr<T[], BlockDelete>;

// Room for `count` elements, not initialised.
template <typename T>
BlockPtr<T> allocateElements(std::size_t count) {
  static_assert(std::is_trivially_destructible_v<T>);
  const std::size_t bytes = sizeof(T) * count;
  return BlockPtr<T>(static_cast<T*>(allocateBlock(bytes)), BlockDelete{bytes});
}

// A standard allocator over the same blocks, for vectors that grow to image
// size.
template <typename T>
struct BlockAllocator {
  using value_type = T;

  BlockAllocator() noexcept = default;
  template <typename U>
  BlockAllocator(const BlockAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) { return static_cast<T*>(allocateBlock(sizeof(T) * count)); }
  void deallocate(T* block, std::size_t count) noexcept { freeBlock(block, sizeof(T) * count); }

  friend bool operator==(const BlockAllocator&, const BlockAllocator&) noexcept { return true; }
  friend bool operator!=(const BlockAllocator&, const BlockAllocator&) noexcept { return false; }
};

template <typename T>
using BlockVector = std::vector<T, BlockAllocator<T>>;

}  // namespace support

#undef SUPPORT_BLOCKMEMORY_MAPS

#endif
