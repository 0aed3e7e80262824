// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/ImageSize.h"

#include <climits>
#include <stdexcept>
#include <string>

namespace bridge {

// Both sides are below 2^31, so the byte count is exact in 64 unsigned bits.
int checkedPixelCount(const char* function, int width, int height) {
  const std::string name(function);
  if (width < 1)
    throw std::invalid_argument(name + ": width must be at least 1, got " + std::to_string(width));
  if (height < 1) {
    throw std::invalid_argument(name + ": height must be at least 1, got " +
                                std::to_string(height));
  }
  const unsigned long long bytes =
      3ULL * static_cast<unsigned>(width) * static_cast<unsigned>(height);
  if (bytes > INT_MAX) {
    throw std::invalid_argument(name + ": a " + std::to_string(width) + " x " +
                                std::to_string(height) + " image needs " + std::to_string(bytes) +
                                " bytes, more than " + std::to_string(INT_MAX));
  }
  return width * height;
}

}  // namespace bridge
