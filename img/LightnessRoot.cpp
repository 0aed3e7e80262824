// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "img/LightnessRoot.h"

#include <algorithm>

#include "img/DoubleBits.h"
#include "img/RoundedPowers.h"

namespace img::detail {

double lightnessRoot(double Y) {
  const PowerParts root = powOneThirdParts(Y);
  const RootCorrections& corrections = lightnessRootCorrections;
  if (!nearMidpoint(root, corrections.width)) return root.nearest;
  const std::uint64_t key = bitsOf(Y), nearest = bitsOf(root.nearest);
  const auto listed = [key](const std::uint64_t* keys, std::size_t count) {
    return std::binary_search(keys, keys + count, key);
  };
  // The root is positive: the next bit pattern is the next double up.
  if (listed(corrections.above, corrections.aboveCount)) return fromBits(nearest + 1);
  if (listed(corrections.below, corrections.belowCount)) return fromBits(nearest - 1);
  return root.nearest;
}

}  // namespace img::detail
