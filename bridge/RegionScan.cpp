// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/RegionScan.h"

#include <stdexcept>
#include <string>

namespace bridge {

// Checks each label before it is used as an index and finds the largest, from which
// regionStatistics() sizes its tables.
int checkedLargestLabel(const char* function, const int* labels, std::size_t elementCount) {
  int largest = 0;
  for (std::size_t i = 0; i < elementCount; ++i) {
    const int k = labels[i];
    // With 12 elements, 12 passes and 13 throws. The cast is reached only for k above 0.
    if (k < -1 || (k > 0 && static_cast<std::size_t>(k) > elementCount)) {
      throw std::invalid_argument(std::string(function) + ": label " + std::to_string(k) +
                                  " at index " + std::to_string(i) + " is neither a region (1 to " +
                                  std::to_string(elementCount) + ") nor 0 or -1");
    }
    largest = std::max(largest, k);
  }
  return largest;
}

}  // namespace bridge
