// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The mask and the growth limit, and the controls' refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/PixelTraits.h"
#include "engine/SRG.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using srgtest::grey;
using srgtest::greyImage;
using srgtest::labelsOf;
using srgtest::membersOf;

template <typename T>
class MaskAndLimitTest : public ::testing::Test {};
TYPED_TEST_SUITE(MaskAndLimitTest, srgtest::PixelTypes, srgtest::PixelTypeNames);

img::Image<unsigned char> maskOf(int width, int height, const std::vector<int>& inside) {
  img::Image<unsigned char> mask(width, height);
  for (std::size_t i = 0; i < inside.size(); ++i)
    mask.getWritableData()[i] = static_cast<unsigned char>(inside[i]);
  return mask;
}

// 0 2 # 1 3     a wall (#) down the middle column: the seed at (0, 1)
// 0 2 # 1 3     reaches the left part only; the wall and the right part end
// 0 2 # 1 3     unassigned, with no colour and no contour, in both modes.
TYPED_TEST(MaskAndLimitTest, MaskWallSplitsTheImage) {
  using T = TypeParam;
  const std::vector<double> values = {0, 2, 4, 1, 3, 0, 2, 4, 1, 3, 0, 2, 4, 1, 3};
  const img::Image<unsigned char> wall =
      maskOf(5, 3, {1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1});
  for (const bool boundaries : {false, true}) {
    SCOPED_TRACE(boundaries ? "boundary mode" : "nearest-value mode");
    SRG<T> srg;
    srg.setMask(wall);
    srg.addSeed(0, 1);
    srg.processImage(greyImage<T>(5, 3, values), boundaries);
    EXPECT_EQ(labelsOf(srg),
              (std::vector<int>{0, 0, -1, -1, -1, 0, 0, -1, -1, -1, 0, 0, -1, -1, -1}));
    EXPECT_EQ(srg.getPixelCount(0), 6);
    const img::Image<T> colours = srg.getColorTesselation();
    EXPECT_TRUE(srgtest::SameBits(colours.getData()[2], T{}));
    const img::Image<unsigned char> contours = srg.getContours();
    for (unsigned i = 0; i < contours.getSize(); ++i)
      EXPECT_EQ(contours.getData()[i], 0) << i;
  }
  // A gap at the bottom of the wall lets the region through, diagonally too.
  SRG<T> srg;
  srg.setMask(maskOf(5, 3, {1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1}));
  srg.addSeed(0, 1);
  srg.processImage(greyImage<T>(5, 3, values), false);
  EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0}));
  // Without the mask every pixel joins again.
  srg.clearMask();
  srg.processImage(greyImage<T>(5, 3, values), false);
  EXPECT_EQ(labelsOf(srg), std::vector<int>(15, 0));
}

// A masked slice splits a volume of three 2 x 1 slices: the seed in slice 0
// never reaches slice 2, with 26 neighbours too.
TYPED_TEST(MaskAndLimitTest, MaskedSliceSplitsAVolume) {
  using T = TypeParam;
  SRG<T> srg;
  srg.setMask(maskOf(2, 3, {1, 1, 0, 0, 1, 1}));
  srg.addSeed(0, 0, 0, 0);
  srg.processVolume(greyImage<T>(2, 3, {1, 2, 3, 4, 5, 6}), 3, false);
  EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, 0, -1, -1, -1, -1}));
}

// S=0 P=4      4 neighbours, limit 4 (in grey; the key of a grey distance of
// X=6 Q=4      4 in every type), seed S. S queues P (key 4, at the limit)
// but not X (key 6). P joins (mean 2) and queues Q (key 2); Q joins (mean
// 8/3) and reaches X again: key 10/3, below the limit, so X is queued and
// joins last (mean 3.5). Below 4 nothing is queued at all.
TYPED_TEST(MaskAndLimitTest, LimitIsMetLaterByAMovingMean) {
  using T = TypeParam;
  const img::Image<T> image = greyImage<T>(2, 2, {0, 4, 6, 4});
  const double limit = static_cast<double>(srg::PixelTraits<T>::distance(grey<T>(4), grey<T>(0)));
  for (const bool boundaries : {false, true}) {
    SCOPED_TRACE(boundaries ? "boundary mode" : "nearest-value mode");
    SRG<T> srg;
    srg.setConnectivity(4);
    srg.setGrowthLimit(limit);
    srg.addSeed(0, 0);
    srg.processImage(image, boundaries);
    EXPECT_EQ(membersOf(srg, 0, 2), (std::vector<int>{0, 1, 3, 2}));
    EXPECT_TRUE(srgtest::SameBits(srg.getRegionMean(0), grey<T>(3.5)));

    srg.setGrowthLimit(std::nextafter(limit, 0.0));
    srg.processImage(image, boundaries);
    EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, -1, -1, -1}));

    srg.clearGrowthLimit();
    srg.processImage(image, boundaries);
    EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, 0, 0, 0}));
  }
}

// writeLabels() shows every state as getLabelTesselation() does: outside the
// mask, never queued under the limit, queued but never joined, boundary.
TYPED_TEST(MaskAndLimitTest, WrittenLabelsShowEveryStateAsTheLabelImage) {
  using T = TypeParam;
  std::mt19937 random(44);
  const int width = 13, height = 11;
  std::vector<double> values(width * height);
  std::vector<int> inside(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = static_cast<double>(random() % 9);
    inside[i] = random() % 6 != 0;
  }
  SRG<T> srg;
  srg.setMask(maskOf(width, height, inside));
  srg.setGrowthLimit(static_cast<double>(srg::PixelTraits<T>::distance(grey<T>(3), grey<T>(0))));
  srg.addSeedGroup();
  srg.addSeedGroup();
  for (int i = 0; i < width * height; i += 17) {
    if (inside[i]) srg.addSeed(static_cast<unsigned>(i % 2), i % width, i / width);
  }
  srg.processImage(greyImage<T>(width, height, values), true);
  std::vector<int> written(values.size(), 99);
  srg.writeLabels(written.data());
  const std::vector<int> labels = labelsOf(srg);
  EXPECT_EQ(written, labels);
  EXPECT_NE(std::count(labels.begin(), labels.end(), -1), 0);
  EXPECT_NE(std::count(labels.begin(), labels.end(), -2), 0);
}

// A key that is not a number is above every limit, +infinity included: in
// boundary mode the NaN pixel joins without a limit and stays unreached with
// one, and so does the pixel behind it.
TEST(GrowthLimit, KeyThatIsNotANumberIsNeverQueued) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  img::Image<float> image(3, 1);
  image.getWritableData()[0] = 0;
  image.getWritableData()[1] = nan;
  image.getWritableData()[2] = 1;
  SRG<float> srg;
  srg.addSeed(0, 0);
  srg.processImage(image, true);
  EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, 0, 0}));
  srg.setGrowthLimit(std::numeric_limits<double>::infinity());
  srg.processImage(image, true);
  EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, -1, -1}));
}

// Every refused control or run: std::invalid_argument with the message
// naming what is wrong, and the last run's result left readable.
TEST(GrowthControls, BadCallsAreRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(SRG<float>&)> call;
    const char* message;
  };
  const img::Image<float> square = greyImage<float>(2, 2, {1, 2, 3, 4});
  const Case cases[] = {
      {"connectivity 5", [](SRG<float>& s) { s.setConnectivity(5); }, "5 is none of"},
      {"connectivity -8", [](SRG<float>& s) { s.setConnectivity(-8); }, "-8 is none of"},
      {"limit NaN", [](SRG<float>& s) { s.setGrowthLimit(std::nan("")); }, "at least 0"},
      {"limit below 0", [](SRG<float>& s) { s.setGrowthLimit(-1e-300); }, "at least 0"},
      {"limit -inf",
       [](SRG<float>& s) { s.setGrowthLimit(-std::numeric_limits<double>::infinity()); },
       "at least 0"},
      {"6 for an image",
       [&](SRG<float>& s) {
         s.setConnectivity(6);
         s.processImage(square, false);
       },
       "connectivity 6 is not one of 4 and 8"},
      {"4 for a volume",
       [&](SRG<float>& s) {
         s.setConnectivity(4);
         s.processVolume(square, 2, false);
       },
       "connectivity 4 is not one of 6, 18 and 26"},
      {"depth 0", [&](SRG<float>& s) { s.processVolume(square, 0, false); }, "depth 0"},
      {"depth 3 of 2 rows", [&](SRG<float>& s) { s.processVolume(square, 3, false); }, "depth 3"},
      {"mask of another size",
       [&](SRG<float>& s) {
         s.setMask(maskOf(2, 1, {1, 1}));
         s.processImage(square, false);
       },
       "the mask is 2 x 1, the image 2 x 2"},
      {"seed on a masked pixel",
       [&](SRG<float>& s) {
         s.setMask(maskOf(2, 2, {1, 1, 1, 0}));
         s.addSeed(1, 1);
         s.processImage(square, false);
       },
       "lies on pixel 3, outside the mask"},
      {"seed on a masked voxel",
       [&](SRG<float>& s) {
         s.setMask(maskOf(2, 2, {1, 1, 0, 1}));
         s.addSeed(0, 0, 0, 1);
         s.processVolume(square, 2, false);
       },
       "(x 0, y 0, z 1, group 0) lies on voxel 2, outside the mask"},
      {"seed beyond the last slice",
       [&](SRG<float>& s) {
         s.addSeed(0, 0, 0, 2);
         s.processVolume(square, 2, false);
       },
       "lies outside the 2 x 1 x 2 volume"},
      {"seed beyond slice 0 of an image",
       [&](SRG<float>& s) {
         s.addSeed(0, 0, 0, 1);
         s.processImage(square, false);
       },
       "(x 0, y 0, z 1, group 0) lies outside the 2 x 2 image"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SRG<float> srg;
    srg.addSeed(0, 0);
    srg.processImage(square, false);
    const srgtest::Outcome<float> before = srgtest::outcomeOf(srg);
    try {
      c.call(srg);
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    srgtest::expectSameOutcome(srgtest::outcomeOf(srg), before);
  }
}

// Limits of 0 and -0.0 are numbers of at least 0: only equal values grow.
TEST(GrowthControls, ZeroLimitsAreAccepted) {
  for (const double zero : {0.0, -0.0}) {
    SRG<float> srg;
    srg.setGrowthLimit(zero);
    srg.addSeed(0, 0);
    srg.processImage(greyImage<float>(3, 1, {5, 5, 6}), false);
    EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, 0, -1}));
  }
}

}  // namespace
