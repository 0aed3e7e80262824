// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The engine against the slow reference (GrowthReference.h) on many small,
// tie-heavy cases: few distinct values, so that most keys are equal and the
// heap's steps and the neighbour orders decide; every connectivity, with and
// without a mask and a growth limit (often one a key meets exactly), both
// modes, repeated seeds and seedless groups, and now and then values that
// are not ordinary numbers. Labels, member lists and region means must agree
// bit for bit, for every pixel type and for 8-bit, 16-bit and float grey
// samples read in place.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "img/RGB.h"
#include "img/luv.h"
#include "support/FloatBits.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/reference/EngineComparison.h"
#include "tests/reference/GrowthReference.h"

namespace {

using srgref::Problem;

class Cases {
 public:
  explicit Cases(std::uint64_t seed) : random(seed) {}

  int below(int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }

  // The shape, controls and seeds of a case; values are filled by the
  // caller.
  template <typename T>
  Problem<T> shape() {
    Problem<T> p;
    p.volume = chance(50);
    static const int imageConnectivities[] = {4, 8};
    static const int volumeConnectivities[] = {6, 18, 26};
    p.connectivity = p.volume ? volumeConnectivities[below(3)] : imageConnectivities[below(2)];
    p.width = 1 + below(p.volume ? 5 : 8);
    p.height = 1 + below(p.volume ? 5 : 8);
    p.depth = p.volume ? 1 + below(4) : 1;
    p.boundaries = chance(50);
    const int count = p.width * p.height * p.depth;
    if (chance(35)) {
      p.mask.resize(static_cast<std::size_t>(count));
      for (unsigned char& m : p.mask)
        m = chance(25) ? 0 : static_cast<unsigned char>(1 + below(255));
    }
    if (chance(35)) {
      static const double limits[] = {0, 0.5, 1, 2, 3, 4, 9, 1e300, INFINITY};
      p.limit = limits[below(9)];
    }
    p.groups = 1 + below(5);
    for (int i = 0, n = below(7); i < n; ++i) {
      srgref::Seed s{below(p.width), below(p.height), below(p.depth), below(p.groups)};
      if (!p.seeds.empty() && chance(25)) {
        s = p.seeds[static_cast<std::size_t>(below(static_cast<int>(p.seeds.size())))];
        if (chance(50)) s.group = below(p.groups);
      }
      if (!p.mask.empty())
        p.mask[static_cast<std::size_t>((s.z * p.height + s.y) * p.width + s.x)] = 1;
      p.seeds.push_back(s);
    }
    return p;
  }

  // A channel: mostly one of a few levels, now and then a value that is not
  // an ordinary number, or one at the edge of the ordinary ones.
  template <typename C>
  C channel(int levels, bool special) {
    if (special && chance(15)) {
      const C edges[] = {std::numeric_limits<C>::quiet_NaN(),
                         signallingNaN<C>(),
                         std::numeric_limits<C>::infinity(),
                         -std::numeric_limits<C>::infinity(),
                         std::numeric_limits<C>::max(),
                         static_cast<C>(std::is_same_v<C, float> ? -1e30 : 1e150),
                         static_cast<C>(std::is_same_v<C, float> ? 1e-40 : -1e150),
                         static_cast<C>(std::is_same_v<C, float> ? 3e38 : 1e154)};
      return edges[below(8)];
    }
    static const double palette[] = {0, 1, 2, 4, 7, 0.1, 1.0 / 3};
    return static_cast<C>(palette[below(levels)]);
  }

  template <typename T>
  T value(int levels, bool special) {
    if constexpr (std::is_same_v<T, float>) {
      return channel<float>(levels, special);
    } else if constexpr (std::is_same_v<T, img::RGB<float>>) {
      const float r = channel<float>(levels, special), g = channel<float>(levels, special);
      return {r, g, channel<float>(levels, special)};
    } else {
      img::luv v;
      v.L = channel<double>(levels, special);
      v.u = channel<double>(levels, special);
      v.v = channel<double>(levels, special);
      return v;
    }
  }

  // Plateaus of few values: runs of one value along the index, or single
  // pixels.
  template <typename T>
  void fill(Problem<T>& p) {
    const int levels = 1 + below(chance(50) ? 2 : 7);
    const bool special = chance(10);
    const int run = 1 + below(3);
    T v = value<T>(levels, special);
    for (int i = 0, n = p.width * p.height * p.depth; i < n; ++i) {
      if (i % run == 0) v = value<T>(levels, special);
      p.values.push_back(v);
    }
  }

 private:
  template <typename C>
  static C signallingNaN() {
    if constexpr (std::is_same_v<C, float>) {
      return support::floatOf(0xff800001u);
    } else {
      return support::fromBits(0x7ff0000000000003u);
    }
  }

  std::mt19937_64 random;
};

template <typename T>
std::string describe(const Problem<T>& p) {
  std::ostringstream out;
  out << p.width << " x " << p.height << " x " << p.depth << (p.volume ? " volume" : " image")
      << ", " << p.connectivity << " neighbours, " << (p.boundaries ? "boundary" : "nearest")
      << " mode, " << p.groups << " groups, seeds (x, y, z, group)";
  for (const srgref::Seed& s : p.seeds)
    out << " (" << s.x << ", " << s.y << ", " << s.z << ", " << s.group << ")";
  if (p.limit) out << ", limit " << *p.limit;
  if (!p.mask.empty()) {
    out << ", mask";
    for (const unsigned char m : p.mask)
      out << ' ' << (m != 0);
  }
  return out.str();
}

constexpr int caseCount = 10000;

template <typename T>
class ReferenceComparison : public ::testing::Test {};
TYPED_TEST_SUITE(ReferenceComparison, srgtest::PixelTypes, srgtest::PixelTypeNames);

TYPED_TEST(ReferenceComparison, EngineGivesTheReferenceResults) {
  using T = TypeParam;
  Cases cases(20270103 + sizeof(T));
  int failures = 0;
  for (int i = 0; i < caseCount && failures < 5; ++i) {
    Problem<T> p = cases.shape<T>();
    cases.fill(p);
    const std::string d = srgref::difference(srgref::engineResult(p), srgref::grow(p));
    if (!d.empty()) {
      ++failures;
      ADD_FAILURE() << "case " << i << ": " << describe(p) << ": " << d;
    }
  }
}

// Grey samples of each depth, in place: values of the sample type, many
// equal, as floats for the reference.
template <typename Sample>
void expectSamplesGiveTheReferenceResults(std::uint64_t seed) {
  Cases cases(seed);
  int failures = 0;
  for (int i = 0; i < caseCount && failures < 5; ++i) {
    Problem<float> p = cases.shape<float>();
    std::vector<Sample> samples;
    const int levels = 1 + cases.below(3);
    for (int k = 0, n = p.width * p.height * p.depth; k < n; ++k) {
      Sample s;
      if constexpr (std::is_same_v<Sample, float>) {
        s = cases.value<float>(levels, true);
      } else {
        static const int extremes[] = {0, 1, 2, 255, 65535};
        s = static_cast<Sample>(cases.chance(10) ? extremes[cases.below(5)] : cases.below(levels));
      }
      samples.push_back(s);
      p.values.push_back(static_cast<float>(s));
    }
    const std::string d = srgref::difference(srgref::engineResult(p, samples), srgref::grow(p));
    if (!d.empty()) {
      ++failures;
      ADD_FAILURE() << "case " << i << ": " << describe(p) << ": " << d;
    }
  }
}

TEST(ReferenceComparisonOfSamples, EightSixteenBitAndFloatSamplesGiveTheReferenceResults) {
  expectSamplesGiveTheReferenceResults<unsigned char>(81);
  expectSamplesGiveTheReferenceResults<std::uint16_t>(82);
  expectSamplesGiveTheReferenceResults<float>(83);
}

}  // namespace
