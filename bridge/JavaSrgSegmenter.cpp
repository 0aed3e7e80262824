// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/JavaSrgSegmenter.h"

#include <stdexcept>
#include <string>

#include "bridge/EngineImages.h"
#include "bridge/ImageSize.h"
#include "engine/SRG.h"
#include "img/Image.h"

namespace {

constexpr const char* function = "segment()";

// Groups 0, 1 and 2 exist in every call; mask value 0 means "no seed", so only
// groups 1 and 2 can receive seeds.
constexpr int seedGroupCount = 3;

// The name of the first null buffer, or null when all three are present.
const char* nullBufferName(const void* image, const void* mask, const void* output) {
  if (image == nullptr) return "image";
  if (mask == nullptr) return "mask";
  if (output == nullptr) return "output";
  return nullptr;
}

void checkMask(const unsigned char* mask, int pixelCount) {
  for (int i = 0; i < pixelCount; ++i) {
    if (mask[i] >= seedGroupCount) {
      throw std::invalid_argument("segment(): mask byte " + std::to_string(mask[i]) + " at index " +
                                  std::to_string(i) + "; seed groups are 1 and 2");
    }
  }
}

// Seeds a segmenter from the mask, row by row, grows every region in
// nearest-value mode and writes the labels to `output` (1 and 2 stay, -1,
// unreached, becomes 255). The mask is read before the output is written, so
// the two may share memory.
template <typename T>
void growRegions(const img::Image<T>& engineImage, const unsigned char* mask,
                 unsigned char* output) {
  SRG<T> srg;
  srg.setMemberLists(false);
  bridge::seedFromMarks(srg, seedGroupCount, mask, engineImage.getWidth(), engineImage.getHeight());
  srg.processImage(engineImage, false);
  srg.writeLabelBytes(output);
}

}  // namespace

void segment(const unsigned char* image, const unsigned char* mask, unsigned char* output,
             int width, int height, int mode) {
  if (const char* missing = nullBufferName(image, mask, output))
    throw std::invalid_argument("segment(): " + std::string(missing) + " is null");
  const int pixelCount = bridge::checkedPixelCount(function, width, height);
  checkMask(mask, pixelCount);

  bridge::visitEngineImage(image, width, height, mode, [mask, output](const auto& engineImage) {
    growRegions(engineImage, mask, output);
  });
}
