// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "engine/SRG.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/Growing.h"
#include "engine/Labels.h"
#include "engine/PixelTraits.h"
#include "engine/ProgressReport.h"

template <typename T>
SRG<T>::~SRG() {
  releaseRun();
}

// The new group's number is the old group count: starting from -1, the first call returns 0 and
// the second 1.
template <typename T>
int SRG<T>::addSeedGroup() {
  return ++seedGroup;
}

// Stores the seed without checking it; checkRun() does that when a run starts, since the image is
// not known before. Naming a group does not create it: on an object without groups, a seed for
// group 5 opens only group 0, and the next run refuses it.
template <typename T>
void SRG<T>::addSeed(unsigned group, unsigned x, unsigned y) {
  if (seedGroup == -1) seedGroup = 0;
  seeds.push_back(Seed{x, y, group});
}

template <typename T>
void SRG<T>::addSeed(unsigned x, unsigned y) {
  if (seedGroup == -1) seedGroup = 0;
  // The seed goes to the group opened last.
  seeds.push_back(Seed{x, y, static_cast<unsigned>(seedGroup)});
}

template <typename T>
int SRG<T>::getSeedGroupCount() const {
  return seedGroup + 1;
}

template <typename T>
int SRG<T>::getSeedCount() const {
  return static_cast<int>(seeds.size());
}

// Scans all seeds, so its cost grows with their number; a group that does not exist yields 0.
template <typename T>
int SRG<T>::getSeedCount(unsigned group) const {
  int count = 0;
  for (const Seed& seed : seeds)
    count += seed.group == group;
  return count;
}

template <typename T>
void SRG<T>::processImage(const img::Image<T>& next, bool boundaries) {
  // An empty callback tests false in ProgressReport, so it is not called and cannot cancel the
  // run.
  processImage(next, boundaries, ProgressCallback());
}

template <typename T>
void SRG<T>::processImage(const img::Image<T>& next, bool boundaries,
                          const ProgressCallback& progress) {
  // The order matters: the check comes first because it may throw while the old result is still
  // intact, and the release comes before the new allocations so that two runs' labels and regions
  // are not held at once.
  checkRun(next);
  releaseRun();
  try {
    image = next;
    markBoundaries = boundaries;
    // Copied for this run, so that a later setMemberLists() cannot change what getPixel() believes
    // was recorded.
    membersRecorded = recordMembers;
    width = next.getWidth();
    height = next.getHeight();
    // Cannot overflow, since checkRun() has bounded the product by INT_MAX.
    pixelCount = width * height;
    initPixels();
    // The argument is evaluated first, so labels and region means hold all the seeds before
    // growing begins. It needs the label grid from initPixels().
    runAlgorithm(progress, initRegions());
  } catch (...) {
    // A half-grown result would read as a finished one: leave none.
    releaseRun();
    image = img::Image<T>();
    width = height = pixelCount = regionCount = 0;
    // Also the way out for RunCancelled. With the regions gone, regionAt() then reports that no
    // image was processed.
    throw;
  }
}

// Everything a run relies on is checked before the previous result is
// dropped, so a refused run leaves that result readable.
template <typename T>
void SRG<T>::checkRun(const img::Image<T>& next) const {
  // Multiplied in 64 bits: 50000 x 50000 is 2500000000, which an int cannot hold. The int loops
  // and 32-bit pixel indices of the run rely on this bound.
  const long long area = static_cast<long long>(next.getWidth()) * next.getHeight();
  if (area > INT_MAX) {
    throw std::invalid_argument("SRG::processImage(): " + std::to_string(next.getWidth()) + " x " +
                                std::to_string(next.getHeight()) + " pixels exceed INT_MAX");
  }
  const unsigned groups = static_cast<unsigned>(getSeedGroupCount());
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    const Seed& s = seeds[i];
    // A negative coordinate passed by a caller arrives as a huge unsigned number, so one
    // comparison per axis covers both sides.
    const bool inside = s.x < static_cast<unsigned>(next.getWidth()) &&
                        s.y < static_cast<unsigned>(next.getHeight());
    if (s.group < groups && inside) continue;
    const std::string what = "SRG::processImage(): seed " + std::to_string(i) + " (x " +
                             std::to_string(s.x) + ", y " + std::to_string(s.y) + ", group " +
                             std::to_string(s.group) + ")";
    if (s.group >= groups) {
      throw std::invalid_argument(what + " names a group not below the group count " +
                                  std::to_string(groups));
    }
    throw std::invalid_argument(what + " lies outside the " + std::to_string(next.getWidth()) +
                                " x " + std::to_string(next.getHeight()) + " image");
  }
}

template <typename T>
void SRG<T>::releaseRun() {
  deinitPixels();
  deinitRegions();
  rpMap.reset();
}

template <typename T>
void SRG<T>::initPixels() {
  labels.allocate(static_cast<std::size_t>(pixelCount), getSeedGroupCount());
  if (membersRecorded) grown.reserve(static_cast<std::size_t>(pixelCount));
}

template <typename T>
void SRG<T>::deinitPixels() {
  labels.reset();
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  img::detail::BlockVector<std::uint32_t>().swap(grown);
}

// Places the seeds in insertion order (a pixel seeded for several groups
// keeps the label of the last) and lists them region by region, each
// region's in insertion order, by a stable counting sort on the group.
// Returns the number of distinct seeded pixels.
template <typename T>
int SRG<T>::initRegions() {
  regionCount = getSeedGroupCount();
  regions.reset(new srg::Region<T>[regionCount]);
  const T* values = image.getData();
  const int seeded = labels.visit([this, values](auto* label) {
    using LabelInt = std::remove_pointer_t<decltype(label)>;
    int distinct = 0;
    for (const Seed& seed : seeds) {
      const std::uint32_t at = seed.y * static_cast<std::uint32_t>(width) + seed.x;
      // Tested before the label is written, so a pixel seeded twice counts once. Its value still
      // enters the mean and size of a region once per seed: three seeds on two pixels return 2 but
      // add three members.
      distinct += label[at] == srg::unassigned;
      label[at] = static_cast<LabelInt>(seed.group);
      srg::Region<T>& region = regions[seed.group];
      region.add(values[at]);
      ++region.seedCount;
    }
    return distinct;
  });
  // next[r] is where region r's next seed goes. For seeds of groups 2, 0, 2, 0, 2 the counts are
  // 2, 0, 3 and the starts 0, 2, 2, so the seeds land at 2, 0, 3, 1, 4.
  std::vector<std::size_t> next(static_cast<std::size_t>(regionCount));
  for (int r = 1; r < regionCount; ++r)
    next[r] = next[r - 1] + regions[r - 1].seedCount;
  seedMembers.resize(seeds.size());
  for (const Seed& seed : seeds)
    seedMembers[next[seed.group]++] = seed.y * static_cast<std::uint32_t>(width) + seed.x;
  return seeded;
}

template <typename T>
void SRG<T>::deinitRegions() {
  regions.reset();
  std::vector<std::uint32_t>().swap(seedMembers);
}

namespace {

// One value that is not ordinary settles the answer for the whole image; an empty image counts as
// ordinary.
template <typename T>
bool allOrdinary(const T* values, int count) {
  for (int i = 0; i < count; ++i) {
    if (!srg::PixelTraits<T>::ordinary(values[i])) return false;
  }
  return true;
}

}  // namespace

// Regions fill the queue in index order, each from its seeds in the order they
// were added; then the queue runs empty.
template <typename T>
template <bool Ordinary>
void SRG<T>::growRegions(srg::ProgressReport& report) {
  labels.visit([&](auto* label) {
    srg::Growing<T, Ordinary, std::remove_pointer_t<decltype(label)>> growing(
        image.getData(), label, width, height, regions.get(), markBoundaries,
        membersRecorded ? &grown : nullptr);
    // Runs on across regions without a reset, because seedMembers lists them back to back in the
    // same order. This order must stay: it affects which of several equal keys leaves the queue
    // first.
    std::size_t member = 0;
    for (int r = 0; r < regionCount; ++r) {
      for (unsigned i = 0; i < regions[r].seedCount; ++i)
        growing.queueNeighboursOf(seedMembers[member++], regions[r].mean);
    }
    growing.grow(report);
  });
}

// Whether every value is ordinary decides which shortcuts growing may take
// (see Growing).
template <typename T>
void SRG<T>::runAlgorithm(const ProgressCallback& progress, int seeded) {
  // The constructor already calls the callback with the seeded fraction, so a run can be cancelled
  // here, before any growing.
  srg::ProgressReport report(progress, pixelCount, seeded);
  if (allOrdinary(image.getData(), pixelCount))
    growRegions<true>(report);
  else
    growRegions<false>(report);
}

// Every pixel's label as the results show it: a queued pixel that no region
// took is unassigned.
template <typename T>
template <typename Out>
void SRG<T>::showLabels(Out* shown) const {
  labels.visit([this, shown](const auto* label) {
    // When Out is a byte, the cast wraps negative states: -1 becomes 255 and -2 becomes 254.
    for (int i = 0; i < pixelCount; ++i)
      shown[i] = static_cast<Out>(label[i] == srg::queued ? static_cast<int>(srg::unassigned)
                                                          : static_cast<int>(label[i]));
  });
}

template <typename T>
img::Image<int> SRG<T>::getLabelTesselation() {
  img::Image<int> out(width, height, img::forOverwrite);
  showLabels(out.getWritableData());
  return out;
}

static_assert(SRG<float>::maxByteRegions == srg::byteLabels::boundary,
              "byte labels keep region numbers below the first state byte");

// The caller provides one byte per pixel, row by row. A count equal to maxByteRegions still fits,
// since the highest region number is one less.
template <typename T>
void SRG<T>::writeLabelBytes(unsigned char* out) const {
  if (regionCount > maxByteRegions) {
    throw std::out_of_range("SRG::writeLabelBytes(): " + std::to_string(regionCount) +
                            " regions do not fit in a byte beside the states 254 and 255");
  }
  showLabels(out);
}

// Every member shows its region's mean; a pixel seeded for several groups
// shows the highest-numbered one, whose seeds are written last.
template <typename T>
img::Image<T> SRG<T>::getColorTesselation() {
  img::Image<T> colours(width, height, img::forOverwrite);
  T* out = colours.getWritableData();
  labels.visit([this, out](const auto* label) {
    for (int i = 0; i < pixelCount; ++i)
      out[i] = label[i] >= 0 ? regions[label[i]].mean : T{};
  });
  // This second pass can differ from the labels. A pixel seeded for group 3 and then for group 1
  // has label 1, but region 3's mean overwrites region 1's here.
  std::size_t member = 0;
  for (int r = 0; r < regionCount; ++r) {
    for (unsigned i = 0; i < regions[r].seedCount; ++i)
      out[seedMembers[member++]] = regions[r].mean;
  }
  return colours;
}

template <typename T>
img::Image<unsigned char> SRG<T>::getContours() {
  img::Image<unsigned char> mask(width, height, img::forOverwrite);
  unsigned char* out = mask.getWritableData();
  labels.visit([this, out](const auto* label) {
    // The comparison stores 1 for a boundary pixel and 0 for any other.
    for (int i = 0; i < pixelCount; ++i)
      out[i] = label[i] == srg::boundary;
  });
  return mask;
}

// Counts the regions of the last run; groups added since then show only in getSeedGroupCount().
template <typename T>
int SRG<T>::getRegionCount() {
  return regionCount;
}

template <typename T>
const srg::Region<T>& SRG<T>::regionAt(int region, const char* operation) const {
  // Tested before the range, so that a missing result is not reported as a bad region number. A
  // run without seed groups still has a regions array and fails the range test instead.
  if (!regions) throw std::out_of_range(std::string(operation) + ": no image processed yet");
  if (region < 0 || region >= regionCount) {
    throw std::out_of_range(std::string(operation) + ": region " + std::to_string(region) +
                            " is not below the region count " + std::to_string(regionCount));
  }
  return regions[region];
}

// Counts a seed as often as it was added, so the sizes of all regions can sum to more than the
// image's pixels.
template <typename T>
int SRG<T>::getPixelCount(int region) {
  return static_cast<int>(regionAt(region, "SRG::getPixelCount()").size);
}

template <typename T>
std::pair<int, int> SRG<T>::getPixel(int region, int index) {
  const srg::Region<T>& r = regionAt(region, "SRG::getPixel()");
  if (index < 0 || static_cast<unsigned>(index) >= r.size) {
    throw std::out_of_range("SRG::getPixel(): index " + std::to_string(index) +
                            " is not below the pixel count " + std::to_string(r.size) +
                            " of region " + std::to_string(region));
  }
  if (!membersRecorded) {
    throw std::logic_error(
        "SRG::getPixel(): the last run recorded no member lists "
        "(setMemberLists(false))");
  }
  // The first call builds the lists of all regions and later calls only index them, until
  // releaseRun() drops them.
  if (!rpMap) initRPMap();
  return rpMap[region][index];
}

template <typename T>
void SRG<T>::setMemberLists(bool recorded) {
  recordMembers = recorded;
}

// Each region's members: its seeds, then the pixels that grew into it, in
// joining order.
template <typename T>
void SRG<T>::initRPMap() {
  // Built in a local and moved into rpMap at the end, so an allocation failure leaves rpMap null
  // and the next call starts afresh.
  std::unique_ptr<std::vector<std::pair<int, int>>[]> map(
      new std::vector<std::pair<int, int>>[regionCount]);
  const auto at = [this](std::uint32_t p) {
    // With width 640, index 1283 gives y = 2 and x = 1283 - 1280 = 3.
    const int y = static_cast<int>(p / static_cast<std::uint32_t>(width));
    return std::pair<int, int>(static_cast<int>(p) - y * width, y);
  };
  std::size_t member = 0;
  for (int r = 0; r < regionCount; ++r) {
    map[r].reserve(regions[r].size);
    for (unsigned i = 0; i < regions[r].seedCount; ++i)
      map[r].push_back(at(seedMembers[member++]));
  }
  // A grown pixel has one region, so its label finds the list, and every entry of grown must carry
  // a region number. Seeds cannot be found this way, since a pixel seeded for several groups keeps
  // only one label.
  labels.visit([this, &map, &at](const auto* label) {
    for (const std::uint32_t p : grown)
      map[label[p]].push_back(at(p));
  });
  rpMap = std::move(map);
}

// The member templates are defined in this source file, so a further pixel type needs a line here
// as well as its own PixelTraits.
template class SRG<float>;
template class SRG<img::RGB<float>>;
template class SRG<img::luv>;
