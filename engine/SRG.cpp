#include "engine/SRG.h"

#include <cfloat>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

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
  processImage(next, boundaries, ProgressCallback());
}

template <typename T>
void SRG<T>::processImage(const img::Image<T>& next, bool boundaries,
                          const ProgressCallback& progress) {
  checkRun(next);
  releaseRun();
  try {
    image = next;
    markBoundaries = boundaries;
    width = next.getWidth();
    height = next.getHeight();
    pixelCount = width * height;
    initPixels();
    runAlgorithm(progress, initRegions());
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
  pixels.build(image);
}

template <typename T>
void SRG<T>::deinitPixels() {
  pixels.clear();
}

// Returns the number of distinct seeded pixels.
template <typename T>
int SRG<T>::initRegions() {
  regionCount = getSeedGroupCount();
  regions.reset(new Region<T>[regionCount]);
  int seeded = 0;
  for (const Seed& seed : seeds) {
    Pixel<T>& p = pixels[static_cast<std::size_t>(seed.y) * width + seed.x];
    seeded += p.label == -1;
    Region<T>& region = regions[seed.group];
    region.label = static_cast<int>(seed.group);
    region.addPixel(&p);
  }
  return seeded;
}

template <typename T>
void SRG<T>::deinitRegions() {
  regions.reset();
}

namespace {

// Queues every never-queued neighbour of p, keyed against `mean`.
template <typename T>
void queueNeighbours(const Pixel<T>& p, const T& mean, PixelQueue<T>& queue) {
  for (int i = 0; i < p.neighbourCount; ++i) {
    Pixel<T>* n = p.neighbours[i];
    if (n->label == -1 && n->distance == -1.0) {
      n->distance = static_cast<double>(PixelTraits<T>::distance(n->value, mean));
      queue.push(n);
    }
  }
}

// The region a taken pixel joins, or -1 for none; -2 in boundary mode when
// its labelled neighbours belong to two different regions.
template <typename T>
int chooseRegion(const Pixel<T>& p, bool markBoundaries) {
  int chosen = -1;
  long double best = DBL_MAX;
  for (int i = 0; i < p.neighbourCount; ++i) {
    const Pixel<T>& n = *p.neighbours[i];
    if (n.label < 0) continue;
    if (markBoundaries) {
      if (chosen == -1) {
        chosen = n.label;
      } else if (n.label != chosen) {
        return -2;
      }
    } else {
      const long double d = PixelTraits<T>::distance(n.value, p.value);
      if (d < best) {
        best = d;
        chosen = n.label;
      }
    }
  }
  return chosen;
}

// Growing is bound by memory latency, so the rows around the next pixel to
// leave the queue are fetched while the current one is handled. Only
// addresses are computed, nothing outside the grid is read, and a prefetch
// never faults.
template <typename T>
void prefetchNeighbourhood(const Pixel<T>* p, int width) {
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t pixel = sizeof(Pixel<T>);
  const std::uintptr_t row = static_cast<std::uintptr_t>(width) * pixel;
  auto fetch = [](std::uintptr_t address) {
    __builtin_prefetch(reinterpret_cast<const void*>(address));
  };
  fetch(at - row - pixel);
  fetch(at - row + pixel);
  fetch(at - pixel);
  fetch(at + pixel);
  fetch(at + row - pixel);
  fetch(at + row + pixel);
}

// Tells a run's progress callback the fraction of pixels decided. Without a
// callback the next report is due at LLONG_MAX pixels taken, never reached,
// so the growing loop pays one compare per pixel.
class ProgressReport {
 public:
  ProgressReport(const ProgressCallback& callback, int pixelCount, int seeded)
      : callback(callback),
        pixelCount(pixelCount),
        seeded(seeded),
        step(pixelCount / 100 + (pixelCount % 100 != 0)),
        nextReport(LLONG_MAX) {
    if (callback) report(static_cast<double>(seeded), step);
  }

  // Reports seeded + taken pixels once `taken` reaches the next step.
  void onTaken(long long taken) {
    if (taken == nextReport) report(static_cast<double>(seeded + taken), taken + step);
  }

  void finish() {
    if (callback) report(pixelCount, LLONG_MAX);
  }

 private:
  void report(double decided, long long next) {
    nextReport = next;
    if (!callback(pixelCount > 0 ? decided / pixelCount : 1.0)) throw RunCancelled();
  }

  const ProgressCallback& callback;
  const double pixelCount;
  const long long seeded;
  const long long step;
  long long nextReport;
};

}  // namespace

template <typename T>
void SRG<T>::runAlgorithm(const ProgressCallback& progress, int seeded) {
  ProgressReport report(progress, pixelCount, seeded);
  long long taken = 0;
  PixelQueue<T> queue;
  for (int r = 0; r < regionCount; ++r) {
    for (const Pixel<T>* member : regions[r].pixels)
      queueNeighbours(*member, regions[r].mean, queue);
  }
  while (!queue.empty()) {
    Pixel<T>* p = queue.pop();
    report.onTaken(++taken);
    if (!queue.empty()) prefetchNeighbourhood(queue.top(), width);
    const int r = chooseRegion(*p, markBoundaries);
    if (r == -2) {
      p->label = -2;
      continue;
    }
    if (r == -1) continue;
    regions[r].addPixel(p);
    queueNeighbours(*p, regions[r].mean, queue);
  }
  report.finish();
}

template <typename T>
img::Image<int> SRG<T>::getLabelTesselation() {
  img::Image<int> labels(width, height, 0);
  int* out = labels.getWritableData();
  for (int i = 0; i < pixelCount; ++i) {
    const Pixel<T>& p = pixels[i];
    out[static_cast<std::size_t>(p.y) * width + p.x] = p.label;
  }
  return labels;
}

template <typename T>
img::Image<T> SRG<T>::getColorTesselation() {
  img::Image<T> colours(width, height, T{});
  T* out = colours.getWritableData();
  for (int r = 0; r < regionCount; ++r) {
    for (const Pixel<T>* m : regions[r].pixels) {
      out[static_cast<std::size_t>(m->y) * width + m->x] = regions[r].mean;
    }
  }
  return colours;
}

template <typename T>
img::Image<unsigned char> SRG<T>::getContours() {
  img::Image<unsigned char> mask(width, height);
  unsigned char* out = mask.getWritableData();
  for (int i = 0; i < pixelCount; ++i)
    out[i] = pixels[i].label == -2;
  return mask;
}

template <typename T>
int SRG<T>::getRegionCount() {
  return regionCount;
}

template <typename T>
const Region<T>& SRG<T>::regionAt(int region, const char* operation) const {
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
  const Region<T>& r = regionAt(region, "SRG::getPixel()");
  if (index < 0 || static_cast<unsigned>(index) >= r.size) {
    throw std::out_of_range("SRG::getPixel(): index " + std::to_string(index) +
                            " is not below the pixel count " + std::to_string(r.size) +
                            " of region " + std::to_string(region));
  }
  if (!rpMap) initRPMap();
  return rpMap[region][index];
}

template <typename T>
void SRG<T>::initRPMap() {
  std::unique_ptr<std::vector<std::pair<int, int>>[]> map(
      new std::vector<std::pair<int, int>>[regionCount]);
  for (int r = 0; r < regionCount; ++r) {
    map[r].reserve(regions[r].size);
    for (const Pixel<T>* m : regions[r].pixels)
      map[r].emplace_back(m->x, m->y);
  }
  rpMap = std::move(map);
}

template class SRG<float>;
template class SRG<img::RGB<float>>;
template class SRG<img::luv>;
