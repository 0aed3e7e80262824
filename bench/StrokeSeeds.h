// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_STROKESEEDS_H
#define BENCH_STROKESEEDS_H

#include "engine/SRG.h"

namespace bench {

// Two seed groups, each one short vertical stroke across the middle tenth of
// the height: group 0 at one eighth of the width, group 1 at seven eighths.
template <typename T>
void addStrokeSeeds(SRG<T>& srg, int width, int height) {
  const auto first = static_cast<unsigned>(srg.addSeedGroup());
  const auto second = static_cast<unsigned>(srg.addSeedGroup());
  const auto left = static_cast<unsigned>(width / 8);
  const auto right = static_cast<unsigned>(width - 1 - width / 8);
  const auto top = static_cast<unsigned>(height / 2 - height / 20);
  const auto bottom = static_cast<unsigned>(height / 2 + height / 20);
  for (unsigned y = top; y <= bottom; ++y) {
    srg.addSeed(first, left, y);
    srg.addSeed(second, right, y);
  }
}

}  // namespace bench

#endif
