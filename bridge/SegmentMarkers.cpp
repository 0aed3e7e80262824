// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/SegmentMarkers.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/EngineImages.h"
#include "bridge/EntryRun.h"
#include "bridge/MarkerLabels.h"
#include "bridge/MarkerStatistics.h"
#include "engine/SRG.h"
#include "img/Image.h"

namespace {

constexpr const char* function = "segmentMarkers()";

// Writes the labels and, if asked for, the mean colours and the statistics
// of a finished run; all are made before any output is written.
template <typename T>
void writeOutputs(SRG<T>& srg, const unsigned char* image, int* labels, int width, int height,
                  const MarkerOptions& options) {
  const img::Image<int> engineLabels = srg.getLabelTesselation();
  bridge::PackedImage colours;
  if (options.meanColours) colours = bridge::toPackedRgb(srg.getColorTesselation());
  const int* label = engineLabels.getData();
  std::vector<RegionStatistics> statistics;
  if (options.statistics) {
    statistics = bridge::statisticsOf(label, image, width, height, srg.getRegionCount() - 1);
  }
  for (std::size_t i = 0, n = engineLabels.getSize(); i < n; ++i)
    labels[i] = srg::markerLabels::of(label[i]);
  if (options.meanColours)
    std::memcpy(options.meanColours, colours.getData(), 3 * colours.getSize());
  if (options.statistics) options.statistics->swap(statistics);
}

}  // namespace

void segmentMarkers(const unsigned char* image, const int* markers, int* labels, int width,
                    int height, const MarkerOptions& options) {
  bridge::runPackedEntry(
      function, bridge::EntryBuffers<int>{image, markers, labels, "markers", "labels"}, width,
      height, options, options.mode,
      [](const int* marks, int pixelCount) {
        return bridge::checkedMarkerGroups(function, marks, pixelCount);
      },
      [=, &options](auto& srg) { writeOutputs(srg, image, labels, width, height, options); });
}
