// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_PNGFILE_H
#define BENCH_PNGFILE_H

#include <string>

#include "img/Image.h"
#include "img/RGB.h"

namespace bench {

// Decodes the PNG file at `path` (libpng's simplified reader) into packed
// 8-bit RGB: grey is widened to three channels, 16-bit samples are reduced
// and alpha is dropped. An 8-bit RGB file without gamma or colour-profile
// chunks comes out as its stored samples, byte for byte. Throws
// std::runtime_error, naming the file and the decoder's complaint, for a file
// that cannot be read or decoded.
img::Image<img::RGB<unsigned char>> readPngRgb(const std::string& path);

}  // namespace bench

#endif
