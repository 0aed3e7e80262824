#ifndef TESTS_ALLOC_FAILINGALLOCATION_H
#define TESTS_ALLOC_FAILINGALLOCATION_H

#include <new>

// Replaces the global operator new of the test program so that a chosen
// allocation throws std::bad_alloc, for testing what out-of-memory leaves
// behind. Single-threaded use only.
namespace failing_allocation {

// From now on, allocations 0 .. n - 1 succeed and allocation n throws; every
// later one succeeds again.
void failAfter(long n);

// No allocation fails.
void disarm();

// True once the armed allocation has thrown.
bool fired();

// Runs `attempt` with allocation k failing, for k = 0, 1, ... until it
// succeeds, and `afterFailure` after every failed attempt. Returns the number
// of allocations the attempt makes.
template <typename Attempt, typename AfterFailure>
long failEachAllocation(Attempt attempt, AfterFailure afterFailure) {
  for (long k = 0;; ++k) {
    failing_allocation::failAfter(k);
    bool threw = false;
    try {
      attempt();
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    failing_allocation::disarm();
    if (!threw) return k;
    afterFailure(k);
  }
}

}  // namespace failing_allocation

#endif
