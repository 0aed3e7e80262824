// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/ImageSize.h"

#include <stdexcept>
#include <string>

#include "bridge/JavaSrgSegmenter.h"

namespace bridge {

namespace {

void checkSide(const std::string& function, const char* side, int length) {
  if (length >= minImageSide) return;
  throw std::invalid_argument(function + ": " + side + " must be at least " +
                              std::to_string(minImageSide) + ", got " + std::to_string(length));
}

}  // namespace

// Both sides are below 2^31, so the byte count is exact in 64 unsigned bits.
int checkedPixelCount(const char* function, int width, int height) {
  const std::string name(function);
  checkSide(name, "width", width);
  checkSide(name, "height", height);
  const unsigned long long bytes =
      3ULL * static_cast<unsigned>(width) * static_cast<unsigned>(height);
  if (bytes > static_cast<unsigned long long>(maxPackedImageBytes)) {
    throw std::invalid_argument(name + ": a " + std::to_string(width) + " x " +
                                std::to_string(height) + " image needs " + std::to_string(bytes) +
                                " bytes, more than " + std::to_string(maxPackedImageBytes));
  }
  return width * height;
}

}  // namespace bridge
