// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "FailingAllocation.h"

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

long remaining = -1;  // allocations left before the failing one; -1: none fails
bool failed = false;
std::size_t largest = SIZE_MAX;  // larger requests throw

// Whether the next allocation of `size` bytes is to fail; counts it.
bool refused(std::size_t size) {
  if (size > largest) return true;
  if (remaining == 0) {
    remaining = -1;
    failed = true;
    return true;
  }
  if (remaining > 0) --remaining;
  return false;
}

// `alignment` 0 is the default alignment of operator new.
void* allocate(std::size_t size, std::size_t alignment = 0) {
  if (refused(size)) throw std::bad_alloc();
  if (size == 0) size = 1;
  void* p = alignment == 0
                ? std::malloc(size)
                : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (p) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace failing_allocation {

void failAfter(long n) {
  remaining = n;
  failed = false;
}

void disarm() {
  remaining = -1;
}

bool fired() {
  return failed;
}

void refuseAbove(std::size_t bytes) {
  largest = bytes;
}

}  // namespace failing_allocation

// The library maps its large blocks from the system; memory mapped that way
// counts as an allocation too and fails in the same way. The program's own
// mappings of guarded buffers go to the system directly (GuardedBytes.h).
extern "C" void* mmap(void* address, std::size_t length, int protection, int flags, int file,
                      off_t offset) {
  if ((flags & MAP_ANONYMOUS) && refused(length)) {
    errno = ENOMEM;
    return MAP_FAILED;
  }
  return reinterpret_cast<void*>(
      syscall(SYS_mmap, address, length, protection, flags, file, offset));
}

// Memory committed to reserved address space (support/ReservedBlock.h) is an
// allocation too; making pages inaccessible is not.
extern "C" int mprotect(void* address, std::size_t length, int protection) {
  if (protection != PROT_NONE && refused(length)) {
    errno = ENOMEM;
    return -1;
  }
  return static_cast<int>(syscall(SYS_mprotect, address, length, protection));
}

// The forms this code uses, plain and over-aligned; sanitizer runtimes define the array and sized
// forms separately, so all of them are replaced.
void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
