// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// What SRG<T> returns of its last run: labels, means, contours, regions and
// their members (part of engine/SRGDefinitions.h).

#ifndef ENGINE_SRGRESULTS_H
#define ENGINE_SRGRESULTS_H

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Labels.h"
#include "engine/RunState.h"
#include "engine/SRG.h"

namespace {

// Every pixel's label as the results show it: a queued pixel that no region
// took, and a pixel outside the mask, is unassigned.
template <typename T, typename Out>
void showLabels(const srg::RunState<T>& run, Out* shown) {
  // showLabels() folds the states below boundary with a single comparison. This assertion is what
  // lets it do so: were queued or outside to rise above boundary, they would reach the caller as
  // they are instead of as unassigned.
  static_assert(srg::queued < srg::boundary && srg::outside < srg::boundary,
                "the states shown as unassigned lie below boundary");
  run.labels.visit([&run, shown](const auto* label) {
    // Region numbers and the boundary state pass through unchanged. Both go through int first,
    // then to Out; for an unsigned char the conversion is modulo 256, so a state of -1 would be
    // written as 255.
    for (std::size_t i = 0; i < run.pixelCount; ++i)
      shown[i] = static_cast<Out>(label[i] < srg::boundary ? static_cast<int>(srg::unassigned)
                                                           : static_cast<int>(label[i]));
  });
}

// The reference points into the run's own region array, so it is good only as long as that run's
// state is. The operation is the public method's name, used to open the message.
template <typename T>
const srg::Region<T>& regionAt(const srg::RunState<T>& run, int region, const char* operation) {
  // Tested before the range, so that a call made before the first run is told that no image was
  // processed, whatever region number it passes.
  if (!run.regions) throw std::out_of_range(std::string(operation) + ": no image processed yet");
  if (region < 0 || region >= run.regionCount) {
    throw std::out_of_range(std::string(operation) + ": region " + std::to_string(region) +
                            " is not below the region count " + std::to_string(run.regionCount));
  }
  return run.regions[region];
}

}  // namespace

template <typename T>
img::Image<int> SRG<T>::getLabelTesselation() {
  refuseInsideRun("SRG::getLabelTesselation()");
  // The image takes the run's full height, so a volume comes back with its slices stacked one
  // below the other. showLabels() then writes every element, which leaves nothing of the initial
  // contents.
  img::Image<int> out(last->width, last->height, img::forOverwrite);
  showLabels(*last, out.getWritableData());
  return out;
}

static_assert(SRG<float>::maxByteRegions == srg::byteLabels::boundary,
              "byte labels keep region numbers below the first state byte");

// The caller provides room for one byte per pixel of the run, all slices included; the size is not
// passed and so cannot be checked here.
template <typename T>
void SRG<T>::writeLabelBytes(unsigned char* out) const {
  refuseInsideRun("SRG::writeLabelBytes()");
  // Regions are numbered from 0, so 254 of them use the bytes 0 to 253 and still fit, while a
  // 255th would take the byte of a state. The refusal comes before the first write to out.
  if (last->regionCount > maxByteRegions) {
    throw std::out_of_range("SRG::writeLabelBytes(): " + std::to_string(last->regionCount) +
                            " regions do not fit in a byte beside the states 254 and 255");
  }
  showLabels(*last, out);
}

template <typename T>
void SRG<T>::writeLabels(int* out) const {
  refuseInsideRun("SRG::writeLabels()");
  showLabels(*last, out);
}

// Every member shows its region's mean; a pixel seeded for several groups
// shows the highest-numbered one, whose seeds are written last.
template <typename T>
img::Image<T> SRG<T>::getColorTesselation() {
  refuseInsideRun("SRG::getColorTesselation()");
  const srg::RunState<T>& run = *last;
  img::Image<T> colours(run.width, run.height, img::forOverwrite);
  T* out = colours.getWritableData();
  // Only labels of at least 0 are region numbers and may index the regions; states such as
  // boundary or unassigned get a value-initialised T.
  run.labels.visit([&run, out](const auto* label) {
    for (std::size_t i = 0; i < run.pixelCount; ++i)
      out[i] = label[i] >= 0 ? run.regions[label[i]].mean : T{};
  });
  // This pass must follow the one over the labels, since it overwrites what that one wrote at the
  // seeds. A seed thus shows a region's mean even where its label is a state.
  run.seedMembers.visit([&run, out](const auto& seeds) {
    for (int r = 0; r < run.regionCount; ++r) {
      // seedStarts holds one entry more than there are regions. With starts 0, 2, 2, 5, region 0
      // owns seeds 0 and 1, region 1 has none and region 2 owns seeds 2 to 4.
      for (std::size_t i = run.seedStarts[r]; i < run.seedStarts[r + 1]; ++i)
        out[seeds[i]] = run.regions[r].mean;
    }
  });
  return colours;
}

template <typename T>
img::Image<unsigned char> SRG<T>::getContours() {
  refuseInsideRun("SRG::getContours()");
  const srg::RunState<T>& run = *last;
  img::Image<unsigned char> mask(run.width, run.height, img::forOverwrite);
  unsigned char* out = mask.getWritableData();
  run.labels.visit([&run, out](const auto* label) {
    // The comparison yields 1 on a boundary pixel and 0 elsewhere, not 255.
    for (std::size_t i = 0; i < run.pixelCount; ++i)
      out[i] = label[i] == srg::boundary;
  });
  return mask;
}

template <typename T>
int SRG<T>::getRegionCount() {
  refuseInsideRun("SRG::getRegionCount()");
  return last->regionCount;
}

template <typename T>
int SRG<T>::getPixelCount(int region) {
  refuseInsideRun("SRG::getPixelCount()");
  const std::uint64_t size = regionAt(*last, region, "SRG::getPixelCount()").size;
  // Sizes are counted in 64 bits because a grid may hold more pixels than an int can count. A
  // region of 2147483647 members is still returned; one more throws.
  if (size > INT_MAX) {
    throw std::overflow_error("SRG::getPixelCount(): region " + std::to_string(region) + " has " +
                              std::to_string(size) + " members, more than an int holds");
  }
  return static_cast<int>(size);
}

template <typename T>
std::pair<int, int> SRG<T>::getPixel(int region, int index) {
  refuseInsideRun("SRG::getPixel()");
  const srg::Region<T>& r = regionAt(*last, region, "SRG::getPixel()");
  // The sign is tested first, so the cast to unsigned only sees values of at least 0. An empty
  // region refuses every index.
  if (index < 0 || static_cast<std::uint64_t>(index) >= r.size) {
    throw std::out_of_range("SRG::getPixel(): index " + std::to_string(index) +
                            " is not below the pixel count " + std::to_string(r.size) +
                            " of region " + std::to_string(region));
  }
  if (!last->membersRecorded) {
    throw std::logic_error(
        "SRG::getPixel(): the last run recorded no member lists "
        "(setMemberLists(false))");
  }
  // The lists are built on the first request and kept with the run, so the first call costs a pass
  // over all members and later ones only a lookup.
  if (!last->rpMap) initRPMap();
  return last->rpMap[region][index];
}

template <typename T>
std::array<int, 3> SRG<T>::getVoxel(int region, int index) {
  refuseInsideRun("SRG::getVoxel()");
  const std::pair<int, int> at = getPixel(region, index);
  const int sliceHeight = last->sliceHeight;
  // The y of getPixel() counts rows through all slices. With slices 4 rows high, y 9 is row 1 of
  // slice 2.
  return {at.first, at.second % sliceHeight, at.second / sliceHeight};
}

template <typename T>
T SRG<T>::getRegionMean(int region) {
  refuseInsideRun("SRG::getRegionMean()");
  return regionAt(*last, region, "SRG::getRegionMean()").mean;
}

// Each region's members: its seeds, then the pixels that grew into it, in
// joining order.
template <typename T>
void SRG<T>::initRPMap() {
  srg::RunState<T>& run = *last;
  std::unique_ptr<std::vector<std::pair<int, int>>[]> map(
      new std::vector<std::pair<int, int>>[run.regionCount]);
  const auto width = static_cast<std::uint64_t>(run.width);
  // Turns a pixel index into x and y with one division. For width 5, index 13 gives y 2 and x 13 -
  // 10 = 3.
  const auto at = [width](std::uint64_t p) {
    const std::uint64_t y = p / width;
    return std::pair<int, int>(static_cast<int>(p - y * width), static_cast<int>(y));
  };
  // Seeds go in before any grown pixel, which sets the order getPixel() promises. A pixel seeded
  // for several groups is listed in each of their regions.
  run.seedMembers.visit([&run, &map, &at](const auto& seeds) {
    for (int r = 0; r < run.regionCount; ++r) {
      map[r].reserve(static_cast<std::size_t>(run.regions[r].size));
      for (std::size_t i = run.seedStarts[r]; i < run.seedStarts[r + 1]; ++i)
        map[r].push_back(at(seeds[i]));
    }
  });
  run.labels.visit([&run, &map, &at](const auto* label) {
    // The grown pixels of all regions share one list, and each pixel's label tells whose it is.
    // Every entry must therefore carry a region number, as a state would index outside the map.
    run.grown.visit([&map, &at, label](const auto& grown) {
      for (const auto p : grown)
        map[label[p]].push_back(at(p));
    });
  });
  // Stored only once complete: if an allocation throws earlier, rpMap stays null and the next
  // getPixel() builds it anew.
  run.rpMap = std::move(map);
}

#endif
