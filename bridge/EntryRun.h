// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_ENTRYRUN_H
#define BRIDGE_ENTRYRUN_H

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "bridge/EngineImages.h"
#include "bridge/ImageSize.h"
#include "bridge/SegmentMarkers.h"
#include "engine/SRG.h"

namespace bridge {

// An entry point's buffers: the packed image, one mark per pixel (0 no seed,
// g a seed of group g), and the labels, which only the entry's own write
// step fills; with the names its messages give the last two.
template <typename Mark>
struct EntryBuffers {
  const unsigned char* image;
  const Mark* marks;
  const void* labels;
  const char* marksName;
  const char* labelsName;
};

// Declares seed groups 0 .. groupCount - 1 and adds a seed of group m for
// every non-zero m = marks[y * width + x], row by row, so seeds are added in
// row-major order.
template <typename T, typename Mark>
void seedFromMarks(SRG<T>& srg, int groupCount, const Mark* marks, int width, int height) {
  for (int group = 0; group < groupCount; ++group)
    srg.addSeedGroup();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Mark m = marks[y * width + x];
      if (m != 0)
        srg.addSeed(static_cast<unsigned>(m), static_cast<unsigned>(x), static_cast<unsigned>(y));
    }
  }
}

// The one run behind every entry point, each of which adds only its marks'
// check and its outputs. In this order: a null buffer and the image size are
// refused, messages starting with `function`; groupCount(marks, pixelCount)
// checks the marks and returns the number of seed groups; the engine image
// is made for options.mode, seeded from the marks, and grown with
// options.boundaries and options.progress; then write(srg) fills the outputs
// from the finished engine. `write` must fill all of them or, throwing, none,
// so that on any exception they are untouched. The marks are read before
// anything is written, so marks and labels may share memory.
template <typename Mark, typename GroupCount, typename Write>
void runEntry(const char* function, const EntryBuffers<Mark>& buffers, int width, int height,
              const MarkerOptions& options, GroupCount&& groupCount, Write&& write) {
  for (const auto& [buffer, name] : {std::pair<const void*, const char*>{buffers.image, "image"},
                                     {buffers.marks, buffers.marksName},
                                     {buffers.labels, buffers.labelsName}}) {
    if (buffer == nullptr)
      throw std::invalid_argument(std::string(function) + ": " + name + " is null");
  }
  const int pixelCount = checkedPixelCount(function, width, height);
  const int groups = groupCount(buffers.marks, pixelCount);
  visitEngineImage(buffers.image, width, height, options.mode, [&](const auto& engineImage) {
    SRG<std::decay_t<decltype(*engineImage.getData())>> srg;
    srg.setMemberLists(false);
    seedFromMarks(srg, groups, buffers.marks, width, height);
    srg.processImage(engineImage, options.boundaries, options.progress);
    write(srg);
  });
}

}  // namespace bridge

#endif
