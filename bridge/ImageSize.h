// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_IMAGESIZE_H
#define BRIDGE_IMAGESIZE_H

#include <cstddef>

namespace bridge {

// Checks a packed RGB image's size against minImageSide and
// maxPackedImageBytes (bridge/SizeLimits.h) and returns width * height. Throws
// std::invalid_argument, its message starting with `function`.
int checkedPixelCount(const char* function, int width, int height);

// Checks the size of a grey image (volume false, depth 1) or volume: every
// side at least minImageSide, width * height * depth at most
// srg::maxGridElements, and for a volume height * depth (its rows) at most
// INT_MAX and a slice whose neighbour offsets fit 32 bits
// (srg::sliceOffsetsFit), for an image of two rows or more a width whose
// offsets do (srg::imageOffsetsFit). Returns the product. Throws
// std::invalid_argument, its message starting with `function`.
std::size_t checkedElementCount(const char* function, int width, int height, int depth,
                                bool volume);

}  // namespace bridge

#endif
