// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/SegmentMarkers.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

#include "bridge/EngineImages.h"
#include "bridge/EntryRun.h"
#include "engine/Labels.h"
#include "engine/SRG.h"
#include "img/Image.h"

namespace {

constexpr const char* function = "segmentMarkers()";

// Checks every marker and returns the group count, the largest marker + 1.
int checkedGroupCount(const int* markers, int pixelCount) {
  int largest = 0;
  for (int i = 0; i < pixelCount; ++i) {
    const int m = markers[i];
    if (m >= 0 && m <= pixelCount) {
      if (m > largest) largest = m;
      continue;
    }
    const std::string what =
        std::string(function) + ": marker " + std::to_string(m) + " at index " + std::to_string(i);
    if (m < 0) throw std::invalid_argument(what + " is negative");
    throw std::invalid_argument(what + " exceeds the pixel count " + std::to_string(pixelCount));
  }
  return largest + 1;
}

// Writes the labels and, if asked for, the mean colours of a finished run;
// both are made before either output is written.
template <typename T>
void writeOutputs(SRG<T>& srg, int* labels, const MarkerOptions& options) {
  const img::Image<int> engineLabels = srg.getLabelTesselation();
  bridge::PackedImage colours;
  if (options.meanColours) colours = bridge::toPackedRgb(srg.getColorTesselation());
  const int* label = engineLabels.getData();
  for (std::size_t i = 0, n = engineLabels.getSize(); i < n; ++i)
    labels[i] = srg::markerLabels::of(label[i]);
  if (options.meanColours)
    std::memcpy(options.meanColours, colours.getData(), 3 * colours.getSize());
}

}  // namespace

void segmentMarkers(const unsigned char* image, const int* markers, int* labels, int width,
                    int height, const MarkerOptions& options) {
  bridge::runEntry(function, bridge::EntryBuffers<int>{image, markers, labels, "markers", "labels"},
                   width, height, options, checkedGroupCount,
                   [labels, &options](auto& srg) { writeOutputs(srg, labels, options); });
}
