#include "engine/SRG.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Labels.h"
#include "engine/Neighbourhood.h"
#include "engine/PixelQueue.h"
#include "engine/PixelTraits.h"

template <typename T>
SRG<T>::~SRG() {
  releaseRun();
}

template <typename T>
int SRG<T>::addSeedGroup() {
  return ++seedGroup;
}

template <typename T>
void SRG<T>::addSeed(unsigned group, unsigned x, unsigned y) {
  if (seedGroup == -1) seedGroup = 0;
  seeds.push_back(Seed{x, y, group});
}

template <typename T>
void SRG<T>::addSeed(unsigned x, unsigned y) {
  if (seedGroup == -1) seedGroup = 0;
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

template <typename T>
int SRG<T>::getSeedCount(unsigned group) const {
  int count = 0;
  for (const Seed& seed : seeds)
    count += seed.group == group;
  return count;
}

template <typename T>
void SRG<T>::processImage(const img::Image<T>& next, bool boundaries) {
  checkRun(next);
  releaseRun();
  try {
    image = next;
    markBoundaries = boundaries;
    width = next.getWidth();
    height = next.getHeight();
    pixelCount = width * height;
    initPixels();
    initRegions();
    runAlgorithm();
  } catch (...) {
    // A half-grown result would read as a finished one: leave none.
    releaseRun();
    image = img::Image<T>();
    width = height = pixelCount = regionCount = 0;
    throw;
  }
}

// Everything a run relies on is checked before the previous result is
// dropped, so a refused run leaves that result readable.
template <typename T>
void SRG<T>::checkRun(const img::Image<T>& next) const {
  const long long area = static_cast<long long>(next.getWidth()) * next.getHeight();
  if (area > INT_MAX) {
    throw std::invalid_argument("SRG::processImage(): " + std::to_string(next.getWidth()) + " x " +
                                std::to_string(next.getHeight()) + " pixels exceed INT_MAX");
  }
  const unsigned groups = static_cast<unsigned>(getSeedGroupCount());
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    const Seed& s = seeds[i];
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
  labels.reset(new int[static_cast<std::size_t>(pixelCount)]);
  std::fill_n(labels.get(), pixelCount, srg::unassigned);
  grown.reserve(static_cast<std::size_t>(pixelCount));
}

template <typename T>
void SRG<T>::deinitPixels() {
  labels.reset();
  std::vector<std::uint32_t>().swap(grown);
}

// Places the seeds in insertion order (a pixel seeded for several groups
// keeps the label of the last) and lists them region by region, each
// region's in insertion order, by a stable counting sort on the group.
template <typename T>
void SRG<T>::initRegions() {
  regionCount = getSeedGroupCount();
  regions.reset(new srg::Region<T>[regionCount]);
  const T* values = image.getData();
  for (const Seed& seed : seeds) {
    const std::uint32_t at = seed.y * static_cast<std::uint32_t>(width) + seed.x;
    labels[at] = static_cast<int>(seed.group);
    srg::Region<T>& region = regions[seed.group];
    region.add(values[at]);
    ++region.seedCount;
  }
  std::vector<std::size_t> next(static_cast<std::size_t>(regionCount));
  for (int r = 1; r < regionCount; ++r)
    next[r] = next[r - 1] + regions[r - 1].seedCount;
  seedMembers.resize(seeds.size());
  for (const Seed& seed : seeds)
    seedMembers[next[seed.group]++] = seed.y * static_cast<std::uint32_t>(width) + seed.x;
}

template <typename T>
void SRG<T>::deinitRegions() {
  regions.reset();
  std::vector<std::uint32_t>().swap(seedMembers);
}

namespace {

// The growing loop over one run's state. Values are read from the engine's
// image; labels carry every pixel's state, so no record per pixel is needed.
template <typename T>
class Growing {
 public:
  Growing(const T* values, int* labels, int width, int height, srg::Region<T>* regions)
      : values(values),
        labels(labels),
        width(width),
        height(height),
        neighbourhood(width, height),
        regions(regions) {}

  // Queues every never-queued neighbour of pixel p, keyed against `mean`.
  void queueNeighbours(std::uint32_t p, const T& mean) {
    queueNeighbours(p, neighboursOf(p), mean);
  }

  // Takes pixels from the queue until it is empty. `ordinary` promises that
  // every distance between two of the image's values is a number below
  // DBL_MAX, so that a pixel whose labelled neighbours all belong to one
  // region joins that region without measuring them.
  void grow(bool boundaries, bool ordinary, std::vector<std::uint32_t>& joined) {
    markBoundaries = boundaries;
    trustOneLabel = boundaries || ordinary;
    grown = &joined;
    // Grids narrower or lower than 2 leave out some of a class's directions,
    // so they take the table; all others know their lists when compiled.
    const bool everyDirection = width >= 2 && height >= 2;
    while (!queue.empty()) {
      const std::uint32_t p = queue.pop();
      if (!queue.empty()) prefetchNeighbourhood(queue.top());
      const std::uint32_t y = p / static_cast<std::uint32_t>(width);
      const std::uint32_t x = p - y * static_cast<std::uint32_t>(width);
      const int positionClass = neighbourhood.classOf(static_cast<int>(x), static_cast<int>(y));
      if (everyDirection) {
        srg::withClassNeighbours(positionClass, width,
                                 [this, p](const auto& around) { take(p, around); });
      } else {
        take(p, neighbourhood.offsets(positionClass));
      }
    }
  }

 private:
  static constexpr int mixedLabels = INT_MIN;

  const srg::Neighbourhood::Offsets& neighboursOf(std::uint32_t p) const {
    const std::uint32_t y = p / static_cast<std::uint32_t>(width);
    const std::uint32_t x = p - y * static_cast<std::uint32_t>(width);
    return neighbourhood.of(static_cast<int>(x), static_cast<int>(y));
  }

  // Assigns the pixel p just taken from the queue and queues its neighbours.
  template <typename List>
  void take(std::uint32_t p, const List& around) {
    int r = onlyLabel(p, around);
    if (r == mixedLabels || !trustOneLabel) {
      r = markBoundaries ? static_cast<int>(srg::boundary) : nearestRegion(p, around);
    }
    if (r == srg::boundary) {
      labels[p] = srg::boundary;
      return;
    }
    if (r < 0) return;  // nothing to join: p stays unassigned
    labels[p] = r;
    regions[r].add(values[p]);
    grown->push_back(p);
    queueNeighbours(p, around, regions[r].mean);
  }

  template <typename List>
  void queueNeighbours(std::uint32_t p, const List& around, const T& mean) {
#pragma GCC unroll 8
    for (int k = 0; k < around.count; ++k) {
      const std::uint32_t n = p + around[k];
      if (labels[n] != srg::unassigned) continue;
      labels[n] = srg::queued;
      queue.push(static_cast<double>(srg::PixelTraits<T>::distance(values[n], mean)), n);
    }
  }

  // The one region label among p's neighbours, -1 if there is none, or
  // mixedLabels if there are two different ones. Which neighbours carry a
  // label follows no pattern, so the smallest and largest label are taken
  // without branching: they agree exactly when there is one label.
  template <typename List>
  int onlyLabel(std::uint32_t p, const List& around) const {
    int lowest = INT_MAX, highest = srg::unassigned;
#pragma GCC unroll 8
    for (int k = 0; k < around.count; ++k) {
      const int label = labels[p + around[k]];
      lowest = std::min(lowest, label < 0 ? INT_MAX : label);
      highest = std::max(highest, label);
    }
    if (highest < 0) return srg::unassigned;
    return lowest == highest ? highest : mixedLabels;
  }

  // The region of p's labelled neighbour whose value is closest to p's, the
  // earliest in neighbour order on a tie; -1 if no distance is below DBL_MAX.
  template <typename List>
  int nearestRegion(std::uint32_t p, const List& around) const {
    int chosen = srg::unassigned;
    srg::Wide best = DBL_MAX;
    for (int k = 0; k < around.count; ++k) {
      const std::uint32_t n = p + around[k];
      if (labels[n] < 0) continue;
      const srg::Wide d = srg::PixelTraits<T>::distance(values[n], values[p]);
      if (d < best) {
        best = d;
        chosen = labels[n];
      }
    }
    return chosen;
  }

  // Growing is bound by memory latency, so the rows around the next pixel to
  // leave the queue are fetched while the current one is handled. Only
  // addresses are computed; a prefetch never faults.
  void prefetchNeighbourhood(std::uint32_t p) const {
    const auto fetch = [](const void* base, std::uint32_t index, std::ptrdiff_t offset,
                          std::size_t size) {
      const auto address = reinterpret_cast<std::uintptr_t>(base) +
                           static_cast<std::uintptr_t>(index) * size +
                           static_cast<std::uintptr_t>(offset * static_cast<std::ptrdiff_t>(size));
      __builtin_prefetch(reinterpret_cast<const void*>(address));
    };
    for (const std::ptrdiff_t row : {-static_cast<std::ptrdiff_t>(width), std::ptrdiff_t{0},
                                     static_cast<std::ptrdiff_t>(width)}) {
      fetch(labels, p, row - 1, sizeof(int));
      fetch(values, p, row - 1, sizeof(T));
      fetch(values, p, row + 1, sizeof(T));
    }
  }

  const T* values;
  int* labels;
  int width;
  int height;
  srg::Neighbourhood neighbourhood;
  srg::Region<T>* regions;
  srg::PixelQueue queue;
  bool markBoundaries = false;
  bool trustOneLabel = false;
  std::vector<std::uint32_t>* grown = nullptr;
};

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
void SRG<T>::runAlgorithm() {
  const T* values = image.getData();
  Growing<T> growing(values, labels.get(), width, height, regions.get());
  std::size_t member = 0;
  for (int r = 0; r < regionCount; ++r) {
    for (unsigned i = 0; i < regions[r].seedCount; ++i)
      growing.queueNeighbours(seedMembers[member++], regions[r].mean);
  }
  const bool ordinary = !markBoundaries && allOrdinary(values, pixelCount);
  growing.grow(markBoundaries, ordinary, grown);
}

template <typename T>
img::Image<int> SRG<T>::getLabelTesselation() {
  img::Image<int> out(width, height, 0);
  int* label = out.getWritableData();
  for (int i = 0; i < pixelCount; ++i)
    label[i] = labels[i] == srg::queued ? static_cast<int>(srg::unassigned) : labels[i];
  return out;
}

// Every member shows its region's mean; a pixel seeded for several groups
// shows the highest-numbered one, whose member list is written last.
template <typename T>
img::Image<T> SRG<T>::getColorTesselation() {
  img::Image<T> colours(width, height, T{});
  T* out = colours.getWritableData();
  for (const std::uint32_t p : grown)
    out[p] = regions[labels[p]].mean;
  std::size_t member = 0;
  for (int r = 0; r < regionCount; ++r) {
    for (unsigned i = 0; i < regions[r].seedCount; ++i)
      out[seedMembers[member++]] = regions[r].mean;
  }
  return colours;
}

template <typename T>
img::Image<unsigned char> SRG<T>::getContours() {
  img::Image<unsigned char> mask(width, height);
  unsigned char* out = mask.getWritableData();
  for (int i = 0; i < pixelCount; ++i)
    out[i] = labels[i] == srg::boundary;
  return mask;
}

template <typename T>
int SRG<T>::getRegionCount() {
  return regionCount;
}

template <typename T>
const srg::Region<T>& SRG<T>::regionAt(int region, const char* operation) const {
  if (!regions) throw std::out_of_range(std::string(operation) + ": no image processed yet");
  if (region < 0 || region >= regionCount) {
    throw std::out_of_range(std::string(operation) + ": region " + std::to_string(region) +
                            " is not below the region count " + std::to_string(regionCount));
  }
  return regions[region];
}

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
  if (!rpMap) initRPMap();
  return rpMap[region][index];
}

// Each region's members: its seeds, then the pixels that grew into it, in
// joining order.
template <typename T>
void SRG<T>::initRPMap() {
  std::unique_ptr<std::vector<std::pair<int, int>>[]> map(
      new std::vector<std::pair<int, int>>[regionCount]);
  const auto at = [this](std::uint32_t p) {
    const int y = static_cast<int>(p / static_cast<std::uint32_t>(width));
    return std::pair<int, int>(static_cast<int>(p) - y * width, y);
  };
  std::size_t member = 0;
  for (int r = 0; r < regionCount; ++r) {
    map[r].reserve(regions[r].size);
    for (unsigned i = 0; i < regions[r].seedCount; ++i)
      map[r].push_back(at(seedMembers[member++]));
  }
  for (const std::uint32_t p : grown)
    map[labels[p]].push_back(at(p));
  rpMap = std::move(map);
}

template class SRG<float>;
template class SRG<img::RGB<float>>;
template class SRG<img::luv>;
