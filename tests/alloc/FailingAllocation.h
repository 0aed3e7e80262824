// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef TESTS_ALLOC_FAILINGALLOCATION_H
#define TESTS_ALLOC_FAILINGALLOCATION_H

#include <gtest/gtest.h>

#include <cstddef>
#include <new>

// Replaces the global operator new of the test program, and the mmap and
// mprotect that the library maps and commits its large blocks with, so that a
// chosen allocation fails (operator new throws std::bad_alloc, mmap returns
// MAP_FAILED, mprotect -1), for testing
// what out-of-memory leaves behind. Single-threaded use only.
namespace failing_allocation {

// From now on, allocations 0 .. n - 1 succeed and allocation n throws; every
// later one succeeds again.
void failAfter(long n);

// No allocation fails.
void disarm();

// True once the armed allocation has thrown.
bool fired();

// From now on every request for more than `bytes` throws std::bad_alloc, as on
// a machine with no more memory to give; SIZE_MAX lifts the limit.
void refuseAbove(std::size_t bytes);

// Runs `attempt` with allocation k failing, for k = 0, 1, ... until an attempt
// makes fewer than k + 1 allocations and so completes, and `afterFailure`
// after every failed attempt. Each bad_alloc must come from the armed
// allocation, and an attempt that completes although its allocation failed
// has swallowed the failure: both fail the test. Returns the number of
// allocations the attempt makes.
template <typename Attempt, typename AfterFailure>
long failEachAllocation(Attempt attempt, AfterFailure afterFailure) {
  constexpr long limit = 100000;
  for (long k = 0; k < limit; ++k) {
    failAfter(k);
    bool threw = false;
    try {
      attempt();
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    const bool armedFailed = fired();
    disarm();
    if (!threw && !armedFailed) return k;
    EXPECT_TRUE(threw) << "allocation " << k << " failed, yet the attempt completed";
    EXPECT_TRUE(armedFailed) << "bad_alloc at attempt " << k << ", not from the failed allocation";
    afterFailure(k);
  }
  ADD_FAILURE() << "still failing after " << limit << " allocations";
  return limit;
}

}  // namespace failing_allocation

#endif
