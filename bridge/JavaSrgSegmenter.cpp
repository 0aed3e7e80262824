// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/JavaSrgSegmenter.h"

#include <stdexcept>
#include <string>

#include "bridge/EntryRun.h"
#include "bridge/GrowthOptions.h"

namespace {

constexpr const char* function = "segment()";

// Groups 0, 1 and 2 exist in every call; mask value 0 means "no seed", so only
// groups 1 and 2 can receive seeds.
constexpr int seedGroupCount = 3;

int checkedGroupCount(const unsigned char* mask, int pixelCount) {
  for (int i = 0; i < pixelCount; ++i) {
    if (mask[i] >= seedGroupCount) {
      throw std::invalid_argument(std::string(function) + ": mask byte " + std::to_string(mask[i]) +
                                  " at index " + std::to_string(i) + "; seed groups are 1 and 2");
    }
  }
  return seedGroupCount;
}

}  // namespace

// The run of segmentMarkers() in nearest-value mode, seeded from the mask,
// with the engine's labels as bytes.
void segment(const unsigned char* image, const unsigned char* mask, unsigned char* output,
             int width, int height, int mode) {
  bridge::runPackedEntry(function,
                         bridge::EntryBuffers<unsigned char>{image, mask, output, "mask", "output"},
                         width, height, GrowthOptions(), mode, checkedGroupCount,
                         [output](const auto& srg) { srg.writeLabelBytes(output); });
}
