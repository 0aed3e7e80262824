// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef TESTS_ENGINE_ENGINETESTSUPPORT_H
#define TESTS_ENGINE_ENGINETESTSUPPORT_H

// Shared fixtures for the engine tests: the three pixel types, values and
// images made from grey numbers, exact (bitwise) comparison of values, and a
// full read-out of an engine's results.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/PixelTraits.h"
#include "engine/SRGAlgorithm.h"
#include "img/Image.h"
#include "img/RGB.h"
#include "img/luv.h"

namespace srgtest {

using PixelTypes = ::testing::Types<float, img::RGB<float>, img::luv>;

struct PixelTypeNames {
  template <typename T>
  static std::string GetName(int) {
    return srg::PixelTraits<T>::name;
  }
};

// Per pixel type: a value with every channel set to one grey number. Grey
// values keep the distance order of the grey case in every type (a
// three-channel distance is three times the squared grey one).
template <typename T>
struct Value {
  using Channel = typename srg::PixelTraits<T>::Channel;
  static T grey(Channel g) {
    if constexpr (std::is_same_v<T, Channel>)
      return g;
    else
      return {g, g, g};
  }
};

// The channel type's nearest value to num / den in every channel.
template <typename T>
T greyRatio(int num, int den) {
  using C = typename Value<T>::Channel;
  return Value<T>::grey(static_cast<C>(num) / static_cast<C>(den));
}

template <typename T>
T grey(double g) {
  return Value<T>::grey(static_cast<typename Value<T>::Channel>(g));
}

inline std::string hex(double d) {
  std::ostringstream out;
  out << std::hexfloat << d;
  return out.str();
}

inline std::string show(double v) {
  return hex(v);
}
inline std::string show(float v) {
  return hex(v);
}
inline std::string show(const img::RGB<float>& v) {
  return "(" + hex(v.r) + ", " + hex(v.g) + ", " + hex(v.b) + ")";
}
inline std::string show(const img::luv& v) {
  return "[" + hex(v.L) + ", " + hex(v.u) + ", " + hex(v.v) + "]";
}

// Values are equal only when every byte is: -0.0 differs from 0.0 and a
// float round trip of a double shows.
template <typename T>
::testing::AssertionResult SameBits(const T& got, const T& want) {
  static_assert(std::is_trivially_copyable_v<T>);
  if (std::memcmp(&got, &want, sizeof(T)) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << show(got) << ", want " << show(want);
}

// A width x height image holding the grey values in row-major order.
template <typename T>
img::Image<T> greyImage(int width, int height, const std::vector<double>& values) {
  img::Image<T> image(width, height);
  EXPECT_EQ(values.size(), image.getSize()) << "fixture size";
  T* data = image.getWritableData();
  for (std::size_t i = 0; i < values.size() && i < image.getSize(); ++i)
    data[i] = grey<T>(values[i]);
  return image;
}

template <typename T>
std::vector<int> labelsOf(SRGAlgorithm<T>& engine) {
  const img::Image<int> labels = engine.getLabelTesselation();
  return std::vector<int>(labels.getData(), labels.getData() + labels.getSize());
}

// Region `region`'s members as row-major indices, in member-list order.
template <typename T>
std::vector<int> membersOf(SRGAlgorithm<T>& engine, int region, int width) {
  std::vector<int> out;
  for (int i = 0, n = engine.getPixelCount(region); i < n; ++i) {
    const std::pair<int, int> xy = engine.getPixel(region, i);
    out.push_back(xy.second * width + xy.first);
  }
  return out;
}

// Everything the result operations report about the last run.
template <typename T>
struct Outcome {
  int width = 0;
  int height = 0;
  std::vector<int> labels;
  std::vector<T> colours;
  std::vector<unsigned char> contours;
  std::vector<std::vector<std::pair<int, int>>> members;
};

// The results of the engine's last run. Without `memberLists` (a run that
// recorded none) each region's members stay default pairs, only their count
// read, and getPixel() must refuse.
template <typename T>
Outcome<T> outcomeOf(SRGAlgorithm<T>& engine, bool memberLists = true) {
  Outcome<T> o;
  const img::Image<int> labels = engine.getLabelTesselation();
  const img::Image<T> colours = engine.getColorTesselation();
  const img::Image<unsigned char> contours = engine.getContours();
  o.width = labels.getWidth();
  o.height = labels.getHeight();
  EXPECT_EQ(colours.getWidth(), o.width);
  EXPECT_EQ(colours.getHeight(), o.height);
  EXPECT_EQ(contours.getWidth(), o.width);
  EXPECT_EQ(contours.getHeight(), o.height);
  o.labels.assign(labels.getData(), labels.getData() + labels.getSize());
  o.colours.assign(colours.getData(), colours.getData() + colours.getSize());
  o.contours.assign(contours.getData(), contours.getData() + contours.getSize());
  for (int r = 0, n = engine.getRegionCount(); r < n; ++r) {
    o.members.emplace_back();
    const int m = engine.getPixelCount(r);
    if (!memberLists) {
      o.members.back().resize(static_cast<std::size_t>(m));
      if (m > 0) {
        EXPECT_THROW(engine.getPixel(r, 0), std::logic_error);
      }
      continue;
    }
    for (int i = 0; i < m; ++i)
      o.members.back().push_back(engine.getPixel(r, i));
  }
  return o;
}

template <typename T>
void expectSameOutcome(const Outcome<T>& got, const Outcome<T>& want) {
  EXPECT_EQ(got.width, want.width);
  EXPECT_EQ(got.height, want.height);
  EXPECT_EQ(got.labels, want.labels);
  EXPECT_EQ(got.contours, want.contours);
  EXPECT_EQ(got.members, want.members);
  ASSERT_EQ(got.colours.size(), want.colours.size());
  for (std::size_t i = 0; i < got.colours.size(); ++i)
    EXPECT_TRUE(SameBits(got.colours[i], want.colours[i])) << "colour " << i;
}

}  // namespace srgtest

#endif
