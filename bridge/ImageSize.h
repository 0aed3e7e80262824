// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_IMAGESIZE_H
#define BRIDGE_IMAGESIZE_H

namespace bridge {

// Checks an entry point's image size and returns width * height. Width and
// height must be at least 1, and the packed RGB image must fit: its
// 3 * width * height bytes are addressed with int offsets. Throws
// std::invalid_argument, its message starting with `function`.
int checkedPixelCount(const char* function, int width, int height);

}  // namespace bridge

#endif
