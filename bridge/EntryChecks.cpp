// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include <climits>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "bridge/EntryChecks.h"

namespace bridge {

namespace {

// Finds the largest marker in one pass and returns it plus one, so markers 0, 2, 1 over three
// pixels give 3, and no pixels or only zeros give 1. The int and byte overloads both run this one
// template, so they accept and refuse alike. The scan stops at the first bad marker, and message
// text is built only then.
template <typename Marker>
int checkedGroups(const char* function, const Marker* markers, std::size_t pixelCount) {
  int largest = 0;
  for (std::size_t i = 0; i < pixelCount; ++i) {
    const int m = markers[i];
    // The group count, m + 1, must be an int too.
    if (m >= 0 && m < INT_MAX && static_cast<std::size_t>(m) <= pixelCount) {
      if (m > largest) largest = m;
      continue;
    }
    const std::string what =
        std::string(function) + ": marker " + std::to_string(m) + " at index " + std::to_string(i);
    if (m < 0) throw std::invalid_argument(what + " is negative");
    if (static_cast<std::size_t>(m) > pixelCount)
      throw std::invalid_argument(what + " exceeds the pixel count " + std::to_string(pixelCount));
    // Only a marker of INT_MAX, with at least that many pixels, gets here.
    throw std::invalid_argument(what + " leaves no int for the group count");
  }
  return largest + 1;
}

}  // namespace

int checkedMarkerGroups(const char* function, const int* markers, std::size_t pixelCount) {
  return checkedGroups(function, markers, pixelCount);
}

int checkedMarkerGroups(const char* function, const unsigned char* markers,
                        std::size_t pixelCount) {
  return checkedGroups(function, markers, pixelCount);
}

}  // namespace bridge
