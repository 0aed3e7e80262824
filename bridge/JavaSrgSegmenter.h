// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The C++ entry point, segment(), named after the Java class
// tarnex.segment.algorithm.SrgSegmenter whose native method calls it; with
// the colour modes that every entry point with a packed RGB image shares.

#ifndef BRIDGE_JAVASRGSEGMENTER_H
#define BRIDGE_JAVASRGSEGMENTER_H

#include "bridge/SizeLimits.h"
#include "engine/Labels.h"
#include "srgsegmenter_export.h"

// The colour modes; every value other than rgbMode and grayMode means
// L*u*v*. They are Java's SrgSegmenter.MODE_LUV, MODE_RGB and MODE_GRAY.
inline constexpr int luvMode = 0;
inline constexpr int rgbMode = 1;
inline constexpr int grayMode = 2;
[[deprecated("greyMode is now grayMode, as MODE_GRAY in Java")]] inline constexpr int greyMode =
    grayMode;

// One complete segmentation on raw buffers, row-major, pixel (x, y) at index
// y * width + x.
//
//   image   3 * width * height bytes, packed R, G, B per pixel
//   mask    width * height bytes: 0 no seed, 1 or 2 a seed of that group
//   output  width * height bytes, receives each pixel's region: 1 or 2, or
//           255 (srg::byteLabels::unassigned) everywhere when the mask holds
//           no seed
//
// Colour modes, for every entry point (dispatched in bridge/EngineImages.h):
//   mode           engine pixel type   a pixel's value
//   rgbMode (1)    img::RGB<float>     R, G, B as floats, unscaled
//   grayMode (2)   float               (R + G + B) / 3, nearest float
//   anything else  img::luv            img::to_luv of (R, G, B)
// Growing runs in nearest-value mode: every pixel joins a region.
//
// segment() is segmentMarkers() (bridge/SegmentMarkers.h) with the groups 1
// and 2 only and labels as bytes: it gives the same regions, and 255 where
// segmentMarkers() gives 0.
//
// Throws std::invalid_argument, before writing anything, for a null buffer,
// an image size outside the limits of bridge/SizeLimits.h, or a mask byte other than 0, 1 and
// 2 (the message names its index and value). Buffer lengths cannot be
// checked here: they are the caller's promise. Running out of memory throws
// std::bad_alloc. The output is written only once the whole segmentation has
// succeeded, so on any exception it is untouched.
SRGSEGMENTER_EXPORT void segment(const unsigned char* image, const unsigned char* mask,
                                 unsigned char* output, int width, int height, int mode);

#endif
