// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Uses the installed headers and library: the engine on a grey image, the
// buffer entry points (a 16-bit volume among them), the region statistics
// (colour and grey), the colour conversion and the version. Its includes are
// the headers a consumer starts from; what they include in turn must be
// exactly the installed headers. EXPECTED_VERSION is the version the build
// system found. Exits with 0 when all agree.
#include <cstdint>
#include <cstring>
#include <iostream>
#include <vector>

#include "bridge/JavaSrgSegmenter.h"
#include "bridge/LibraryVersion.h"
#include "bridge/RegionStatistics.h"
#include "bridge/SegmentGrey.h"
#include "bridge/SegmentMarkers.h"
#include "engine/SRG.h"
#include "img/ColorConversion.h"
#include "img/Image.h"
#include "tarnex_srg_version.h"

namespace {

bool check(bool ok, const char* what) {
  if (!ok) std::cerr << "consumer: " << what << " is wrong\n";
  return ok;
}

// Two dark pixels, two bright ones, a seed at each end.
bool engineLabels() {
  img::Image<float> grey(4, 2);
  float* value = grey.getWritableData();
  for (int i = 0; i < 8; ++i)
    value[i] = (i % 4 < 2) ? 10.0f : 200.0f;
  SRG<float> srg;
  srg.addSeedGroup();
  srg.addSeedGroup();
  srg.addSeed(0, 0, 0);
  srg.addSeed(1, 3, 1);
  srg.processImage(grey, false);
  const img::Image<int> labels = srg.getLabelTesselation();
  const std::vector<int> expected = {0, 0, 1, 1, 0, 0, 1, 1};
  return std::vector<int>(labels.getData(), labels.getData() + 8) == expected;
}

const unsigned char twoColumns[12] = {0, 0, 0, 9, 9, 9, 0, 0, 0, 9, 9, 9};

bool segmentLabels() {
  const unsigned char mask[4] = {1, 0, 0, 2};
  unsigned char output[4] = {};
  segment(twoColumns, mask, output, 2, 2, 2);
  const unsigned char expected[4] = {1, 2, 1, 2};
  return std::memcmp(output, expected, 4) == 0;
}

bool markerLabels() {
  const int markers[4] = {1, 0, 0, 2};
  int labels[4] = {};
  segmentMarkers(twoColumns, markers, labels, 2, 2, MarkerOptions());
  const int expected[4] = {1, 2, 1, 2};
  return std::memcmp(labels, expected, sizeof labels) == 0;
}

// A 16-bit volume of two slices, dark and bright, a seed in each.
bool volumeLabels() {
  const std::uint16_t voxels[8] = {10, 10, 10, 10, 60000, 60000, 60000, 60000};
  const int markers[8] = {1, 0, 0, 0, 0, 0, 0, 2};
  int labels[8] = {};
  std::vector<GreyRegionStatistics> regions;
  GreyOptions options;
  options.connectivity = 6;
  options.statistics = &regions;
  segmentGreyVolume(voxels, markers, labels, 2, 2, 2, options);
  const int expected[8] = {1, 1, 1, 1, 2, 2, 2, 2};
  return std::memcmp(labels, expected, sizeof labels) == 0 && regions.size() == 2 &&
         regions[1].minZ == 1 && regions[1].mean == 60000.0f;
}

bool regionCounts() {
  const int labels[4] = {1, 2, 1, 2};
  const std::vector<RegionStatistics> regions = regionStatistics(labels, twoColumns, 2, 2);
  return regions.size() == 2 && regions[0].pixelCount == 2 && regions[1].meanRed == 9.0;
}

bool greySampleMeans() {
  const std::uint16_t voxels[4] = {10, 30, 60000, 60000};
  const int labels[4] = {1, 1, 0, 2};
  const std::vector<GreySampleStatistics> regions = greyRegionStatistics(labels, voxels, 2, 1, 2);
  return regions.size() == 2 && regions[0].mean == 20.0 && regions[1].minZ == 1;
}

bool colourRoundTrip() {
  const img::Image<img::luv> luv = img::to_luv(twoColumns, 2, 2);
  const img::Image<img::RGB<unsigned char>> rgb = img::to_rgb(luv);
  return std::memcmp(rgb.getData(), twoColumns, sizeof twoColumns) == 0;
}

}  // namespace

int main() {
  bool ok = check(std::strcmp(srg_version(), EXPECTED_VERSION) == 0, "srg_version()");
  ok = check(std::strcmp(TARNEX_SRG_VERSION, EXPECTED_VERSION) == 0, "TARNEX_SRG_VERSION") && ok;
  ok = check(engineLabels(), "the engine's label image") && ok;
  ok = check(segmentLabels(), "segment()'s output") && ok;
  ok = check(markerLabels(), "segmentMarkers()'s labels") && ok;
  ok = check(volumeLabels(), "segmentGreyVolume()'s labels and statistics") && ok;
  ok = check(regionCounts(), "regionStatistics()") && ok;
  ok = check(greySampleMeans(), "greyRegionStatistics()") && ok;
  ok = check(colourRoundTrip(), "the L*u*v* round trip") && ok;
  if (ok) std::cout << "consumer: Tarnex SRG " << srg_version() << " works\n";
  return ok ? 0 : 1;
}
