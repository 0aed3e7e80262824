// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_ENTRYCHECKS_H
#define BRIDGE_ENTRYCHECKS_H

#include <stdexcept>
#include <string>

#include "bridge/GrowthOptions.h"
#include "engine/ControlChecks.h"
#include "engine/Controls.h"

// What the markers entries check of their caller's values beside the sizes
// (bridge/ImageSize.h), each once, before anything is allocated: the growth
// options, with the engine's own rules and messages, and the markers.
// Messages start with `function`.
namespace bridge {

// Checks markers, 0 no seed and k >= 1 a seed of group k, each at most
// pixelCount, and returns the group count, the largest marker + 1; the
// message of a bad one names its index and value. Markers gathered as bytes
// (all of them 0 to 255) take the same checks.
int checkedMarkerGroups(const char* function, const int* markers, std::size_t pixelCount);
int checkedMarkerGroups(const char* function, const unsigned char* markers, std::size_t pixelCount);

// Refuses, before anything is allocated, a connectivity the grid does not
// take and a growth limit that is NaN or below 0, with the engine's own
// rules and messages (engine/ControlChecks.h), starting with `function`.
inline void checkGrowthOptions(const char* function, const GrowthOptions& options, bool volume) {
  srg::requireConnectivity(function, volume ? srg::GridKind::volume : srg::GridKind::image,
                           options.connectivity);
  if (options.growthLimit) srg::requireGrowthLimit(function, *options.growthLimit);
}

// Refuses a mark on a pixel outside the mask; the message names its index.
template <typename Mark>
void checkMarksInsideMask(const char* function, const Mark* marks, const unsigned char* mask,
                          std::size_t pixelCount) {
  for (std::size_t i = 0; i < pixelCount; ++i) {
    if (marks[i] != 0 && mask[i] == 0) {
      throw std::invalid_argument(std::string(function) + ": marker " + std::to_string(marks[i]) +
                                  " at index " + std::to_string(i) + " lies outside the mask");
    }
  }
}

}  // namespace bridge

#endif
