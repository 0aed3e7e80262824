// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef IMG_ARRAY_H
#define IMG_ARRAY_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "support/BlockMemory.h"

namespace img {

// Asks a container for elements left uninitialised, for a caller that writes
// every element before anything reads it: it saves a pass over the memory.
struct ForOverwrite {};
inline constexpr ForOverwrite forOverwrite{};

// A reference-counted, copy-on-write block of elements.
//
// Copies share one element block; a write through getWritableData() gives the
// writer a block of its own first, but only when the block is shared. Reading
// never copies. An array made with Array() has no buffer at all: its size is 0,
// its data pointers are null, and copies of it have no buffer either.
//
// Threads: arrays that share one block may live on different threads. The
// count of holders is atomic, so copying, assigning, detaching and destroying
// such arrays, each on its own thread, is safe, as is reading the block
// through any of them; a write through getWritableData() happens on a block
// of the writer's own. One array object is like a plain value: several
// threads may read it (getData(), getSize(), copying from it) at once, but
// changing it (assigning to it, getWritableData(), destroying it) must not
// overlap with any other use of that same object.
template <typename T>
class Array {
  static_assert(std::is_trivially_copyable_v<T>, "elements are copied as raw bytes");

 public:
  Array() noexcept = default;

  // A new block of `size` value-initialised elements (zero for scalars).
  explicit Array(std::size_t size) : Array(size, true) {}

  // A new block of `size` uninitialised elements; see ForOverwrite.
  Array(std::size_t size, ForOverwrite) : Array(size, false) {}

  Array(const Array& other) : handle(other.handle ? new Buffer*(*other.handle) : nullptr) {
    if (handle) share(*handle);
  }

  // Shares the source's block. The new cell is allocated before the old share
  // is released, so a failed allocation leaves this array as it was.
  Array& operator=(const Array& other) {
    if (this == &other) return *this;
    Buffer** cell = other.handle ? new Buffer*(*other.handle) : nullptr;
    if (cell) share(*cell);
    release();
    handle = cell;
    return *this;
  }

  // Moves take the source's cell; the source is left without a buffer.
  Array(Array&& other) noexcept : handle(other.handle) { other.handle = nullptr; }

  Array& operator=(Array&& other) noexcept {
    if (this != &other) {
      release();
      handle = other.handle;
      other.handle = nullptr;
    }
    return *this;
  }

  ~Array() { release(); }

  std::size_t getSize() const noexcept { return handle ? (*handle)->size : 0; }

  // Number of arrays sharing this block; 0 for an array without a buffer.
  int getRefCount() const noexcept {
    return handle ? (*handle)->refs.load(std::memory_order_relaxed) : 0;
  }

  const T* getData() const noexcept { return handle ? (*handle)->data : nullptr; }

  // Detaches first when the block is shared. If that allocation fails the
  // array keeps sharing the old block, untouched. The other holders may have
  // let go of the old block meanwhile, leaving this array the last one to
  // free it.
  T* getWritableData() {
    if (!handle) return nullptr;
    Buffer* shared = *handle;
    // Acquire: once this array holds the block alone, what the holders that
    // left did with it comes before the writes that follow.
    if (shared->refs.load(std::memory_order_acquire) != 1) {
      Buffer* own = newBuffer(shared->size, false);
      std::memcpy(own->data, shared->data, sizeof(T) * shared->size);
      *handle = own;
      drop(shared);
    }
    return (*handle)->data;
  }

 private:
  Array(std::size_t size, bool initialise) : handle(new Buffer*(nullptr)) {
    try {
      *handle = newBuffer(size, initialise);
    } catch (...) {
      delete handle;
      throw;
    }
  }

  struct Buffer {
    std::atomic<std::int32_t> refs;
    std::size_t size;
    T* data;
  };

  // A new holder comes from an existing one, which keeps the block alive
  // meanwhile, so the increment needs no ordering.
  static void share(Buffer* buffer) noexcept {
    buffer->refs.fetch_add(1, std::memory_order_relaxed);
  }

  // Lets go of one holder's share; the last one frees the block. Release and
  // acquire: every holder's reads and writes come before the free.
  static void drop(Buffer* buffer) noexcept {
    if (buffer->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      support::freeBlock(buffer->data, bytesOf(buffer->size));
      delete buffer;
    }
  }

  static std::size_t bytesOf(std::size_t size) noexcept { return sizeof(T) * size; }

  static Buffer* newBuffer(std::size_t size, bool initialise) {
    T* data = static_cast<T*>(support::allocateBlock(bytesOf(size)));
    if (initialise) std::uninitialized_value_construct_n(data, size);
    try {
      return new Buffer{1, size, data};
    } catch (...) {
      support::freeBlock(data, bytesOf(size));
      throw;
    }
  }

  void release() noexcept {
    if (!handle) return;
    drop(*handle);
    delete handle;
    handle = nullptr;
  }

  // This array's own cell, pointing at the shared buffer; null without one.
  Buffer** handle = nullptr;
};

}  // namespace img

#endif
