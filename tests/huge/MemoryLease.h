// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef TESTS_HUGE_MEMORYLEASE_H
#define TESTS_HUGE_MEMORYLEASE_H

#include <cstdint>
#include <string>

namespace srgtest {

// A claim on this machine's memory for a test that needs gigabytes: tests of
// this kind in other processes (other builds, the Java suite) wait for one
// another on a lock file of this user's in the temporary folder, so that they
// never hold their gigabytes at once; then the memory the kernel reports
// available must reach `bytes`. Where either fails, `granted` is false and
// `why` says so, for the test to skip with.
class MemoryLease {
 public:
  explicit MemoryLease(std::uint64_t bytes);
  ~MemoryLease();
  MemoryLease(const MemoryLease&) = delete;
  MemoryLease& operator=(const MemoryLease&) = delete;

  bool granted = false;
  std::string why;

 private:
  int lock = -1;
};

}  // namespace srgtest

#endif
