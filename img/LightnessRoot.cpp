// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "img/LightnessRoot.h"

#include <algorithm>

#include "img/RoundedPowers.h"
#include "support/FloatBits.h"

namespace img::detail {

double lightnessRoot(double Y) {
  const RootCorrections& listed = lightnessRootCorrections;
  const PowerParts rough = roughPowOneThirdParts(Y);
  if (!nearMidpoint(rough, listed.width + roughError)) return rough.nearest;
  const PowerParts root = powOneThirdParts(Y);
  if (nearMidpoint(root, listed.width) &&
      std::binary_search(listed.farther, listed.farther + listed.count, support::bitsOf(Y)))
    return farther(root);
  return root.nearest;
}

}  // namespace img::detail
