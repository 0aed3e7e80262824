// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/SegmentMarkers.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/EngineImages.h"
#include "bridge/EntryRun.h"
#include "bridge/MarkerLabels.h"
#include "bridge/MarkerStatistics.h"
#include "bridge/NamedEntries.h"
#include "engine/SRG.h"
#include "img/Image.h"

namespace {

// Writes the labels and, if asked for, the mean colours and the statistics
// of a finished run. Everything that allocates comes first, so that nothing
// is written unless all of it succeeds; the labels go straight into the
// caller's buffer, without an image of them beside it, and the statistics
// are read from them there.
template <typename T>
void writeOutputs(SRG<T>& srg, const unsigned char* image, int* labels, int width, int height,
                  const MarkerOptions& options) {
  bridge::PackedImage colours;
  if (options.meanColours) colours = bridge::toPackedRgb(srg.getColorTesselation());
  std::optional<bridge::MarkerStatistics> statistics;
  if (options.statistics) statistics.emplace(srg.getRegionCount() - 1);

  srg.writeLabels(labels);
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < count; ++i)
    labels[i] = srg::markerLabels::of(labels[i]);
  if (options.meanColours)
    std::memcpy(options.meanColours, colours.getData(), 3 * colours.getSize());
  if (options.statistics) *options.statistics = statistics->scan(labels, image, width, height);
}

}  // namespace

void segmentMarkers(const unsigned char* image, const int* markers, int* labels, int width,
                    int height, const MarkerOptions& options) {
  bridge::segmentMarkers("segmentMarkers()", image, markers, labels, width, height, options);
}

void bridge::segmentMarkers(const char* function, const unsigned char* image, const int* markers,
                            int* labels, int width, int height, const MarkerOptions& options) {
  runPackedEntry(
      function, EntryBuffers<int>{image, markers, labels, "markers", "labels"}, width, height,
      options, options.mode,
      [function](const int* marks, std::size_t pixelCount) {
        return checkedMarkerGroups(function, marks, pixelCount);
      },
      [=, &options](auto& srg) { writeOutputs(srg, image, labels, width, height, options); });
}
