// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_MARKERSTATISTICS_H
#define BRIDGE_MARKERSTATISTICS_H

#include <vector>

#include "bridge/RegionStatistics.h"

namespace bridge {

// regionStatistics() of labels already known to be below 1 (no region) or a
// region from 1 to `largest`: the engine's labels of a markers run do.
std::vector<RegionStatistics> statisticsOf(const int* labels, const unsigned char* image, int width,
                                           int height, int largest);

}  // namespace bridge

#endif
