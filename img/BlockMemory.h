// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef IMG_BLOCKMEMORY_H
#define IMG_BLOCKMEMORY_H

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace img {
namespace detail {

// Raw memory for large element blocks. A region grows over an image in no
// spatial order, so its pixels, labels and queue are read at random; with 4 KiB
// pages nearly every such read would also miss the TLB. Blocks of 2 MiB or
// more are therefore aligned to 2 MiB and, on Linux, offered transparent huge
// pages (a hint the kernel may ignore). Smaller blocks are aligned to a cache
// line. Only addresses change, never contents.
inline constexpr std::size_t hugePageBytes = std::size_t{2} << 20;

inline std::align_val_t blockAlignment(std::size_t bytes) noexcept {
  return std::align_val_t{bytes >= hugePageBytes ? hugePageBytes : 64};
}

inline void* allocateBlock(std::size_t bytes) {
  void* block = ::operator new(bytes, blockAlignment(bytes));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (bytes >= hugePageBytes) madvise(block, bytes, MADV_HUGEPAGE);
#endif
  return block;
}

// `bytes` must be the size the block was allocated with.
inline void freeBlock(void* block, std::size_t bytes) noexcept {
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

}  // namespace detail
}  // namespace img

#endif
