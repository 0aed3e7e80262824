// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include <stdexcept>
#include <string>

#include "bridge/EntryRun.h"

namespace bridge {

int checkedMarkerGroups(const char* function, const int* markers, int pixelCount) {
  // Starting at 0 makes unmarked input yield one group, group 0. Gaps count too: markers 0 and 3
  // alone give 4 groups.
  int largest = 0;
  for (int i = 0; i < pixelCount; ++i) {
    const int m = markers[i];
    // Valid markers leave here, so the message strings are built just for the first bad one, which
    // ends the scan.
    if (m >= 0 && m <= pixelCount) {
      if (m > largest) largest = m;
      continue;
    }
    const std::string what =
        std::string(function) + ": marker " + std::to_string(m) + " at index " + std::to_string(i);
    if (m < 0) throw std::invalid_argument(what + " is negative");
    throw std::invalid_argument(what + " exceeds the pixel count " + std::to_string(pixelCount));
  }
  return largest + 1;
}

void checkGrowthOptions(const char* function, const GrowthOptions& options, bool volume) {
  const int c = options.connectivity;
  // 0 passes for both kinds of grid, while 6 is refused for an image and 8 for a volume.
  const bool allowed = c == 0 || (volume ? c == 6 || c == 18 || c == 26 : c == 4 || c == 8);
  if (!allowed) {
    throw std::invalid_argument(std::string(function) + ": connectivity " + std::to_string(c) +
                                (volume ? " is not one of 6, 18 and 26 (or 0) for a volume"
                                        : " is not one of 4 and 8 (or 0) for an image"));
  }
  // The negated comparison also catches NaN, for which `< 0` would be false. An unset limit skips
  // the check; 0 and infinity pass.
  if (options.growthLimit && !(*options.growthLimit >= 0)) {
    throw std::invalid_argument(std::string(function) +
                                ": the growth limit must be a number of at least 0, got " +
                                std::to_string(*options.growthLimit));
  }
}

}  // namespace bridge
