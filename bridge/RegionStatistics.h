// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_REGIONSTATISTICS_H
#define BRIDGE_REGIONSTATISTICS_H

#include <cstdint>
#include <vector>

#include "srgsegmenter_export.h"

// What one region of a segmentMarkers() result covers.
struct RegionStatistics {
  int label = 0;                // the region's seed group, from 1 on
  std::int64_t pixelCount = 0;  // at least 1
  // The mean of each channel over the region's pixels: the exact sum of the
  // 8-bit values divided by pixelCount, rounded once to double.
  double meanRed = 0;
  double meanGreen = 0;
  double meanBlue = 0;
  // The bounding box, inclusive: the smallest and largest column and row.
  int minX = 0;
  int minY = 0;
  int maxX = 0;
  int maxY = 0;
};

// The statistics of every region that holds a pixel, in label order, from
// the labels of segmentMarkers() and the image it segmented:
//
//   labels  width * height ints: k >= 1 region k, 0 unreached, -1 boundary
//   image   3 * width * height bytes, packed R, G, B per pixel
//
// Unreached and boundary pixels belong to no region. Throws
// std::invalid_argument for a null buffer, a width or height below 1,
// 3 * width * height beyond INT_MAX, or a label below -1 or above
// width * height (the message names its index and value).
//
//   segmentMarkers(image, markers, labels, width, height, MarkerOptions());
//   for (const RegionStatistics& region : regionStatistics(labels, image, width, height))
//     std::cout << region.label << ": " << region.pixelCount << " pixels\n";
SRGSEGMENTER_EXPORT std::vector<RegionStatistics> regionStatistics(const int* labels,
                                                                   const unsigned char* image,
                                                                   int width, int height);

// What one region of a segmentGrey() or segmentGreyVolume() result covers
// (bridge/SegmentGrey.h).
struct GreyRegionStatistics {
  int label = 0;                // the region's seed group, from 1 on
  std::int64_t pixelCount = 0;  // at least 1
  // The engine's running mean of the region at the end of the run, the value
  // that meanValues shows on its pixels (SRG::getRegionMean).
  float mean = 0;
  // The bounding box, inclusive: the smallest and largest column, row and
  // slice (z is 0 for a 2D image).
  int minX = 0;
  int minY = 0;
  int minZ = 0;
  int maxX = 0;
  int maxY = 0;
  int maxZ = 0;
};

// What one region of grey labels covers over the samples it labels
// (greyRegionStatistics).
struct GreySampleStatistics {
  int label = 0;                // the region's seed group, from 1 on
  std::int64_t pixelCount = 0;  // at least 1
  // The mean of the region's samples: their sum in double, added in index
  // order, divided by pixelCount. Exact for 8- and 16-bit samples (the sum
  // is exact, the quotient rounded once); for float samples each sum is
  // rounded to double, and a sum that becomes NaN stays at the NaN sample
  // that made it so (quiet), or at the negative quiet NaN
  // (0xfff8000000000000) if the sum of both infinities did, on every
  // platform. Not the engine's running mean, which depends on the order in
  // which pixels joined (GreyRegionStatistics::mean).
  double mean = 0;
  // The bounding box, inclusive: the smallest and largest column, row and
  // slice (z is 0 for depth 1).
  int minX = 0;
  int minY = 0;
  int minZ = 0;
  int maxX = 0;
  int maxY = 0;
  int maxZ = 0;
};

// The statistics of every region that holds a pixel, in label order, from
// grey labels, such as those of segmentGrey() or segmentGreyVolume(), and
// the samples of the grid they label, width x height x depth (depth 1 for
// an image), element (x, y, z) at index (z * height + y) * width + x:
//
//   labels   width * height * depth ints: k >= 1 region k, 0 unreached,
//            -1 boundary
//   samples  as many 8-bit, 16-bit (unsigned) or float values
//
// The label, pixel count and bounding box of each region are those of the
// grey entries' own statistics (GreyOptions::statistics) of the same labels.
// Throws std::invalid_argument for a null buffer, a side below 1, more than
// srg::maxGridElements elements, or a label below -1 or above the element
// count (the message names its index and value).
//
//   segmentGreyVolume(stack, markers, labels, 512, 512, 64, GreyOptions());
//   for (const GreySampleStatistics& r : greyRegionStatistics(labels, stack, 512, 512, 64))
//     std::cout << r.label << ": mean " << r.mean << "\n";
SRGSEGMENTER_EXPORT std::vector<GreySampleStatistics> greyRegionStatistics(
    const int* labels, const unsigned char* samples, int width, int height, int depth);
SRGSEGMENTER_EXPORT std::vector<GreySampleStatistics> greyRegionStatistics(
    const int* labels, const std::uint16_t* samples, int width, int height, int depth);
SRGSEGMENTER_EXPORT std::vector<GreySampleStatistics> greyRegionStatistics(const int* labels,
                                                                           const float* samples,
                                                                           int width, int height,
                                                                           int depth);

#endif
