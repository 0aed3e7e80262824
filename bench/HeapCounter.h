// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_HEAPCOUNTER_H
#define BENCH_HEAPCOUNTER_H

#include <cstddef>

// Heap bytes requested through the global operator new of this program
// (HeapCounter.cpp replaces every form of it) and anonymous memory mapped
// with mmap (reserved address space as its memory is committed), including
// the allocations the shared library makes. Bytes the
// allocator adds for its own bookkeeping are not counted.
namespace heap {

// The most bytes held at once since the last resetPeak().
std::size_t peakBytes() noexcept;

// Starts a new measurement: the peak becomes what is held now, which is
// returned as the baseline to subtract from peakBytes() afterwards.
std::size_t resetPeak() noexcept;

}  // namespace heap

#endif
