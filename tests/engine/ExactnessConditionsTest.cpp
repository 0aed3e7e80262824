// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The conditions under which the engine's shortcuts keep every result exact,
// each at its edge: integer queue keys (-0.0 beside +0.0), the values counted
// as ordinary (L*u*v* channels up to 1e150; finite floats), one-byte labels
// (up to 128 groups), the single-label skip, and queued pixels that no region
// took. Each test fails when its condition is dropped or moved; the frozen
// digests would only say that something changed.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/PixelTraits.h"
#include "engine/SRG.h"
#include "img/Image.h"
#include "img/RGB.h"
#include "img/luv.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using srgtest::grey;
using srgtest::labelsOf;
using srgtest::membersOf;
using srgtest::SameBits;

// A run on a row of values with one seed group, seeded at `seedAt`.
template <typename T>
struct RowRun {
  RowRun(const std::vector<T>& values, int seedAt, bool markBoundaries) {
    const int width = static_cast<int>(values.size());
    img::Image<T> image(width, 1);
    for (int i = 0; i < width; ++i)
      image.getWritableData()[i] = values[static_cast<std::size_t>(i)];
    engine.addSeedGroup();
    engine.addSeed(0, static_cast<unsigned>(seedAt), 0);
    engine.processImage(image, markBoundaries);
    labels = labelsOf(engine);
    members = membersOf(engine, 0, width);
  }
  SRG<T> engine;
  std::vector<int> labels;
  std::vector<int> members;
};

// A grey distance of -0.0 (from the value -0.0 against the mean +0.0) is the
// key 0: with integer keys it must be made +0.0 first, or its bit pattern
// would sort it after every other key.
TEST(ExactnessConditions, NegativeZeroKeyEqualsPositiveZero) {
  struct Case {
    std::vector<float> values;
    std::vector<int> members;
  };
  const Case cases[] = {
      {{-0.0f, 0.0f, 1.0f}, {1, 0, 2}},
      {{1.0f, 0.0f, -0.0f}, {1, 2, 0}},
      // Keys -0.0 and +0.0 tie: the one pushed first leaves first.
      {{-0.0f, 0.0f, 0.0f}, {1, 0, 2}},
      {{0.0f, 0.0f, -0.0f}, {1, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.values));
    EXPECT_EQ(RowRun<float>(c.values, 1, false).members, c.members);
  }
}

img::luv luvOf(double L, double u, double v) {
  img::luv value;
  value.L = L;
  value.u = u;
  value.v = v;
  return value;
}

// L*u*v* channels up to 1e150 in magnitude keep every distance below DBL_MAX
// (three squared differences of at most 2e150 stay below 1.2e301), so such
// values take the integer keys and the single-label skip. A channel beyond
// the bound must not: (1e155)^2 is above DBL_MAX, and a pixel that far from
// every neighbour joins no region.
TEST(ExactnessConditions, LuvOrdinaryBoundIs1e150) {
  using Traits = srg::PixelTraits<img::luv>;
  const double above = std::nextafter(1e150, INFINITY);
  EXPECT_TRUE(Traits::ordinary(luvOf(1e150, -1e150, 1e150)));
  EXPECT_FALSE(Traits::ordinary(luvOf(above, 0, 0)));
  EXPECT_FALSE(Traits::ordinary(luvOf(0, -above, 0)));
  EXPECT_FALSE(Traits::ordinary(luvOf(0, 0, 1e155)));

  const img::luv low = luvOf(-1e150, -1e150, -1e150), high = luvOf(1e150, 1e150, 1e150);
  EXPECT_EQ(RowRun<img::luv>({low, high, low}, 0, false).labels, (std::vector<int>{0, 0, 0}));
  const img::luv far = luvOf(1e155, 0, 0), zero = luvOf(0, 0, 0);
  const RowRun<img::luv> beyond({zero, far, zero}, 0, false);
  EXPECT_EQ(beyond.labels, (std::vector<int>{0, -1, -1}));
  EXPECT_EQ(beyond.members, (std::vector<int>{0}));
}

void declareGroups(SRG<float>& engine, int groups) {
  for (int g = 0; g < groups; ++g)
    engine.addSeedGroup();
}

// Labels take one byte a pixel while every region index fits in a signed
// byte: regions 0 .. 127, so up to 128 groups. A 129th group's index 128
// would read back as -128.
TEST(ExactnessConditions, OneByteLabelsHoldUpTo128Groups) {
  for (const int groups : {128, 129}) {
    SCOPED_TRACE(std::to_string(groups) + " groups");
    SRG<float> engine;
    declareGroups(engine, groups);
    const unsigned last = static_cast<unsigned>(groups - 1);
    engine.addSeed(last, 0, 0);
    engine.addSeed(0, 3, 0);
    engine.processImage(img::Image<float>(4, 1, 1.0f), false);
    EXPECT_EQ(labelsOf(engine), (std::vector<int>{groups - 1, groups - 1, 0, 0}));
    EXPECT_EQ(membersOf(engine, groups - 1, 4), (std::vector<int>{0, 1}));
    unsigned char bytes[4] = {};
    engine.writeLabelBytes(bytes);
    EXPECT_EQ(bytes[0], last);
    EXPECT_EQ(bytes[1], last);
  }
}

// Two bytes a pixel hold regions 0 .. 32,767, so up to 32,768 groups; a
// 32,769th group's index 32,768 would read back as -32,768.
TEST(ExactnessConditions, TwoByteLabelsHoldUpTo32768Groups) {
  for (const int groups : {32768, 32769}) {
    SCOPED_TRACE(std::to_string(groups) + " groups");
    SRG<float> engine;
    declareGroups(engine, groups);
    engine.addSeed(static_cast<unsigned>(groups - 1), 3, 0);
    engine.addSeed(129, 0, 0);
    img::Image<float> row(4, 1, 1.0f);
    row.getWritableData()[2] = row.getWritableData()[3] = 5.0f;
    engine.processImage(row, false);
    EXPECT_EQ(labelsOf(engine), (std::vector<int>{129, 129, groups - 1, groups - 1}));
    EXPECT_EQ(membersOf(engine, groups - 1, 4), (std::vector<int>{3, 2}));
    EXPECT_EQ(membersOf(engine, 129, 4), (std::vector<int>{0, 1}));
  }
}

// Per pixel type, the value 0 with channel `channel` set to c.
template <typename T>
T withChannel(int channel, double c) {
  T value = grey<T>(0);
  if constexpr (std::is_same_v<T, float>) {
    value = static_cast<float>(c);
  } else if constexpr (std::is_same_v<T, img::RGB<float>>) {
    float* channels[] = {&value.r, &value.g, &value.b};
    *channels[channel] = static_cast<float>(c);
  } else {
    double* channels[] = {&value.L, &value.u, &value.v};
    *channels[channel] = c;
  }
  return value;
}

template <typename T>
constexpr int channelCount = std::is_same_v<T, float> ? 1 : 3;

template <typename T>
class ExactnessConditionsTyped : public ::testing::Test {};
TYPED_TEST_SUITE(ExactnessConditionsTyped, srgtest::PixelTypes, srgtest::PixelTypeNames);

struct Special {
  const char* name;
  double value;
};
const Special specials[] = {
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
    {"+inf", std::numeric_limits<double>::infinity()},
    {"-inf", -std::numeric_limits<double>::infinity()},
};

// Calls check(channel) for every channel of T.
template <typename T, typename Check>
void forEachChannel(Check check) {
  for (int channel = 0; channel < channelCount<T>; ++channel) {
    SCOPED_TRACE("channel " + std::to_string(channel));
    check(channel);
  }
}

// Calls check(value) for the values with NaN, +inf and -inf in `channel`.
template <typename T, typename Check>
void forEachNonFinite(int channel, Check check) {
  for (const Special& s : specials) {
    SCOPED_TRACE(s.name);
    check(withChannel<T>(channel, s.value));
  }
}

// Values that are not finite numbers are not ordinary, in every pixel type:
// they would break the integer keys' order and the single-label skip.
TYPED_TEST(ExactnessConditionsTyped, OrdinaryExcludesInfinitiesAndNaN) {
  using T = TypeParam;
  forEachChannel<T>([](int channel) {
    forEachNonFinite<T>(channel,
                        [](const T& v) { EXPECT_FALSE(srg::PixelTraits<T>::ordinary(v)); });
    EXPECT_TRUE(srg::PixelTraits<T>::ordinary(withChannel<T>(channel, FLT_MAX)));
    EXPECT_TRUE(srg::PixelTraits<T>::ordinary(withChannel<T>(channel, -FLT_MAX)));
  });
}

// In nearest-value mode a pixel whose labelled neighbours all belong to one
// region joins it without measuring them, but only among ordinary values: a
// pixel whose every distance is not a number below DBL_MAX joins nothing.
// Boundary mode never measures, so there it joins.
TYPED_TEST(ExactnessConditionsTyped, SingleLabelSkipOnlyForOrdinaryValues) {
  using T = TypeParam;
  forEachChannel<T>([](int channel) {
    forEachNonFinite<T>(channel, [](const T& v) {
      const std::vector<T> row = {grey<T>(0), v, grey<T>(0)};
      EXPECT_EQ(RowRun<T>(row, 0, false).labels, (std::vector<int>{0, -1, -1}));
      EXPECT_EQ(RowRun<T>(row, 0, true).labels, (std::vector<int>{0, 0, 0}));
    });
    const std::vector<T> finite = {withChannel<T>(channel, -FLT_MAX),
                                   withChannel<T>(channel, FLT_MAX), grey<T>(0)};
    EXPECT_EQ(RowRun<T>(finite, 0, false).labels, (std::vector<int>{0, 0, 0}));
  });
}

// A pixel that was queued but joined no region is kept apart inside the run
// (it may never be queued again), and every result shows it as unassigned.
TYPED_TEST(ExactnessConditionsTyped, QueuedPixelsShowAsUnassigned) {
  using T = TypeParam;
  const std::vector<T> row = {grey<T>(0), withChannel<T>(0, NAN), grey<T>(0)};
  RowRun<T> run(row, 0, false);
  EXPECT_EQ(run.labels, (std::vector<int>{0, -1, -1}));
  unsigned char bytes[3] = {};
  run.engine.writeLabelBytes(bytes);
  EXPECT_EQ(bytes[1], 255);
  EXPECT_EQ(run.engine.getContours().getData()[1], 0);
  EXPECT_TRUE(SameBits(run.engine.getColorTesselation().getData()[1], T{}));
  EXPECT_EQ(run.members, (std::vector<int>{0}));
}

// A running mean meets a sample that is a signalling NaN the way the x87
// unit adds a sample read from memory: a quiet NaN mean wins over it, though
// its significand is the smaller; a sample that comes first is made quiet and
// then, of two quiet NaNs, the larger significand wins. Every build, the
// portable type's included, gives these bits.
TYPED_TEST(ExactnessConditionsTyped, SignallingNaNSampleLosesToAQuietMean) {
  using T = TypeParam;
  using C = typename srgtest::Value<T>::Channel;
  const bool isFloat = std::is_same_v<C, float>;
  const auto channelOf = [](std::uint64_t bits) {
    C c;
    if constexpr (std::is_same_v<C, float>) {
      const auto narrow = static_cast<std::uint32_t>(bits);
      std::memcpy(&c, &narrow, sizeof c);
    } else {
      std::memcpy(&c, &bits, sizeof c);
    }
    return c;
  };
  const C quiet = channelOf(isFloat ? 0x7fc00000u : 0x7ff8000000000000u);
  const C signalling = channelOf(isFloat ? 0xff800001u : 0xfff0000000000001u);
  const C quieted = channelOf(isFloat ? 0xffc00001u : 0xfff8000000000001u);
  const struct {
    C first, second, mean;
  } cases[] = {{quiet, signalling, quiet}, {signalling, quiet, quieted}};
  for (const auto& c : cases) {
    img::Image<T> image(2, 1);
    image.getWritableData()[0] = srgtest::Value<T>::grey(c.first);
    image.getWritableData()[1] = srgtest::Value<T>::grey(c.second);
    SRG<T> engine;
    engine.addSeedGroup();
    engine.addSeed(0, 0, 0);
    engine.addSeed(0, 1, 0);
    engine.processImage(image, false);
    EXPECT_TRUE(SameBits(engine.getRegionMean(0), srgtest::Value<T>::grey(c.mean)));
  }
}

}  // namespace
