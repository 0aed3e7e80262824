// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "PhotoSet.h"

#include <stdexcept>

#include "PngFile.h"
#include "Resample.h"
#include "img/MapElements.h"

namespace bench {

// Labels come from near-pure paint: (220, 30, 30) gives 1 and (30, 30, 220) gives 2. Any other
// colour, such as (180, 0, 0), gives 0, no seed.
img::Image<unsigned char> seedMaskOf(const img::Image<img::RGB<unsigned char>>& painted) {
  return img::mapElements<unsigned char>(painted, [](const img::RGB<unsigned char>& c) {
    if (c.r >= 200 && c.g <= 60 && c.b <= 60) return static_cast<unsigned char>(1);
    if (c.b >= 200 && c.r <= 60 && c.g <= 60) return static_cast<unsigned char>(2);
    return static_cast<unsigned char>(0);
  });
}

std::string sizeName(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

PhotoSet::PhotoSet(const std::string& folder) {
  original.rgb = readPngRgb(folder + "/oi.png");
  original.mask = seedMaskOf(readPngRgb(folder + "/oi-seeds.png"));
  const int width = original.rgb.getWidth(), height = original.rgb.getHeight();
  // Code that walks photo and mask with one index, as the grey benchmark does, relies on equal
  // sizes.
  if (original.mask.getWidth() != width || original.mask.getHeight() != height) {
    throw std::runtime_error("PhotoSet: " + folder + "/oi-seeds.png is " +
                             sizeName(original.mask.getWidth(), original.mask.getHeight()) +
                             ", oi.png " + sizeName(width, height));
  }
  original.name = sizeName(width, height);
}

// The native size returns the original itself. Any other size is resized from the original at its
// first request and kept, so later requests cost only a lookup.
const Photo& PhotoSet::at(int width, int height) {
  if (width == original.rgb.getWidth() && height == original.rgb.getHeight()) return original;
  const auto key = std::make_pair(width, height);
  auto found = copies.find(key);
  if (found == copies.end()) {
    // The mask holds labels, not intensities: blending a 0 with a 2 could give 1, the other
    // group's label, so it takes the nearest pixel instead.
    Photo copy{sizeName(width, height), resizeBilinear(original.rgb, width, height),
               resizeNearest(original.mask, width, height)};
    found = copies.emplace(key, std::move(copy)).first;
  }
  return found->second;
}

}  // namespace bench
