// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_ENTRYRUN_H
#define BRIDGE_ENTRYRUN_H

#include <cstddef>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "bridge/EngineImages.h"
#include "bridge/EntryChecks.h"
#include "bridge/GrowthOptions.h"
#include "bridge/ImageSize.h"
#include "engine/SRG.h"
#include "img/Image.h"

namespace bridge {

// An entry point's buffers: the image, one mark per pixel (0 no seed, g a
// seed of group g), and the labels, which only the entry's own write step
// fills; with the names its messages give the last two. An entry that
// gathered its mask straight into an engine image of the grid's size names
// it in `maskImage` (options.mask then points to its data), and the engine
// shares it instead of taking a copy of options.mask.
template <typename Mark>
struct EntryBuffers {
  const void* image;
  const Mark* marks;
  const void* labels;
  const char* marksName;
  const char* labelsName;
  const img::Image<unsigned char>* maskImage = nullptr;
};

// An entry point's grid: a width x height image, or with `volume` a width x
// height x depth volume, element (x, y, z) at index (z * height + y) * width
// + x. A packed RGB image is held to maxPackedImageBytes, every other grid
// to srg::maxGridElements (bridge/SizeLimits.h).
struct EntryGrid {
  int width;
  int height;
  int depth;
  bool volume;
  bool packedRgb;
};

// The engine's pixel type for what an entry grows over: an engine image, or
// grey samples of the caller's (SRG::processImage and processVolume take
// both).
template <typename Values>
struct EngineValue;
template <typename T>
struct EngineValue<img::Image<T>> {
  using type = T;
};
template <typename Sample>
struct EngineValue<GreySamples<Sample>> {
  using type = float;
};

// The one run behind every entry point, each of which adds only its marks'
// check, its engine image and its outputs. In this order: a null buffer, the
// grid's size and the growth options are refused, messages starting with
// `function`; groupCount(marks, pixelCount) checks the marks and returns the
// number of seed groups; marks outside the mask are refused;
// visitImage(visit) calls visit(engine image or grey samples); the engine is
// seeded from the marks, which its run reads in place (SRG::setSeedMarks()),
// given the options and grown (processVolume() for a volume); then
// write(srg) fills the outputs from the finished engine. `write` must fill
// all of them or, throwing, none, so that on any exception they are
// untouched. The marks are read before anything is written, so marks and
// labels may share memory.
template <typename Mark, typename GroupCount, typename VisitImage, typename Write>
void runEntry(const char* function, const EntryBuffers<Mark>& buffers, const EntryGrid& grid,
              const GrowthOptions& options, GroupCount&& groupCount, VisitImage&& visitImage,
              Write&& write) {
  for (const auto& [buffer, name] : {std::pair<const void*, const char*>{buffers.image, "image"},
                                     {buffers.marks, buffers.marksName},
                                     {buffers.labels, buffers.labelsName}}) {
    if (buffer == nullptr)
      throw std::invalid_argument(std::string(function) + ": " + name + " is null");
  }
  const std::size_t pixelCount =
      grid.packedRgb
          ? static_cast<std::size_t>(checkedPixelCount(function, grid.width, grid.height))
          : checkedElementCount(function, grid.width, grid.height, grid.depth, grid.volume);
  checkGrowthOptions(function, options, grid.volume);
  const int groups = groupCount(buffers.marks, pixelCount);
  if (options.mask) checkMarksInsideMask(function, buffers.marks, options.mask, pixelCount);
  visitImage([&](const auto& engineImage) {
    SRG<typename EngineValue<std::decay_t<decltype(engineImage)>>::type> srg;
    srg.setMemberLists(false);
    srg.setConnectivity(options.connectivity);
    if (options.growthLimit) srg.setGrowthLimit(*options.growthLimit);
    if (buffers.maskImage != nullptr) {
      srg.setMask(*buffers.maskImage);
    } else if (options.mask) {
      img::Image<unsigned char> inside(grid.width, grid.height * grid.depth, img::forOverwrite);
      std::memcpy(inside.getWritableData(), options.mask, pixelCount);
      srg.setMask(inside);
    }
    srg.setSeedMarks(buffers.marks, groups);
    if (grid.volume)
      srg.processVolume(engineImage, grid.depth, options.boundaries, options.progress);
    else
      srg.processImage(engineImage, options.boundaries, options.progress);
    write(srg);
  });
}

// runEntry() for a packed RGB image of width x height pixels, made into the
// engine image of colour mode `mode` (bridge/EngineImages.h).
template <typename Mark, typename GroupCount, typename Write>
void runPackedEntry(const char* function, const EntryBuffers<Mark>& buffers, int width, int height,
                    const GrowthOptions& options, int mode, GroupCount&& groupCount,
                    Write&& write) {
  runEntry(
      function, buffers, EntryGrid{width, height, 1, false, true}, options,
      std::forward<GroupCount>(groupCount),
      [&](auto&& visit) {
        visitEngineImage(static_cast<const unsigned char*>(buffers.image), width, height, mode,
                         visit);
      },
      std::forward<Write>(write));
}

}  // namespace bridge

#endif
