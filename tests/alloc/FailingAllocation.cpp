#include "FailingAllocation.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

long remaining = -1;  // allocations left before the failing one; -1: none fails
bool failed = false;
std::size_t largest = SIZE_MAX;  // larger requests throw

void* allocate(std::size_t size) {
  if (size > largest) throw std::bad_alloc();
  if (remaining == 0) {
    remaining = -1;
    failed = true;
    throw std::bad_alloc();
  }
  if (remaining > 0) --remaining;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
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

// The forms this code uses; sanitizer runtimes define the array and sized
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
