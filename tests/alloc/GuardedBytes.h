// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef TESTS_ALLOC_GUARDEDBYTES_H
#define TESTS_ALLOC_GUARDEDBYTES_H

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <new>

// A byte buffer that ends right before a page the process may not touch, so
// that reading or writing one byte past it faults at once, in any build. Its
// pages are mapped by a system call of its own, past the program's
// replacement of mmap (FailingAllocation.cpp), so that a test's cap on the
// memory it may use applies to the library alone.
class GuardedBytes {
 public:
  GuardedBytes(std::size_t size, unsigned char fill) : size(size) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t usable = (size + page - 1) / page * page;
    mappedSize = usable + page;
    void* base = reinterpret_cast<void*>(syscall(
        SYS_mmap, nullptr, mappedSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (base == MAP_FAILED) throw std::bad_alloc();
    mapped = static_cast<unsigned char*>(base);
    mprotect(mapped + usable, page, PROT_NONE);
    bytes = mapped + usable - size;
    std::fill(bytes, bytes + size, fill);
  }
  ~GuardedBytes() { munmap(mapped, mappedSize); }
  GuardedBytes(const GuardedBytes&) = delete;
  GuardedBytes& operator=(const GuardedBytes&) = delete;

  unsigned char* data() { return bytes; }

  bool allEqual(unsigned char value) const {
    return std::all_of(bytes, bytes + size, [&](unsigned char b) { return b == value; });
  }

 private:
  std::size_t size;
  std::size_t mappedSize;
  unsigned char* mapped;
  unsigned char* bytes;
};

#endif
