// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_SEGMENTMARKERS_H
#define BRIDGE_SEGMENTMARKERS_H

#include <vector>

#include "bridge/GrowthOptions.h"
#include "bridge/JavaSrgSegmenter.h"
#include "bridge/MarkerLabels.h"
#include "bridge/RegionStatistics.h"
#include "srgsegmenter_export.h"

// How segmentMarkers() runs and what else it returns: the growth controls
// (boundaries, connectivity 4 or 8, mask, growth limit, progress) and these.
struct MarkerOptions : GrowthOptions {
  // Colour mode, as for segment(): luvMode, rgbMode, grayMode.
  int mode = luvMode;
  // If set, 3 * width * height bytes that receive each pixel's region mean as
  // packed R, G, B (black for pixels in no region).
  unsigned char* meanColours = nullptr;
  // If set, receives regionStatistics() of the labels and the image.
  std::vector<RegionStatistics>* statistics = nullptr;
};

// Seeded region growing with any number of seed groups, on raw buffers,
// row-major, pixel (x, y) at index y * width + x.
//
//   image    3 * width * height bytes, packed R, G, B per pixel
//   markers  width * height ints: 0 no seed, k >= 1 a seed of group k
//   labels   width * height ints, receives k >= 1 for the region of group k,
//            0 for a pixel no region reached, -1 for a boundary pixel
//            (srg::markerLabels in bridge/MarkerLabels.h)
//
// The engine runs with groups 0 .. the largest marker, group k seeded from
// the pixels marked k in row-major order and group 0 from none, so labels are
// the engine's, with its -1 (unassigned) written as 0 and -2 (boundary) as
// -1. These labels are not segment()'s bytes: there an unreached pixel is
// 255.
//
// Mean colours are the engine's region means converted back to 8-bit RGB:
// img::to_rgb for L*u*v*, each channel (grey: the value, in all three)
// rounded half up and clamped for the other modes.
//
// Throws std::invalid_argument, before writing anything, for a null image,
// markers or labels buffer, an image size outside the limits of segment()
// (minImageSide, maxPackedImageBytes), a negative marker, a marker above
// width * height or on a pixel outside the mask (the message names its index
// and value), a connectivity other than 0, 4 and 8, or a growth limit that is
// NaN or below 0. RunCancelled if
// the progress callback cancels, and whatever it throws, pass through;
// bad_alloc as it comes. The outputs are written only once the whole run has
// succeeded, so on any exception they are untouched.
SRGSEGMENTER_EXPORT void segmentMarkers(const unsigned char* image, const int* markers, int* labels,
                                        int width, int height, const MarkerOptions& options);

#endif
