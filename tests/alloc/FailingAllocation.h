#ifndef TESTS_ALLOC_FAILINGALLOCATION_H
#define TESTS_ALLOC_FAILINGALLOCATION_H

#include <cstddef>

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

// From now on every request for more than `bytes` throws std::bad_alloc, as on
// a machine with no more memory to give; SIZE_MAX lifts the limit.
void refuseAbove(std::size_t bytes);

}  // namespace failing_allocation

#endif
