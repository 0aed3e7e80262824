// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/ImageSize.h"

#include <stdexcept>
#include <string>

#include "bridge/SizeLimits.h"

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

// The sides are below 2^31, so the product of two is exact in 64 unsigned
// bits, and the third is multiplied only while the product fits in an int.
int checkedElementCount(const char* function, int width, int height, int depth, bool volume) {
  const std::string name(function);
  checkSide(name, "width", width);
  checkSide(name, "height", height);
  if (volume) checkSide(name, "depth", depth);
  const unsigned long long area = static_cast<unsigned long long>(width) * height;
  constexpr auto most = static_cast<unsigned long long>(srg::maxGridElements);
  if (area > most || area * static_cast<unsigned>(depth) > most) {
    throw std::invalid_argument(name + ": a " + std::to_string(width) + " x " +
                                std::to_string(height) +
                                (volume ? " x " + std::to_string(depth) + " volume has more than "
                                        : " image has more than ") +
                                std::to_string(most) + (volume ? " voxels" : " pixels"));
  }
  return static_cast<int>(area * static_cast<unsigned>(depth));
}

}  // namespace bridge
