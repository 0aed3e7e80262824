// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_SIZELIMITS_H
#define BRIDGE_SIZELIMITS_H

#include <climits>

#include "engine/Controls.h"

// The image sizes the entry points accept (bridge/ImageSize.h checks them):
// width and height (and a volume's depth) at least minImageSide; a packed
// RGB image, 3 * width * height bytes, at most maxPackedImageBytes, so that
// int offsets reach all of it and it fits in a Java array; every other grid
// at most srg::maxGridElements elements (engine/Controls.h).
inline constexpr int minImageSide = 1;
inline constexpr long long maxPackedImageBytes = INT_MAX;

#endif
