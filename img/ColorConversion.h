// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef IMG_COLORCONVERSION_H
#define IMG_COLORCONVERSION_H

#include "img/Array.h"
#include "img/Image.h"
#include "img/RGB.h"
#include "img/luv.h"
#include "srgsegmenter_export.h"

namespace img {

// Conversions between 8-bit RGB and CIE 1976 L*u*v*.
//
// The channel bytes are taken as linear light (no gamma), scaled to 0 .. 1,
// with the BT.709 primaries and the D65 white that the matrix implies
// (u'n = 0.197839, v'n = 0.468342). Every colour survives the round trip
// to_rgb(to_luv(c)) == c exactly. Results are fixed to the bit, the same on
// every platform: the arithmetic is double precision in a fixed evaluation
// order, and the cube and cube root are the library's own, not the maths
// library's.
//
// Back to bytes, each channel is rounded half up and clamped to 0 .. 255; a
// channel that is not a number becomes 0. A container without a buffer
// converts to one without a buffer. The result never shares its elements.

SRGSEGMENTER_EXPORT Image<luv> to_luv(const Image<RGB<unsigned char>>& rgb);
// The same from packed bytes: R, G, B of each of width x height pixels, row
// by row (3 * width * height bytes). Sizes are checked as Image checks them;
// `rgb` must not be null unless the image is empty.
SRGSEGMENTER_EXPORT Image<luv> to_luv(const unsigned char* rgb, int width, int height);
SRGSEGMENTER_EXPORT Array<luv> to_luv(const Array<RGB<unsigned char>>& rgb);
SRGSEGMENTER_EXPORT Image<RGB<unsigned char>> to_rgb(const Image<luv>& colours);
SRGSEGMENTER_EXPORT Array<RGB<unsigned char>> to_rgb(const Array<luv>& colours);

}  // namespace img

#endif
