// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_SEGMENTGREY_H
#define BRIDGE_SEGMENTGREY_H

#include <cstdint>
#include <vector>

#include "bridge/GrowthOptions.h"
#include "bridge/MarkerLabels.h"
#include "bridge/RegionStatistics.h"
#include "srgsegmenter_export.h"

// How segmentGrey() and segmentGreyVolume() run and what else they return:
// the growth controls (boundaries, connectivity, mask, growth limit,
// progress) and these.
struct GreyOptions : GrowthOptions {
  // If set, one float per pixel or voxel that receives its region's mean (0
  // for pixels in no region): SRG::getColorTesselation().
  float* meanValues = nullptr;
  // If set, receives the statistics of every region that holds a pixel, in
  // label order.
  std::vector<GreyRegionStatistics>* statistics = nullptr;
};

// Seeded region growing on a grey image (segmentGrey) or volume
// (segmentGreyVolume) with any number of seed groups, on raw buffers.
// Pixel (x, y) is at index y * width + x, voxel (x, y, z) at index
// (z * height + y) * width + x.
//
//   image    width * height (* depth) values: 8-bit, 16-bit (unsigned,
//            0 to 65535) or float
//   markers  as many ints: 0 no seed, k >= 1 a seed of group k
//   labels   as many ints, receives k >= 1 for the region of group k, 0 for
//            a pixel no region reached, -1 for a boundary pixel
//            (srg::markerLabels in bridge/MarkerLabels.h)
//
// Every depth goes to the grey engine, SRG<float>, with the value as a float
// (exact for 8 and 16 bits), read from the caller's buffer in place (see
// GreySamples in engine/SRG.h); float values may be NaN or infinite, which
// the engine's rules cover. The engine runs with groups 0 .. the largest marker,
// group k seeded from the pixels marked k in index order and group 0 from
// none, as segmentMarkers() does. Images grow over 8 neighbours by default
// or 4, volumes over 26 by default, 18 or 6 (engine/SRG.h gives the orders;
// a volume of depth 1 is not an image). An image or volume holds at most
// 2^40 elements, a volume at most 2^31 - 1 rows (height * depth) and slices
// whose neighbour offsets fit 32 bits (width * height + width + 1 at most
// 2^31 - 1); from 2^31 elements on the engine indexes them with 64 bits,
// and its queue entries and seed list take 4 bytes more.
//
// Memory: beside the caller's buffers a call holds a label per element (1,
// 2 or 4 bytes, as engine/SRG.h tells), 12 bytes for every element waiting
// in the engine's queue (16 for images with 8 neighbours), 4 for every
// seed that has an unseeded neighbour (seeds amid seeds cost nothing more)
// and, if a mask is given, a copy of it (1 byte): on smooth 16-bit volumes
// with up to 32,768 groups, 8 to 12 bytes per voxel, and 5 to 8 on densely
// seeded ones.
//
// Throws std::invalid_argument, before writing anything, for a null image,
// markers or labels buffer, a side below 1, a grid beyond those limits, a
// connectivity the grid does not take, a growth limit that is NaN or below
// 0, a negative marker, a marker above the element count or on a pixel
// outside the mask (the message names its index and value). RunCancelled if
// the progress callback cancels, and whatever it throws, pass through;
// bad_alloc as it comes. The outputs are written only once the whole run has
// succeeded, so on any exception they are untouched.
//
//   std::vector<std::uint16_t> volume(64 * 64 * 32);  // filled by the caller
//   std::vector<int> markers(volume.size()), labels(volume.size());
//   markers[0] = 1;                                    // (0, 0, 0): group 1
//   markers[(31 * 64 + 63) * 64 + 63] = 2;             // (63, 63, 31): group 2
//   GreyOptions options;
//   options.connectivity = 6;
//   segmentGreyVolume(volume.data(), markers.data(), labels.data(), 64, 64, 32, options);
SRGSEGMENTER_EXPORT void segmentGrey(const unsigned char* image, const int* markers, int* labels,
                                     int width, int height, const GreyOptions& options);
SRGSEGMENTER_EXPORT void segmentGrey(const std::uint16_t* image, const int* markers, int* labels,
                                     int width, int height, const GreyOptions& options);
SRGSEGMENTER_EXPORT void segmentGrey(const float* image, const int* markers, int* labels, int width,
                                     int height, const GreyOptions& options);
SRGSEGMENTER_EXPORT void segmentGreyVolume(const unsigned char* voxels, const int* markers,
                                           int* labels, int width, int height, int depth,
                                           const GreyOptions& options);
SRGSEGMENTER_EXPORT void segmentGreyVolume(const std::uint16_t* voxels, const int* markers,
                                           int* labels, int width, int height, int depth,
                                           const GreyOptions& options);
SRGSEGMENTER_EXPORT void segmentGreyVolume(const float* voxels, const int* markers, int* labels,
                                           int width, int height, int depth,
                                           const GreyOptions& options);

#endif
