// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// SRG<T> through its public interface only: any number of groups, seeds in
// and out of range (up to where unsigned and int arithmetic wrap), both
// modes, values that are not numbers, infinite or huge, a second run on
// another size, and every result getter, out-of-range indices included.
// Invariants checked after each run:
//   a run is refused (std::invalid_argument) exactly when a seed's group or
//   position is out of range, and a refused run leaves the previous results;
//   labels are -1, -2 (boundary mode only) or a region; contours mark the -2s;
//   region r lists its seeds in the order added, then grown pixels of label r,
//   and the grown pixels of all regions are the labelled non-seed pixels,
//   each once; a seed pixel carries the group of the last seed on it;
//   members of one region share one colour, other pixels the default value;
//   with a seed and tame values nearest-value mode labels every pixel;
//   the second run equals the same run on a fresh engine;
//   labels, member lists and region means are those of the slow reference
//   (tests/reference/GrowthReference.h).

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/SRG.h"
#include "img/Image.h"
#include "img/RGB.h"
#include "img/luv.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/reference/EngineComparison.h"
#include "tests/reference/GrowthReference.h"

namespace {

constexpr int maxSide = 16;

// Mostly small numbers, and from byte 0xF0 on values where arithmetic on
// coordinates or groups would wrap.
constexpr unsigned extremes[16] = {UINT_MAX,  UINT_MAX - 1,   INT_MAX, 1u << 31,   (1u << 31) + 1,
                                   65535,     65536,          46341,   1431655765, 1431655766,
                                   715827883, (1u << 16) + 1, 255,     256,        1023,
                                   1024};

unsigned number(FuzzInput& in, unsigned smallRange) {
  const std::uint8_t b = in.byte();
  return b < 0xF0 ? b % smallRange : extremes[b - 0xF0];
}

// A channel: a byte value, or from 0xF0 on a value at the edges of C.
template <typename C>
C channel(FuzzInput& in) {
  const std::uint8_t b = in.byte();
  if (b < 0xF0) return static_cast<C>(b);
  using L = std::numeric_limits<C>;
  const C root = std::sqrt(L::max());  // differences whose squares reach the top
  const C specials[16] = {L::quiet_NaN(),   -L::quiet_NaN(), L::infinity(), -L::infinity(),
                          L::max(),         L::lowest(),     L::min(),      L::denorm_min(),
                          -L::denorm_min(), C(-0.0),         root,          -root,
                          C(0.5),           C(1e-3),         C(65535),      C(-1)};
  return specials[b - 0xF0];
}

// Values whose distances stay far below DBL_MAX, so that every reached pixel
// finds a region.
template <typename C>
bool tame(C c) {
  return std::isfinite(c) && std::fabs(c) <= C(1e30);
}

template <typename T>
struct PixelType;

template <>
struct PixelType<float> {
  static float read(FuzzInput& in) { return channel<float>(in); }
  static bool tame(float v) { return ::tame(v); }
};

template <>
struct PixelType<img::RGB<float>> {
  static img::RGB<float> read(FuzzInput& in) {
    const float r = channel<float>(in), g = channel<float>(in), b = channel<float>(in);
    return {r, g, b};
  }
  static bool tame(const img::RGB<float>& v) { return ::tame(v.r) && ::tame(v.g) && ::tame(v.b); }
};

template <>
struct PixelType<img::luv> {
  static img::luv read(FuzzInput& in) {
    const double L = channel<double>(in), u = channel<double>(in), v = channel<double>(in);
    return {L, u, v};
  }
  static bool tame(const img::luv& v) { return ::tame(v.L) && ::tame(v.u) && ::tame(v.v); }
};

template <typename T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

struct SeedEntry {
  unsigned group, x, y;
};

// What the engine was told: the group count and the seeds in order.
struct Model {
  int groups = 0;
  std::vector<SeedEntry> seeds;

  bool acceptsRunOn(int width, int height) const {
    for (const SeedEntry& s : seeds) {
      if (s.group >= static_cast<unsigned>(groups) || s.x >= static_cast<unsigned>(width) ||
          s.y >= static_cast<unsigned>(height))
        return false;
    }
    return true;
  }
};

template <typename T>
void declare(SRG<T>& srg, Model& model, FuzzInput& in, int width, int height) {
  for (int g = 0, n = in.byte() == 0xFF ? in.byte() * 4 : in.byte() % 4; g < n; ++g)
    fuzzCheck(srg.addSeedGroup() == model.groups++, "addSeedGroup() counts up from 0");
  for (int s = 0, n = in.byte() % 12; s < n; ++s) {
    const bool toLatest = in.byte() & 1;
    const unsigned group = toLatest ? 0 : number(in, static_cast<unsigned>(model.groups) + 2);
    const unsigned x = number(in, static_cast<unsigned>(width) + 2);
    const unsigned y = number(in, static_cast<unsigned>(height) + 2);
    if (model.groups == 0) model.groups = 1;
    if (toLatest) {
      srg.addSeed(x, y);
      model.seeds.push_back({static_cast<unsigned>(model.groups - 1), x, y});
    } else {
      srg.addSeed(group, x, y);
      model.seeds.push_back({group, x, y});
    }
  }
  fuzzCheck(srg.getSeedGroupCount() == model.groups, "group count");
  fuzzCheck(srg.getSeedCount() == static_cast<int>(model.seeds.size()), "seed count");
}

template <typename T>
img::Image<T> readImage(FuzzInput& in, int width, int height) {
  img::Image<T> image(width, height);
  T* values = image.getWritableData();
  for (unsigned i = 0; i < image.getSize(); ++i)
    values[i] = PixelType<T>::read(in);
  return image;
}

template <typename Call>
bool throwsOutOfRange(Call call) {
  try {
    call();
  } catch (const std::out_of_range&) {
    return true;
  }
  return false;
}

// The getters that take a region or member index, each given one out of range.
template <typename T>
bool indicesOutOfRangeThrow(SRG<T>& srg, int regions) {
  return throwsOutOfRange([&] { srg.getPixelCount(-1); }) &&
         throwsOutOfRange([&] { srg.getPixelCount(regions); }) &&
         throwsOutOfRange([&] { srg.getPixel(-1, 0); }) &&
         throwsOutOfRange([&] { srg.getPixel(regions, 0); }) &&
         throwsOutOfRange([&] { srg.getPixelCount(INT_MIN); }) &&
         throwsOutOfRange([&] { srg.getPixel(INT_MAX, INT_MAX); });
}

// Everything the getters report, for comparing two states.
template <typename T>
struct Snapshot {
  int width, height, regions;
  std::vector<int> labels;
  std::vector<unsigned char> colourBytes, contours;
  std::vector<std::vector<std::pair<int, int>>> members;

  explicit Snapshot(SRG<T>& srg) {
    const img::Image<int> l = srg.getLabelTesselation();
    const img::Image<T> c = srg.getColorTesselation();
    const img::Image<unsigned char> k = srg.getContours();
    width = l.getWidth();
    height = l.getHeight();
    fuzzCheck(c.getWidth() == width && c.getHeight() == height, "colour image size");
    fuzzCheck(k.getWidth() == width && k.getHeight() == height, "contour image size");
    labels.assign(l.getData(), l.getData() + l.getSize());
    const auto* bytes = reinterpret_cast<const unsigned char*>(c.getData());
    colourBytes.assign(bytes, bytes + sizeof(T) * c.getSize());
    contours.assign(k.getData(), k.getData() + k.getSize());
    regions = srg.getRegionCount();
    for (int r = 0; r < regions; ++r) {
      members.emplace_back();
      for (int i = 0, n = srg.getPixelCount(r); i < n; ++i)
        members.back().push_back(srg.getPixel(r, i));
    }
  }

  bool operator==(const Snapshot& o) const {
    return width == o.width && height == o.height && regions == o.regions && labels == o.labels &&
           colourBytes == o.colourBytes && contours == o.contours && members == o.members;
  }
};

template <typename T>
void checkBeforeAnyRun(SRG<T>& srg) {
  const Snapshot<T> s(srg);
  fuzzCheck(s.width == 0 && s.height == 0 && s.regions == 0, "empty before any run");
  fuzzCheck(indicesOutOfRangeThrow(srg, 0) && throwsOutOfRange([&] { srg.getPixel(0, 0); }),
            "member getters throw before any run");
}

template <typename T>
void checkRun(SRG<T>& srg, const Model& model, const img::Image<T>& image, bool boundaries) {
  const int width = image.getWidth(), height = image.getHeight();
  const Snapshot<T> s(srg);
  fuzzCheck(s.width == width && s.height == height, "result size is the image's");
  fuzzCheck(s.regions == model.groups, "one region per group");
  const std::size_t pixels = s.labels.size();

  std::vector<int> seedGroupAt(pixels, -1);
  std::vector<bool> multiSeeded(pixels, false);
  for (const SeedEntry& seed : model.seeds) {
    const std::size_t at = std::size_t{seed.y} * width + seed.x;
    const int group = static_cast<int>(seed.group);
    if (seedGroupAt[at] != -1 && seedGroupAt[at] != group) multiSeeded[at] = true;
    seedGroupAt[at] = group;
  }

  bool allTame = true;
  for (unsigned i = 0; i < image.getSize(); ++i)
    allTame = allTame && PixelType<T>::tame(image.getData()[i]);
  for (std::size_t i = 0; i < pixels; ++i) {
    const int label = s.labels[i];
    fuzzCheck(label == -1 || (label == -2 && boundaries) || (label >= 0 && label < s.regions),
              "labels are -1, -2 in boundary mode, or a region");
    fuzzCheck(s.contours[i] == (label == -2), "contours mark exactly the boundary pixels");
    if (seedGroupAt[i] != -1) fuzzCheck(label == seedGroupAt[i], "a seed pixel has its group");
    if (!boundaries && allTame && !model.seeds.empty())
      fuzzCheck(label >= 0, "nearest-value mode labels every pixel");
  }

  std::vector<int> grownListings(pixels, 0);
  std::vector<const unsigned char*> regionColour(s.regions, nullptr);
  for (int r = 0; r < s.regions; ++r) {
    const std::vector<std::pair<int, int>>& list = s.members[r];
    std::size_t k = 0;
    for (const SeedEntry& seed : model.seeds) {
      if (seed.group != static_cast<unsigned>(r)) continue;
      fuzzCheck(k < list.size(), "a region lists each of its seeds");
      fuzzCheck(list[k] == std::make_pair(static_cast<int>(seed.x), static_cast<int>(seed.y)),
                "a region lists its seeds first, in the order added");
      ++k;
    }
    for (std::size_t m = 0; m < list.size(); ++m) {
      const auto [x, y] = list[m];
      fuzzCheck(x >= 0 && x < width && y >= 0 && y < height, "members lie in the image");
      const std::size_t at = static_cast<std::size_t>(y) * width + x;
      if (m >= k) {
        fuzzCheck(seedGroupAt[at] == -1 && s.labels[at] == r, "grown members carry the label");
        ++grownListings[at];
      }
      if (multiSeeded[at]) continue;
      const unsigned char* colour = &s.colourBytes[at * sizeof(T)];
      if (regionColour[r] == nullptr) regionColour[r] = colour;
      fuzzCheck(std::memcmp(colour, regionColour[r], sizeof(T)) == 0,
                "members of one region share one colour");
    }
    // Throwing is slow; a few regions are enough to try the index checks on.
    const int count = static_cast<int>(list.size());
    if (r < 3 || r == s.regions - 1)
      fuzzCheck(throwsOutOfRange([&] { srg.getPixel(r, -1); }) &&
                    throwsOutOfRange([&] { srg.getPixel(r, count); }) &&
                    throwsOutOfRange([&] { srg.getPixel(r, INT_MIN); }),
                "member index out of range throws");
  }
  for (std::size_t i = 0; i < pixels; ++i) {
    const bool grown = s.labels[i] >= 0 && seedGroupAt[i] == -1;
    fuzzCheck(grownListings[i] == (grown ? 1 : 0), "grown pixels are listed once, in one region");
    if (s.labels[i] < 0 && seedGroupAt[i] == -1) {
      fuzzCheck(sameBits(reinterpret_cast<const T*>(s.colourBytes.data())[i], T{}),
                "pixels of no region have the default colour");
    }
  }
  fuzzCheck(indicesOutOfRangeThrow(srg, s.regions), "region index out of range throws");

  srgref::Problem<T> problem;
  problem.width = width;
  problem.height = height;
  problem.boundaries = boundaries;
  problem.groups = model.groups;
  problem.values.assign(image.getData(), image.getData() + image.getSize());
  for (const SeedEntry& seed : model.seeds) {
    problem.seeds.push_back(
        {static_cast<int>(seed.x), static_cast<int>(seed.y), 0, static_cast<int>(seed.group)});
  }
  fuzzCheck(srgref::difference(srgref::resultOf(srg, problem), srgref::grow(problem)).empty(),
            "labels, members and means are the reference's");
}

// Runs and checks; returns whether the run was accepted.
template <typename T>
bool run(SRG<T>& srg, const Model& model, const img::Image<T>& image, bool boundaries) {
  const bool expected = model.acceptsRunOn(image.getWidth(), image.getHeight());
  try {
    srg.processImage(image, boundaries);
  } catch (const std::invalid_argument&) {
    fuzzCheck(!expected, "only a seed out of range refuses a run");
    return false;
  }
  fuzzCheck(expected, "a seed out of range refuses the run");
  checkRun(srg, model, image, boundaries);
  return true;
}

template <typename T>
void fuzzEngine(FuzzInput& in) {
  SRG<T> srg;
  Model model;
  checkBeforeAnyRun(srg);

  const int width = in.byte() % (maxSide + 1), height = in.byte() % (maxSide + 1);
  declare(srg, model, in, width, height);
  const img::Image<T> first = readImage<T>(in, width, height);
  if (!run(srg, model, first, in.byte() & 1)) checkBeforeAnyRun(srg);

  const int width2 = in.byte() % (maxSide + 1), height2 = in.byte() % (maxSide + 1);
  declare(srg, model, in, width2, height2);
  const img::Image<T> second = readImage<T>(in, width2, height2);
  const bool boundaries = in.byte() & 1;
  const Snapshot<T> before(srg);
  if (!run(srg, model, second, boundaries)) {
    fuzzCheck(Snapshot<T>(srg) == before, "a refused run leaves the previous results");
    return;
  }
  SRG<T> fresh;
  for (int g = 0; g < model.groups; ++g)
    fresh.addSeedGroup();
  for (const SeedEntry& seed : model.seeds)
    fresh.addSeed(seed.group, seed.x, seed.y);
  fresh.processImage(second, boundaries);
  fuzzCheck(Snapshot<T>(fresh) == Snapshot<T>(srg), "a second run equals a fresh engine's run");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  switch (in.byte() % 3) {
    case 0:
      fuzzEngine<float>(in);
      break;
    case 1:
      fuzzEngine<img::RGB<float>>(in);
      break;
    default:
      fuzzEngine<img::luv>(in);
      break;
  }
  return 0;
}
