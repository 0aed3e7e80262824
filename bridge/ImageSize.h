// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_IMAGESIZE_H
#define BRIDGE_IMAGESIZE_H

namespace bridge {

// Checks an entry point's image size against minImageSide and
// maxPackedImageBytes (bridge/JavaSrgSegmenter.h) and returns width *
// height. Throws std::invalid_argument, its message starting with
// `function`.
int checkedPixelCount(const char* function, int width, int height);

}  // namespace bridge

#endif
