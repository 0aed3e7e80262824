// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef TESTS_BRIDGE_RANDOMMARKERS_H
#define TESTS_BRIDGE_RANDOMMARKERS_H

#include <cstddef>
#include <random>
#include <vector>

namespace srgtest {

// Markers for the markers entries: about one element in `density` a seed of
// a group from 1 to `groups`, the others 0.
inline std::vector<int> randomMarkers(int count, int groups, int density, std::mt19937& random) {
  std::uniform_int_distribution<int> group(1, groups), seed(0, density - 1);
  std::vector<int> markers(static_cast<std::size_t>(count));
  for (int& m : markers)
    m = seed(random) == 0 ? group(random) : 0;
  return markers;
}

}  // namespace srgtest

#endif
