// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The definitions of SRG<T>'s operations, included by the one source file of
// each pixel type that instantiates them (SRGGrey.cpp, SRGRgb.cpp,
// SRGLuv.cpp): each type's growing loops then compile in parallel.

#ifndef ENGINE_SRGDEFINITIONS_H
#define ENGINE_SRGDEFINITIONS_H

#include "engine/SRG.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/ControlChecks.h"
#include "engine/Controls.h"
#include "engine/Growing.h"
#include "engine/Labels.h"
#include "engine/PixelTraits.h"
#include "engine/ProgressReport.h"
#include "engine/RunState.h"
#include "engine/VolumeNeighbourhood.h"

namespace {

// Marks an engine as running for the lifetime of one processImage() call.
class InsideRun {
 public:
  explicit InsideRun(bool& running) : running(running) { running = true; }
  ~InsideRun() { running = false; }
  InsideRun(const InsideRun&) = delete;
  InsideRun& operator=(const InsideRun&) = delete;

 private:
  bool& running;
};

}  // namespace

template <typename T>
SRG<T>::SRG() : last(std::make_unique<srg::RunState<T>>()) {}

template <typename T>
SRG<T>::~SRG() {
  releaseRun();
}

// A call from the run's own progress callback would read or replace the
// state the run is building.
template <typename T>
void SRG<T>::refuseInsideRun(const char* operation) const {
  if (running) {
    throw std::logic_error(std::string(operation) +
                           ": called from inside the engine's own run (its progress callback); "
                           "call it after processImage() returns");
  }
}

template <typename T>
int SRG<T>::addSeedGroup() {
  refuseInsideRun("SRG::addSeedGroup()");
  return ++seedGroup;
}

template <typename T>
void SRG<T>::addSeed(unsigned group, unsigned x, unsigned y) {
  refuseInsideRun("SRG::addSeed()");
  if (seedGroup == -1) seedGroup = 0;
  appendSeed(Seed{x, y, group}, 0);
}

template <typename T>
void SRG<T>::addSeed(unsigned x, unsigned y) {
  refuseInsideRun("SRG::addSeed()");
  if (seedGroup == -1) seedGroup = 0;
  appendSeed(Seed{x, y, static_cast<unsigned>(seedGroup)}, 0);
}

template <typename T>
void SRG<T>::addSeed(unsigned group, unsigned x, unsigned y, unsigned z) {
  refuseInsideRun("SRG::addSeed()");
  if (seedGroup == -1) seedGroup = 0;
  appendSeed(Seed{x, y, group}, z);
}

// The slices are recorded from the first seed beyond slice 0 on. The seed is
// added last, so that a failed allocation leaves both lists as they were.
template <typename T>
void SRG<T>::appendSeed(const Seed& seed, std::uint32_t z) {
  const bool recorded = z != 0 || !seedSlices.empty();
  if (recorded) {
    seedSlices.resize(seeds.size());
    seedSlices.push_back(z);
  }
  try {
    seeds.push_back(seed);
  } catch (...) {
    if (recorded) seedSlices.pop_back();
    throw;
  }
}

template <typename T>
int SRG<T>::getSeedGroupCount() const {
  refuseInsideRun("SRG::getSeedGroupCount()");
  return seedGroup + 1;
}

template <typename T>
int SRG<T>::getSeedCount() const {
  refuseInsideRun("SRG::getSeedCount()");
  return static_cast<int>(seeds.size());
}

template <typename T>
int SRG<T>::getSeedCount(unsigned group) const {
  refuseInsideRun("SRG::getSeedCount()");
  int count = 0;
  for (const Seed& seed : seeds)
    count += seed.group == group;
  return count;
}

template <typename T>
void SRG<T>::processImage(const img::Image<T>& next, bool boundaries) {
  processImage(next, boundaries, ProgressCallback());
}

namespace {

template <typename T>
srg::RunValues valuesOf(const img::Image<T>& image) {
  return srg::RunValues{image.getData(), srg::RunValues::Type::engine, image.getWidth(),
                        image.getHeight()};
}

template <typename Sample>
srg::RunValues valuesOf(const GreySamples<Sample>& samples) {
  static_assert(std::is_same_v<Sample, unsigned char> || std::is_same_v<Sample, std::uint16_t> ||
                    std::is_same_v<Sample, float>,
                "grey samples are of 8 or 16 bits or float");
  using Type = srg::RunValues::Type;
  const Type type = std::is_same_v<Sample, unsigned char>   ? Type::bytes
                    : std::is_same_v<Sample, std::uint16_t> ? Type::words
                                                            : Type::engine;
  return srg::RunValues{samples.data, type, samples.width, samples.height};
}

// Calls visit(values) with the run's values as a pointer of their type.
template <typename T, typename Visit>
void visitValues(const srg::RunValues& values, Visit&& visit) {
  if constexpr (std::is_same_v<T, float>) {
    if (values.type == srg::RunValues::Type::bytes)
      return visit(static_cast<const unsigned char*>(values.data));
    if (values.type == srg::RunValues::Type::words)
      return visit(static_cast<const std::uint16_t*>(values.data));
  }
  visit(static_cast<const T*>(values.data));
}

}  // namespace

template <typename T>
void SRG<T>::processImage(const img::Image<T>& next, bool boundaries,
                          const ProgressCallback& progress) {
  refuseInsideRun("SRG::processImage()");
  run("SRG::processImage()", next, valuesOf(next), 1, false, boundaries, progress);
}

template <typename T>
void SRG<T>::processVolume(const img::Image<T>& voxels, int depth, bool boundaries,
                           const ProgressCallback& progress) {
  refuseInsideRun("SRG::processVolume()");
  run("SRG::processVolume()", voxels, valuesOf(voxels), depth, true, boundaries, progress);
}

template <typename T>
template <typename Sample>
void SRG<T>::processImage(const GreySamples<Sample>& samples, bool boundaries,
                          const ProgressCallback& progress) {
  static_assert(std::is_same_v<T, float>, "grey samples go to the grey engine");
  refuseInsideRun("SRG::processImage()");
  run("SRG::processImage()", img::Image<T>(), valuesOf(samples), 1, false, boundaries, progress);
}

template <typename T>
template <typename Sample>
void SRG<T>::processVolume(const GreySamples<Sample>& samples, int depth, bool boundaries,
                           const ProgressCallback& progress) {
  static_assert(std::is_same_v<T, float>, "grey samples go to the grey engine");
  refuseInsideRun("SRG::processVolume()");
  run("SRG::processVolume()", img::Image<T>(), valuesOf(samples), depth, true, boundaries,
      progress);
}

namespace {

// The neighbourhood a run grows over: the one set, or the default of its
// kind; a 2D run with 4 neighbours grows over one slice with 6.
int resolvedConnectivity(int set, bool volume) {
  if (set == srg::defaultConnectivity)
    return volume ? srg::defaultVolumeConnectivity : srg::defaultImageConnectivity;
  return set == 4 ? 6 : set;
}

}  // namespace

// `kept` is the image the run shares until the next one (an empty image for
// samples of the caller's); the run reads `values`.
template <typename T>
void SRG<T>::run(const char* operation, const img::Image<T>& kept, const srg::RunValues& values,
                 int depth, bool volume, bool boundaries, const ProgressCallback& progress) {
  checkRun(operation, values, depth, volume);
  const InsideRun inside(running);
  releaseRun();
  srg::RunState<T>& run = *last;
  try {
    run.image = kept;
    run.markBoundaries = boundaries;
    run.membersRecorded = recordMembers;
    run.width = values.width;
    run.height = values.rows;
    run.depth = depth;
    run.sliceHeight = values.rows / depth;
    run.pixelCount = run.width * run.height;
    run.connectivity = resolvedConnectivity(connectivity, volume);
    run.growthLimit = growthLimit;
    initPixels();
    runAlgorithm(values, progress, initRegions(values));
  } catch (...) {
    // A half-grown result would read as a finished one: leave none.
    releaseRun();
    run.image = img::Image<T>();
    run.width = run.height = run.sliceHeight = run.pixelCount = run.regionCount = 0;
    run.depth = 1;
    throw;
  }
}

namespace {

// A seed's pixel index: (z * sliceHeight + y) * width + x.
std::uint32_t indexOf(const Seed& seed, std::uint32_t z, int width, int sliceHeight) {
  return (z * static_cast<std::uint32_t>(sliceHeight) + seed.y) *
             static_cast<std::uint32_t>(width) +
         seed.x;
}

}  // namespace

// Everything a run relies on is checked before the previous result is
// dropped, so a refused run leaves that result readable. Messages are made
// only for a refusal: a run that passes allocates nothing here.
template <typename T>
void SRG<T>::checkRun(const char* operation, const srg::RunValues& values, int depth,
                      bool volume) const {
  const auto refuse = [operation](const std::string& what) {
    throw std::invalid_argument(std::string(operation) + ": " + what);
  };
  const int width = values.width;
  const int rows = values.rows;
  if (width < 0 || rows < 0) {
    refuse("negative size " + std::to_string(width) + " x " + std::to_string(rows));
  }
  if (values.data == nullptr && width > 0 && rows > 0) refuse("the samples are null");
  if (volume && (depth < 1 || rows % depth != 0)) {
    refuse("depth " + std::to_string(depth) + " does not divide the image height " +
           std::to_string(rows) + " into slices");
  }
  const int height = rows / depth;
  const auto size = [&] {
    return std::to_string(width) + " x " + std::to_string(height) +
           (volume ? " x " + std::to_string(depth) : std::string());
  };
  if (static_cast<long long>(width) * rows > srg::maxGridElements)
    refuse(size() + (volume ? " voxels" : " pixels") + " exceed INT_MAX (2^31 - 1)");
  srg::requireConnectivity(operation, volume ? srg::GridKind::volume : srg::GridKind::image,
                           connectivity);
  if (mask && (mask->getWidth() != width || mask->getHeight() != rows)) {
    refuse("the mask is " + std::to_string(mask->getWidth()) + " x " +
           std::to_string(mask->getHeight()) + ", the image " + std::to_string(width) + " x " +
           std::to_string(rows));
  }
  const unsigned groups = static_cast<unsigned>(seedGroup + 1);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    const Seed& s = seeds[i];
    const std::uint32_t z = sliceOf(i);
    const bool inside = s.x < static_cast<unsigned>(width) && s.y < static_cast<unsigned>(height) &&
                        z < static_cast<unsigned>(depth);
    const bool masked = inside && mask && mask->getData()[indexOf(s, z, width, height)] == 0;
    if (s.group < groups && inside && !masked) continue;
    const std::string what = "seed " + std::to_string(i) + " (x " + std::to_string(s.x) + ", y " +
                             std::to_string(s.y) +
                             (volume || z != 0 ? ", z " + std::to_string(z) : std::string()) +
                             ", group " + std::to_string(s.group) + ")";
    if (s.group >= groups)
      refuse(what + " names a group not below the group count " + std::to_string(groups));
    if (masked) {
      refuse(what + " lies on " + (volume ? "voxel " : "pixel ") +
             std::to_string(indexOf(s, z, width, height)) + ", outside the mask");
    }
    refuse(what + " lies outside the " + size() + (volume ? " volume" : " image"));
  }
}

template <typename T>
void SRG<T>::releaseRun() {
  deinitPixels();
  deinitRegions();
  last->rpMap.reset();
}

// Pixels outside the mask start as `outside`, a label that is neither a
// region nor unassigned, so growing never queues them.
template <typename T>
void SRG<T>::initPixels() {
  srg::RunState<T>& run = *last;
  run.labels.allocate(static_cast<std::size_t>(run.pixelCount), seedGroup + 1);
  if (mask) {
    const unsigned char* inside = mask->getData();
    run.labels.visit([&run, inside](auto* label) {
      using LabelInt = std::remove_pointer_t<decltype(label)>;
      for (int i = 0; i < run.pixelCount; ++i)
        if (inside[i] == 0) label[i] = static_cast<LabelInt>(srg::outside);
    });
  }
  if (run.membersRecorded) run.grown.reserve(static_cast<std::size_t>(run.pixelCount));
}

template <typename T>
void SRG<T>::deinitPixels() {
  last->labels.reset();
  img::detail::BlockVector<std::uint32_t>().swap(last->grown);
}

// Places the seeds in insertion order (a pixel seeded for several groups
// keeps the label of the last) and lists them region by region, each
// region's in insertion order, by a stable counting sort on the group.
// Returns the number of distinct seeded pixels.
template <typename T>
int SRG<T>::initRegions(const srg::RunValues& values) {
  srg::RunState<T>& run = *last;
  run.regionCount = seedGroup + 1;
  run.regions = img::detail::allocateElements<srg::Region<T>>(run.regionCount);
  std::uninitialized_fill_n(run.regions.get(), run.regionCount, srg::Region<T>());
  int seeded = 0;
  visitValues<T>(values, [this, &run, &seeded](const auto* value) {
    seeded = run.labels.visit([this, &run, value](auto* label) {
      using LabelInt = std::remove_pointer_t<decltype(label)>;
      int distinct = 0;
      for (std::size_t i = 0; i < seeds.size(); ++i) {
        const Seed& seed = seeds[i];
        const std::uint32_t at = indexOf(seed, sliceOf(i), run.width, run.sliceHeight);
        distinct += label[at] == srg::unassigned;
        label[at] = static_cast<LabelInt>(seed.group);
        srg::Region<T>& region = run.regions[seed.group];
        region.add(static_cast<T>(value[at]));
        ++region.seedCount;
      }
      return distinct;
    });
  });
  std::vector<std::size_t> next(static_cast<std::size_t>(run.regionCount));
  for (int r = 1; r < run.regionCount; ++r)
    next[r] = next[r - 1] + run.regions[r - 1].seedCount;
  run.seedMembers.resize(seeds.size());
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    run.seedMembers[next[seeds[i].group]++] =
        indexOf(seeds[i], sliceOf(i), run.width, run.sliceHeight);
  }
  return seeded;
}

template <typename T>
void SRG<T>::deinitRegions() {
  last->regions.reset();
  std::vector<std::uint32_t>().swap(last->seedMembers);
}

namespace {

template <typename T>
bool allOrdinary(const T* values, int count) {
  for (int i = 0; i < count; ++i) {
    if (!srg::PixelTraits<T>::ordinary(values[i])) return false;
  }
  return true;
}

// Regions fill the queue in index order, each from its seeds in the order they
// were added; then the queue runs empty.
template <bool Ordinary, typename Grid, bool Limited, typename T, typename Sample>
void growOver(srg::RunState<T>& run, const Sample* values, srg::ProgressReport& report) {
  const srg::GridShape shape{run.width, run.sliceHeight, run.depth, run.connectivity};
  run.labels.visit([&](auto* label) {
    srg::Growing<T, Ordinary, std::remove_pointer_t<decltype(label)>, Grid, Limited, Sample>
        growing(values, label, shape, run.regions.get(), run.markBoundaries,
                run.membersRecorded ? &run.grown : nullptr, run.growthLimit.value_or(0));
    std::size_t member = 0;
    for (int r = 0; r < run.regionCount; ++r) {
      for (unsigned i = 0; i < run.regions[r].seedCount; ++i)
        growing.queueNeighboursOf(run.seedMembers[member++], r);
    }
    growing.grow(report);
  });
}

// The 8-connected 2D grid, or the volume grid (a 4-connected 2D run is one
// slice of it with 6); with or without a growth limit.
template <bool Ordinary, typename T, typename Sample>
void growRegions(srg::RunState<T>& run, const Sample* values, srg::ProgressReport& report) {
  const bool limited = run.growthLimit.has_value();
  if (run.connectivity == 8) {
    if (limited)
      growOver<Ordinary, srg::Neighbourhood, true>(run, values, report);
    else
      growOver<Ordinary, srg::Neighbourhood, false>(run, values, report);
  } else {
    if (limited)
      growOver<Ordinary, srg::VolumeNeighbourhood, true>(run, values, report);
    else
      growOver<Ordinary, srg::VolumeNeighbourhood, false>(run, values, report);
  }
}

// Every pixel's label as the results show it: a queued pixel that no region
// took, and a pixel outside the mask, is unassigned.
template <typename T, typename Out>
void showLabels(const srg::RunState<T>& run, Out* shown) {
  static_assert(srg::queued < srg::boundary && srg::outside < srg::boundary,
                "the states shown as unassigned lie below boundary");
  run.labels.visit([&run, shown](const auto* label) {
    for (int i = 0; i < run.pixelCount; ++i)
      shown[i] = static_cast<Out>(label[i] < srg::boundary ? static_cast<int>(srg::unassigned)
                                                           : static_cast<int>(label[i]));
  });
}

template <typename T>
const srg::Region<T>& regionAt(const srg::RunState<T>& run, int region, const char* operation) {
  if (!run.regions) throw std::out_of_range(std::string(operation) + ": no image processed yet");
  if (region < 0 || region >= run.regionCount) {
    throw std::out_of_range(std::string(operation) + ": region " + std::to_string(region) +
                            " is not below the region count " + std::to_string(run.regionCount));
  }
  return run.regions[region];
}

}  // namespace

// With ordinary values only, every key is a number of at least 0, and the
// queue compares the keys' bit patterns as integers. 8- and 16-bit samples
// are ordinary floats, all of them.
template <typename T>
void SRG<T>::runAlgorithm(const srg::RunValues& values, const ProgressCallback& progress,
                          int seeded) {
  srg::RunState<T>& run = *last;
  srg::ProgressReport report(progress, run.pixelCount, seeded);
  visitValues<T>(values, [&run, &report](const auto* value) {
    using Sample = std::remove_const_t<std::remove_pointer_t<decltype(value)>>;
    if constexpr (std::is_integral_v<Sample>) {
      growRegions<true>(run, value, report);
    } else if (allOrdinary(value, run.pixelCount)) {
      growRegions<true>(run, value, report);
    } else {
      growRegions<false>(run, value, report);
    }
  });
}

template <typename T>
img::Image<int> SRG<T>::getLabelTesselation() {
  refuseInsideRun("SRG::getLabelTesselation()");
  img::Image<int> out(last->width, last->height, img::forOverwrite);
  showLabels(*last, out.getWritableData());
  return out;
}

static_assert(SRG<float>::maxByteRegions == srg::byteLabels::boundary,
              "byte labels keep region numbers below the first state byte");

template <typename T>
void SRG<T>::writeLabelBytes(unsigned char* out) const {
  refuseInsideRun("SRG::writeLabelBytes()");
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
  run.labels.visit([&run, out](const auto* label) {
    for (int i = 0; i < run.pixelCount; ++i)
      out[i] = label[i] >= 0 ? run.regions[label[i]].mean : T{};
  });
  std::size_t member = 0;
  for (int r = 0; r < run.regionCount; ++r) {
    for (unsigned i = 0; i < run.regions[r].seedCount; ++i)
      out[run.seedMembers[member++]] = run.regions[r].mean;
  }
  return colours;
}

template <typename T>
img::Image<unsigned char> SRG<T>::getContours() {
  refuseInsideRun("SRG::getContours()");
  const srg::RunState<T>& run = *last;
  img::Image<unsigned char> mask(run.width, run.height, img::forOverwrite);
  unsigned char* out = mask.getWritableData();
  run.labels.visit([&run, out](const auto* label) {
    for (int i = 0; i < run.pixelCount; ++i)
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
  return static_cast<int>(regionAt(*last, region, "SRG::getPixelCount()").size);
}

template <typename T>
std::pair<int, int> SRG<T>::getPixel(int region, int index) {
  refuseInsideRun("SRG::getPixel()");
  const srg::Region<T>& r = regionAt(*last, region, "SRG::getPixel()");
  if (index < 0 || static_cast<unsigned>(index) >= r.size) {
    throw std::out_of_range("SRG::getPixel(): index " + std::to_string(index) +
                            " is not below the pixel count " + std::to_string(r.size) +
                            " of region " + std::to_string(region));
  }
  if (!last->membersRecorded) {
    throw std::logic_error(
        "SRG::getPixel(): the last run recorded no member lists "
        "(setMemberLists(false))");
  }
  if (!last->rpMap) initRPMap();
  return last->rpMap[region][index];
}

template <typename T>
void SRG<T>::setMemberLists(bool recorded) {
  refuseInsideRun("SRG::setMemberLists()");
  recordMembers = recorded;
}

template <typename T>
std::array<int, 3> SRG<T>::getVoxel(int region, int index) {
  refuseInsideRun("SRG::getVoxel()");
  const std::pair<int, int> at = getPixel(region, index);
  const int sliceHeight = last->sliceHeight;
  return {at.first, at.second % sliceHeight, at.second / sliceHeight};
}

template <typename T>
T SRG<T>::getRegionMean(int region) {
  refuseInsideRun("SRG::getRegionMean()");
  return regionAt(*last, region, "SRG::getRegionMean()").mean;
}

template <typename T>
void SRG<T>::setConnectivity(int neighbours) {
  refuseInsideRun("SRG::setConnectivity()");
  srg::requireKnownConnectivity("SRG::setConnectivity()", neighbours);
  connectivity = neighbours;
}

template <typename T>
void SRG<T>::setMask(const img::Image<unsigned char>& inside) {
  refuseInsideRun("SRG::setMask()");
  mask = inside;
}

template <typename T>
void SRG<T>::clearMask() {
  refuseInsideRun("SRG::clearMask()");
  mask.reset();
}

template <typename T>
void SRG<T>::setGrowthLimit(double limit) {
  refuseInsideRun("SRG::setGrowthLimit()");
  srg::requireGrowthLimit("SRG::setGrowthLimit()", limit);
  growthLimit = limit;
}

template <typename T>
void SRG<T>::clearGrowthLimit() {
  refuseInsideRun("SRG::clearGrowthLimit()");
  growthLimit.reset();
}

// Each region's members: its seeds, then the pixels that grew into it, in
// joining order.
template <typename T>
void SRG<T>::initRPMap() {
  srg::RunState<T>& run = *last;
  std::unique_ptr<std::vector<std::pair<int, int>>[]> map(
      new std::vector<std::pair<int, int>>[run.regionCount]);
  const int width = run.width;
  const auto at = [width](std::uint32_t p) {
    const int y = static_cast<int>(p / static_cast<std::uint32_t>(width));
    return std::pair<int, int>(static_cast<int>(p) - y * width, y);
  };
  std::size_t member = 0;
  for (int r = 0; r < run.regionCount; ++r) {
    map[r].reserve(run.regions[r].size);
    for (unsigned i = 0; i < run.regions[r].seedCount; ++i)
      map[r].push_back(at(run.seedMembers[member++]));
  }
  run.labels.visit([&run, &map, &at](const auto* label) {
    for (const std::uint32_t p : run.grown)
      map[label[p]].push_back(at(p));
  });
  run.rpMap = std::move(map);
}

#endif
