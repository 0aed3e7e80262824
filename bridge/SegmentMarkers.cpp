// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/SegmentMarkers.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "bridge/EngineImages.h"
#include "bridge/ImageSize.h"
#include "engine/SRG.h"
#include "img/Image.h"

namespace {

constexpr const char* function = "segmentMarkers()";

// Checks every marker and returns the largest, 0 if there is none.
int largestMarker(const int* markers, int pixelCount) {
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
  return largest;
}

// The finished run, kept until both outputs can be written at once.
struct Result {
  img::Image<int> labels;
  bridge::PackedImage meanColours;
};

template <typename T>
Result growRegions(const img::Image<T>& engineImage, const int* markers, int groupCount,
                   const MarkerOptions& options) {
  SRG<T> srg;
  srg.setMemberLists(false);
  bridge::seedFromMarks(srg, groupCount, markers, engineImage.getWidth(), engineImage.getHeight());
  srg.processImage(engineImage, options.boundaries, options.progress);
  Result result{srg.getLabelTesselation(), {}};
  if (options.meanColours) result.meanColours = bridge::toPackedRgb(srg.getColorTesselation());
  return result;
}

// Engine labels to the entry's: groups stay, -1 (unreached) becomes 0 and
// -2 (boundary) becomes -1.
void writeLabels(const img::Image<int>& engineLabels, int* labels) {
  const int* label = engineLabels.getData();
  for (unsigned i = 0, n = engineLabels.getSize(); i < n; ++i)
    labels[i] = label[i] >= 0 ? label[i] : label[i] + 1;
}

}  // namespace

void segmentMarkers(const unsigned char* image, const int* markers, int* labels, int width,
                    int height, const MarkerOptions& options) {
  for (const auto& [buffer, name] : {std::pair<const void*, const char*>{image, "image"},
                                     {markers, "markers"},
                                     {labels, "labels"}}) {
    if (buffer == nullptr)
      throw std::invalid_argument(std::string(function) + ": " + name + " is null");
  }
  const int pixelCount = bridge::checkedPixelCount(function, width, height);
  const int groupCount = largestMarker(markers, pixelCount) + 1;

  const Result result =
      bridge::visitEngineImage(image, width, height, options.mode, [&](const auto& engineImage) {
        return growRegions(engineImage, markers, groupCount, options);
      });
  writeLabels(result.labels, labels);
  if (options.meanColours) {
    std::memcpy(options.meanColours, result.meanColours.getData(),
                3 * static_cast<std::size_t>(pixelCount));
  }
}
