// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include <stdexcept>
#include <string>

#include "bridge/EntryChecks.h"

namespace bridge {

namespace {

template <typename Marker>
int checkedGroups(const char* function, const Marker* markers, int pixelCount) {
  int largest = 0;
  for (int i = 0; i < pixelCount; ++i) {
    const int m = markers[i];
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

}  // namespace

int checkedMarkerGroups(const char* function, const int* markers, int pixelCount) {
  return checkedGroups(function, markers, pixelCount);
}

int checkedMarkerGroups(const char* function, const unsigned char* markers, int pixelCount) {
  return checkedGroups(function, markers, pixelCount);
}

}  // namespace bridge
