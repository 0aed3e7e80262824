// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// segmentGrey() and segmentGreyVolume() on 8-bit, 16-bit and float values
// (NaN and infinities among them), with the sizes, the connectivity and the
// growth limit taken whole from the input, markers mostly small and now and
// then any int, and an optional mask. A size the entry must accept is folded
// into a small one and gets buffers of exactly the promised length; any
// other size gets buffers of one element, which a wrong size check would
// read past. Invariants:
//   a call is refused (std::invalid_argument) exactly for a bad size,
//   connectivity, limit or marker, or a marker outside the mask, and a
//   refused call writes no output;
//   labels are -1 (boundary mode only), 0 or a marked group; a marked pixel
//   keeps its group; a pixel outside the mask is 0; with a seed, finite
//   values, no mask and no limit, nearest-value mode labels every pixel;
//   a pixel's mean value is its region's statistics mean, 0 outside regions,
//   and the statistics count every region's pixels and box them;
//   a volume of one slice with 6 neighbours is the image with 4;
//   labels and means are those of the slow reference
//   (tests/reference/GrowthReference.h).

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "bridge/SegmentGrey.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/reference/GrowthReference.h"

namespace {

using Ints = std::vector<int>;

constexpr int untouched = 0x5A5A;

// The size rule, computed here independently of the library.
bool acceptedSize(long long width, long long height, long long depth, bool volume) {
  constexpr long long most = 1LL << 40;
  if (width < 1 || height < 1 || depth < 1) return false;
  const long long area = width * height;
  if (area > most || depth > most / area) return false;
  return !volume || (height * depth <= INT_MAX && area + width + 1 <= INT_MAX);
}

bool acceptedConnectivity(int c, bool volume) {
  return c == 0 || (volume ? c == 6 || c == 18 || c == 26 : c == 4 || c == 8);
}

int fold(int side, int most) {
  return 1 + (side - 1) % most;
}

// Mostly a valid connectivity, sometimes a wrong one or any int.
int takeConnectivity(FuzzInput& in) {
  const int table[] = {0, 4, 8, 6, 18, 26, 5, -4};
  const std::uint8_t pick = in.byte();
  return pick < 0xF0 ? table[pick % 8] : in.raw<std::int32_t>();
}

struct Case {
  int width = 0, height = 0, depth = 0;
  bool volume = false;
  std::size_t count = 0;
  GreyOptions options;
  Ints markers;
  std::vector<unsigned char> mask;
};

struct Output {
  Ints labels;
  std::vector<float> means;
  std::vector<GreyRegionStatistics> statistics;
};

template <typename Value>
Output run(const Case& c, const std::vector<Value>& values, bool& threw) {
  const std::size_t n = std::max<std::size_t>(c.count, 1);
  Output out{Ints(n, untouched), std::vector<float>(n, -7.0f), {}};
  GreyOptions options = c.options;
  options.meanValues = out.means.data();
  options.statistics = &out.statistics;
  threw = false;
  try {
    if (c.volume)
      segmentGreyVolume(values.data(), c.markers.data(), out.labels.data(), c.width, c.height,
                        c.depth, options);
    else
      segmentGrey(values.data(), c.markers.data(), out.labels.data(), c.width, c.height, options);
  } catch (const std::invalid_argument&) {
    threw = true;
  }
  return out;
}

template <typename Value>
std::vector<Value> takeValues(FuzzInput& in, std::size_t count) {
  std::vector<Value> values(std::max<std::size_t>(count, 1));
  for (Value& v : values)
    v = in.raw<Value>();
  return values;
}

bool sameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The labels and means of an accepted call against the reference's run of
// the same groups, seeds, mask, limit and mode over the values as floats:
// group k seeded from the pixels marked k in index order.
template <typename Value>
void compareWithReference(const Case& c, const std::vector<Value>& values, const Output& out,
                          int largest) {
  srgref::Problem<float> p;
  p.width = c.width;
  p.height = c.height;
  p.depth = c.depth;
  p.volume = c.volume;
  p.connectivity = c.options.connectivity != 0 ? c.options.connectivity : c.volume ? 26 : 8;
  p.limit = c.options.growthLimit;
  p.boundaries = c.options.boundaries;
  p.groups = largest + 1;
  if (c.options.mask) p.mask.assign(c.mask.begin(), c.mask.begin() + c.count);
  for (std::size_t i = 0; i < c.count; ++i) {
    p.values.push_back(static_cast<float>(values[i]));
    if (c.markers[i] == 0) continue;
    const int x = static_cast<int>(i % static_cast<std::size_t>(c.width));
    const int row = static_cast<int>(i / static_cast<std::size_t>(c.width));
    p.seeds.push_back({x, row % c.height, row / c.height, c.markers[i]});
  }
  const srgref::Result<float> want = srgref::grow(p);
  for (std::size_t i = 0; i < c.count; ++i) {
    const int label = want.labels[i];
    const int shown = label == -1 ? 0 : label == -2 ? -1 : label;
    fuzzCheck(out.labels[i] == shown, "the labels are the reference's");
    if (label >= 0) {
      fuzzCheck(sameBits(out.means[i], want.means[static_cast<std::size_t>(label)]),
                "the means are the reference's");
    }
  }
}

template <typename Value>
void check(const Case& c, const std::vector<Value>& values, bool sizeOk) {
  bool threw = false;
  const Output out = run(c, values, threw);
  bool marksOk = sizeOk;
  int largest = 0;
  bool finite = true;
  for (std::size_t i = 0; sizeOk && i < c.count; ++i) {
    const int m = c.markers[i];
    marksOk = marksOk && m >= 0 && static_cast<std::size_t>(m) <= c.count &&
              (m == 0 || c.options.mask == nullptr || c.mask[i] != 0);
    largest = std::max(largest, m);
    finite = finite && std::isfinite(static_cast<float>(values[i]));
  }
  const bool limitOk = !c.options.growthLimit || *c.options.growthLimit >= 0;
  const bool accepted =
      sizeOk && acceptedConnectivity(c.options.connectivity, c.volume) && limitOk && marksOk;
  fuzzCheck(threw == !accepted, "refused exactly for a bad size, option or marker");
  if (threw) {
    for (std::size_t i = 0; i < out.labels.size(); ++i) {
      fuzzCheck(out.labels[i] == untouched, "a refused call writes no label");
      fuzzCheck(sameBits(out.means[i], -7.0f), "a refused call writes no mean");
    }
    fuzzCheck(out.statistics.empty(), "a refused call gives no statistics");
    return;
  }
  std::vector<int> counts(static_cast<std::size_t>(largest) + 1);
  const bool tame =
      largest > 0 && finite && !c.options.boundaries && !c.options.mask && !c.options.growthLimit;
  for (std::size_t i = 0; i < c.count; ++i) {
    const int label = out.labels[i];
    fuzzCheck(label >= -1 && label <= largest, "labels are -1, 0 or a marked group");
    fuzzCheck(label != -1 || c.options.boundaries, "-1 only in boundary mode");
    fuzzCheck(c.markers[i] == 0 || label == c.markers[i], "a marked pixel keeps its group");
    fuzzCheck(!c.options.mask || c.mask[i] != 0 || label == 0, "outside the mask is 0");
    fuzzCheck(!tame || label >= 1, "tame nearest-value runs label every pixel");
    if (label >= 1) ++counts[static_cast<std::size_t>(label)];
    if (label <= 0) fuzzCheck(sameBits(out.means[i], 0.0f), "no mean outside regions");
  }
  std::size_t next = 0;
  for (int k = 1; k <= largest; ++k) {
    if (counts[static_cast<std::size_t>(k)] == 0) continue;
    fuzzCheck(next < out.statistics.size(), "statistics for every region");
    const GreyRegionStatistics& s = out.statistics[next++];
    fuzzCheck(s.label == k && s.pixelCount == counts[static_cast<std::size_t>(k)],
              "statistics count each region");
    for (std::size_t i = 0; i < c.count; ++i) {
      if (out.labels[i] != k) continue;
      const int x = static_cast<int>(i % static_cast<std::size_t>(c.width));
      const int row = static_cast<int>(i / static_cast<std::size_t>(c.width));
      const int y = row % c.height, z = row / c.height;
      fuzzCheck(
          s.minX <= x && x <= s.maxX && s.minY <= y && y <= s.maxY && s.minZ <= z && z <= s.maxZ,
          "the box holds every pixel");
      fuzzCheck(sameBits(out.means[i], s.mean), "a pixel shows its region's mean");
    }
  }
  fuzzCheck(next == out.statistics.size(), "no statistics for empty regions");
  compareWithReference(c, values, out, largest);

  if (c.volume && c.depth == 1 && c.options.connectivity == 6) {
    Case flat = c;
    flat.volume = false;
    flat.options.connectivity = 4;
    bool flatThrew = false;
    const Output image = run(flat, values, flatThrew);
    fuzzCheck(!flatThrew && image.labels == out.labels, "one slice with 6 is the image with 4");
    for (std::size_t i = 0; i < c.count; ++i)
      fuzzCheck(sameBits(image.means[i], out.means[i]), "one slice with 6 has the image's means");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  Case c;
  const std::uint8_t kind = in.byte();
  c.volume = kind & 1;
  const int depthOfValues = (kind >> 1) % 3;
  c.options.boundaries = kind & 8;
  const bool masked = kind & 16;
  const bool limited = kind & 32;
  c.width = in.raw<std::int32_t>();
  c.height = in.raw<std::int32_t>();
  c.depth = c.volume ? in.raw<std::int32_t>() : 1;
  c.options.connectivity = takeConnectivity(in);
  if (limited) c.options.growthLimit = in.raw<double>();
  const std::uint8_t groups = in.byte();

  const bool sizeOk = acceptedSize(c.width, c.height, c.depth, c.volume);
  if (sizeOk) {
    const int most = c.volume ? 12 : 48;
    if (static_cast<long long>(c.width) * c.height * c.depth > most * most) {
      c.width = fold(c.width, most);
      c.height = fold(c.height, most);
      if (c.volume) c.depth = fold(c.depth, 8);
    }
    c.count = static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) *
              static_cast<std::size_t>(c.depth);
  }
  c.markers.assign(std::max<std::size_t>(c.count, 1), 0);
  for (int& m : c.markers) {
    const std::uint8_t pick = in.byte();
    m = pick >= 0xFC ? in.raw<std::int32_t>() : pick % 8 == 0 ? 1 + pick / 8 % (groups % 9 + 1) : 0;
  }
  c.mask.assign(c.markers.size(), 1);
  if (masked) {
    for (unsigned char& b : c.mask)
      b = in.byte() % 4 != 0;
    c.options.mask = c.mask.data();
  }
  switch (depthOfValues) {
    case 0:
      check(c, takeValues<unsigned char>(in, c.count), sizeOk);
      break;
    case 1:
      check(c, takeValues<std::uint16_t>(in, c.count), sizeOk);
      break;
    default:
      check(c, takeValues<float>(in, c.count), sizeOk);
      break;
  }
  return 0;
}
