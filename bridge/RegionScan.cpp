// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/RegionScan.h"

#include <stdexcept>
#include <string>

namespace bridge {

int checkedLargestLabel(const char* function, const int* labels, int elementCount) {
  int largest = 0;
  for (int i = 0; i < elementCount; ++i) {
    const int k = labels[i];
    if (k < -1 || k > elementCount) {
      throw std::invalid_argument(std::string(function) + ": label " + std::to_string(k) +
                                  " at index " + std::to_string(i) + " is neither a region (1 to " +
                                  std::to_string(elementCount) + ") nor 0 or -1");
    }
    largest = std::max(largest, k);
  }
  return largest;
}

}  // namespace bridge
