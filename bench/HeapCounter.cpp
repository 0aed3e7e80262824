// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "HeapCounter.h"

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

// Every block gets a header, as wide as the block's alignment, whose last
// bytes hold the requested size, so that each form of delete knows what it
// returns. A block made by an aligned new is released by the aligned delete
// with the same alignment, which therefore finds the same header.
//
// The library maps its large blocks from the system itself, so anonymous
// mappings are counted too: this program's mmap, mprotect and munmap replace
// the C library's for the code that calls them (the C allocator's own
// mappings are not seen, nor counted twice). A mapping made without access
// is address space reserved for memory committed later (support/ReservedBlock.h):
// it counts only as its ranges are made accessible with mprotect, each range
// once, and is unmapped whole.

namespace {

std::atomic<std::size_t> current{0};
std::atomic<std::size_t> peak{0};

constexpr std::size_t defaultAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

std::size_t headerSize(std::size_t alignment) noexcept {
  return alignment < defaultAlignment ? defaultAlignment : alignment;
}

void recordAllocation(std::size_t size) noexcept {
  const std::size_t now = current.fetch_add(size, std::memory_order_relaxed) + size;
  std::size_t seen = peak.load(std::memory_order_relaxed);
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
}

void* tryAllocate(std::size_t size, std::size_t alignment) noexcept {
  const std::size_t header = headerSize(alignment);
  if (size > SIZE_MAX - 2 * header) return nullptr;
  void* base;
  if (header == defaultAlignment) {
    base = std::malloc(header + size);
  } else {
    const std::size_t total = (header + size + header - 1) / header * header;
    base = std::aligned_alloc(header, total);
  }
  if (base == nullptr) return nullptr;
  char* block = static_cast<char*>(base) + header;
  std::memcpy(block - sizeof size, &size, sizeof size);
  recordAllocation(size);
  return block;
}

void* allocate(std::size_t size, std::size_t alignment) {
  for (;;) {
    if (void* block = tryAllocate(size, alignment)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* allocateOrNull(std::size_t size, std::size_t alignment) noexcept {
  try {
    return allocate(size, alignment);
  } catch (...) {
    return nullptr;
  }
}

void recordRelease(std::size_t size) noexcept {
  current.fetch_sub(size, std::memory_order_relaxed);
}

void release(void* pointer, std::size_t alignment) noexcept {
  if (pointer == nullptr) return;
  char* block = static_cast<char*>(pointer);
  std::size_t size;
  std::memcpy(&size, block - sizeof size, sizeof size);
  recordRelease(size);
  std::free(block - headerSize(alignment));
}

std::size_t alignmentOf(std::align_val_t alignment) noexcept {
  return static_cast<std::size_t>(alignment);
}

// The reservations held, with the bytes committed to each; a free slot has
// the length 0. The table is guarded by a spin lock, since allocating a
// mutex's state here could recurse.
struct Reservation {
  std::uintptr_t start;
  std::size_t length;
  std::size_t committed;
};
Reservation reservations[64];
std::atomic_flag reservationsLocked = ATOMIC_FLAG_INIT;

class ReservationsLock {
 public:
  ReservationsLock() noexcept {
    while (reservationsLocked.test_and_set(std::memory_order_acquire)) {
    }
  }
  ~ReservationsLock() { reservationsLocked.clear(std::memory_order_release); }
  ReservationsLock(const ReservationsLock&) = delete;
  ReservationsLock& operator=(const ReservationsLock&) = delete;
};

void recordReservation(void* start, std::size_t length) noexcept {
  const ReservationsLock lock;
  for (Reservation& r : reservations) {
    if (r.length == 0) {
      r = {reinterpret_cast<std::uintptr_t>(start), length, 0};
      return;
    }
  }
  std::abort();  // more reservations at once than any benchmark makes
}

// The reservation that holds `address`, or null; the caller holds the lock.
Reservation* reservationAt(const void* address) noexcept {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  for (Reservation& r : reservations) {
    if (r.length != 0 && at >= r.start && at - r.start < r.length) return &r;
  }
  return nullptr;
}

// Bytes made accessible in a reservation count as allocated, bytes made
// inaccessible again as released; false for an address outside them.
bool recordCommit(void* address, std::size_t length, bool accessible) noexcept {
  const ReservationsLock lock;
  Reservation* r = reservationAt(address);
  if (r == nullptr) return false;
  if (accessible) {
    r->committed += length;
    recordAllocation(length);
  } else {
    r->committed -= length;
    recordRelease(length);
  }
  return true;
}

// Unmaps a reservation whole, releasing what was committed to it; false for
// an address that starts none.
bool recordUnreserved(void* address) noexcept {
  const ReservationsLock lock;
  Reservation* r = reservationAt(address);
  if (r == nullptr || r->start != reinterpret_cast<std::uintptr_t>(address)) return false;
  recordRelease(r->committed);
  *r = Reservation{};
  return true;
}

}  // namespace

namespace heap {

std::size_t peakBytes() noexcept {
  return peak.load(std::memory_order_relaxed);
}

std::size_t resetPeak() noexcept {
  const std::size_t now = current.load(std::memory_order_relaxed);
  peak.store(now, std::memory_order_relaxed);
  return now;
}

}  // namespace heap

extern "C" void* mmap(void* address, std::size_t length, int protection, int flags, int file,
                      off_t offset) {
  void* mapped =
      reinterpret_cast<void*>(syscall(SYS_mmap, address, length, protection, flags, file, offset));
  if (mapped != MAP_FAILED && (flags & MAP_ANONYMOUS)) {
    if (protection == PROT_NONE)
      recordReservation(mapped, length);
    else
      recordAllocation(length);
  }
  return mapped;
}

extern "C" int mprotect(void* address, std::size_t length, int protection) {
  const int status = static_cast<int>(syscall(SYS_mprotect, address, length, protection));
  if (status == 0) recordCommit(address, length, protection != PROT_NONE);
  return status;
}

// Every other unmapped range is taken to be anonymous memory counted above.
extern "C" int munmap(void* address, std::size_t length) {
  const int status = static_cast<int>(syscall(SYS_munmap, address, length));
  if (status == 0 && !recordUnreserved(address)) recordRelease(length);
  return status;
}

void* operator new(std::size_t size) {
  return allocate(size, defaultAlignment);
}
void* operator new[](std::size_t size) {
  return allocate(size, defaultAlignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocateOrNull(size, defaultAlignment);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocateOrNull(size, defaultAlignment);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocate(size, alignmentOf(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocate(size, alignmentOf(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocateOrNull(size, alignmentOf(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocateOrNull(size, alignmentOf(alignment));
}

void operator delete(void* pointer) noexcept {
  release(pointer, defaultAlignment);
}
void operator delete[](void* pointer) noexcept {
  release(pointer, defaultAlignment);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
  release(pointer, defaultAlignment);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
  release(pointer, defaultAlignment);
}
void operator delete(void* pointer, std::size_t) noexcept {
  release(pointer, defaultAlignment);
}
void operator delete[](void* pointer, std::size_t) noexcept {
  release(pointer, defaultAlignment);
}
void operator delete(void* pointer, std::align_val_t alignment) noexcept {
  release(pointer, alignmentOf(alignment));
}
void operator delete[](void* pointer, std::align_val_t alignment) noexcept {
  release(pointer, alignmentOf(alignment));
}
void operator delete(void* pointer, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  release(pointer, alignmentOf(alignment));
}
void operator delete[](void* pointer, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  release(pointer, alignmentOf(alignment));
}
void operator delete(void* pointer, std::size_t, std::align_val_t alignment) noexcept {
  release(pointer, alignmentOf(alignment));
}
void operator delete[](void* pointer, std::size_t, std::align_val_t alignment) noexcept {
  release(pointer, alignmentOf(alignment));
}
