// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/ImageSize.h"

#include <climits>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "bridge/SizeLimits.h"

namespace bridge {

namespace {

// Decides whether a grid's sides are acceptable and returns its element count, throwing
// std::invalid_argument at the first rule broken. Each side is held to the minimum before any
// product is formed, since the later casts to unsigned would turn a negative side into a huge one.
// The totals come next, and for unpacked grids the row and neighbour offset limits last.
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
  // The leading 3ULL makes the whole product 64-bit, at three bytes a pixel.
  const unsigned long long bytes =
      3ULL * static_cast<unsigned>(width) * static_cast<unsigned>(height);
  if (bytes > static_cast<unsigned long long>(maxPackedImageBytes)) {
    throw std::invalid_argument(name + ": a " + std::to_string(width) + " x " +
                                std::to_string(height) + " image needs " + std::to_string(bytes) +
                                " bytes, more than " + std::to_string(maxPackedImageBytes));
  }
  // This int product cannot overflow as long as maxPackedImageBytes stays at or below 3 * INT_MAX.
  return width * height;
}

// The sides are below 2^31, so the product of two is exact in 64 unsigned
// bits, and the third is multiplied only while the product is at most 2^40.
std::size_t checkedElementCount(const char* function, int width, int height, int depth,
                                bool volume) {
  const std::string name(function);
  checkSide(name, "width", width);
  checkSide(name, "height", height);
  if (volume) checkSide(name, "depth", depth);
  const unsigned long long area = static_cast<unsigned long long>(width) * height;
  constexpr auto most = static_cast<unsigned long long>(srg::maxGridElements);
  // Depth takes part for an image too, although only a volume's depth was checked above, so image
  // callers must pass 1.
  if (area > most || area * static_cast<unsigned>(depth) > most) {
    throw std::invalid_argument(name + ": a " + std::to_string(width) + " x " +
                                std::to_string(height) +
                                (volume ? " x " + std::to_string(depth) + " volume has more than "
                                        : " image has more than ") +
                                std::to_string(most) + (volume ? " voxels" : " pixels"));
  }
  const std::string size = std::to_string(width) + " x " + std::to_string(height) + " x " +
                           std::to_string(depth) + " volume";
  // Callers form height * depth as an int once this check has passed. A height of 32768 with a
  // depth of 65536 gives 2^31 rows, one too many.
  if (volume && static_cast<long long>(height) * depth > INT_MAX) {
    throw std::invalid_argument(name + ": a " + size + " has " +
                                std::to_string(static_cast<long long>(height) * depth) +
                                " rows (height * depth), more than 2^31 - 1");
  }
  if (!volume && !srg::imageOffsetsFit(width, height)) {
    throw std::invalid_argument(name + ": a " + std::to_string(width) + " x " +
                                std::to_string(height) +
                                " image is too wide: width + 1 must not exceed 2^31 - 1");
  }
  // A slice of 46340 x 46340 still passes with 2147441941, while 46341 x 46341 is refused because
  // its area alone exceeds 2^31 - 1.
  if (volume && !srg::sliceOffsetsFit(width, height)) {
    throw std::invalid_argument(name + ": a " + size +
                                " has slices too large: width * height + width + 1 must not exceed "
                                "2^31 - 1");
  }
  return static_cast<std::size_t>(area * static_cast<unsigned>(depth));
}

}  // namespace bridge
