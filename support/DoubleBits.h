// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef SUPPORT_DOUBLEBITS_H
#define SUPPORT_DOUBLEBITS_H

#include <cstdint>
#include <cstring>

namespace support {

// A double's IEEE 754 bit pattern, and back.
inline std::uint64_t bitsOf(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

inline double fromBits(std::uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

}  // namespace support

#endif
