// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "tests/huge/MemoryLease.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace srgtest {

namespace {

// MemAvailable from /proc/meminfo in bytes, 0 if the kernel does not say.
std::uint64_t availableBytes() {
  std::ifstream info("/proc/meminfo");
  std::string key;
  std::uint64_t kib = 0;
  std::string unit;
  while (info >> key >> kib >> unit) {
    if (key == "MemAvailable:") return kib * 1024;
  }
  return 0;
}

std::string gib(std::uint64_t bytes) {
  std::ostringstream out;
  out.precision(3);
  out << static_cast<double>(bytes) / (1ull << 30) << " GiB";
  return out.str();
}

}  // namespace

// An fcntl lock, which Java's FileChannel.lock() takes too; the file is the
// user's own and never followed through a link.
MemoryLease::MemoryLease(std::uint64_t bytes) {
  const std::string path = "/tmp/tarnex-srg-huge-tests-" + std::to_string(getuid()) + ".lock";
  lock = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lock < 0) {
    why = "cannot open the lock file " + path;
    return;
  }
  struct flock whole = {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (fcntl(lock, F_SETLKW, &whole) != 0) {
    why = "cannot lock " + path;
    return;
  }
  const std::uint64_t available = availableBytes();
  if (available < bytes) {
    why = "needs " + gib(bytes) + " of memory, the kernel reports " + gib(available) + " available";
    return;
  }
  granted = true;
}

MemoryLease::~MemoryLease() {
  if (lock >= 0) close(lock);
}

}  // namespace srgtest
