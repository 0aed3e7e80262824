// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SRG.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using srgtest::expectSameOutcome;
using srgtest::grey;
using srgtest::greyImage;
using srgtest::labelsOf;
using srgtest::membersOf;
using srgtest::outcomeOf;
using srgtest::SameBits;

template <typename T>
class ResultsTest : public ::testing::Test {};
TYPED_TEST_SUITE(ResultsTest, srgtest::PixelTypes, srgtest::PixelTypeNames);

// Two groups seeded at (0, 0) and (2, 0), and a 3 x 2 image for them.
template <typename T>
void seedTwoGroups(SRG<T>& srg) {
  srg.addSeedGroup();
  srg.addSeedGroup();
  srg.addSeed(0, 0, 0);
  srg.addSeed(1, 2, 0);
}

template <typename T>
img::Image<T> threeByTwo() {
  return greyImage<T>(3, 2, {10, 12, 50, 11, 40, 52});
}

TYPED_TEST(ResultsTest, BeforeAnyRunEverythingIsEmpty) {
  using T = TypeParam;
  SRG<T> srg;
  seedTwoGroups(srg);
  const img::Image<int> labels = srg.getLabelTesselation();
  const img::Image<T> colours = srg.getColorTesselation();
  const img::Image<unsigned char> contours = srg.getContours();
  EXPECT_EQ(labels.getWidth(), 0);
  EXPECT_EQ(labels.getHeight(), 0);
  EXPECT_EQ(labels.getSize(), 0u);
  EXPECT_EQ(colours.getWidth(), 0);
  EXPECT_EQ(colours.getHeight(), 0);
  EXPECT_EQ(colours.getSize(), 0u);
  EXPECT_EQ(contours.getWidth(), 0);
  EXPECT_EQ(contours.getHeight(), 0);
  EXPECT_EQ(contours.getSize(), 0u);
  EXPECT_EQ(srg.getRegionCount(), 0);
  EXPECT_THROW(srg.getPixelCount(0), std::out_of_range);
  EXPECT_THROW(srg.getPixel(0, 0), std::out_of_range);
}

TYPED_TEST(ResultsTest, IndicesOutsideTheLastRunThrowOutOfRange) {
  using T = TypeParam;
  SRG<T> srg;
  seedTwoGroups(srg);
  srg.addSeedGroup();  // group 2 gets no seed
  srg.processImage(threeByTwo<T>(), true);
  ASSERT_EQ(srg.getRegionCount(), 3);
  ASSERT_EQ(srg.getPixelCount(0), 2);
  EXPECT_EQ(srg.getPixelCount(2), 0);

  const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
  for (int region : {-1, 3, max, min})
    EXPECT_THROW(srg.getPixelCount(region), std::out_of_range) << region;
  const std::pair<int, int> badPixels[] = {{-1, 0}, {3, 0}, {0, -1},  {0, 2},
                                           {2, 0},  {1, 2}, {0, max}, {min, 0}};
  for (const auto& [region, index] : badPixels)
    EXPECT_THROW(srg.getPixel(region, index), std::out_of_range) << region << ", " << index;
  EXPECT_EQ(srg.getPixel(0, 1), (std::pair<int, int>{0, 1}));  // still fine after the throws
}

// Boundary mode on 2 x 3 with seeds on the bottom row: top row unreached
// (-1), middle row boundary (-2).
template <typename T>
img::Image<T> seedBottomRow(SRG<T>& srg) {
  srg.addSeedGroup();
  srg.addSeedGroup();
  srg.addSeed(0, 0, 2);
  srg.addSeed(1, 1, 2);
  return greyImage<T>(2, 3, {1, 2, 3, 4, 5, 6});
}

// Only members show a mean; the mask marks -2.
TYPED_TEST(ResultsTest, MaskAndColoursFollowLabels) {
  using T = TypeParam;
  SRG<T> srg;
  srg.processImage(seedBottomRow(srg), true);
  const img::Image<T> colours = srg.getColorTesselation();
  const img::Image<unsigned char> contours = srg.getContours();
  ASSERT_EQ(colours.getWidth(), 2);
  ASSERT_EQ(colours.getHeight(), 3);
  ASSERT_EQ(contours.getWidth(), 2);
  ASSERT_EQ(contours.getHeight(), 3);
  EXPECT_EQ(labelsOf(srg), (std::vector<int>{-1, -1, -2, -2, 0, 1}));
  EXPECT_EQ(std::vector<unsigned char>(contours.getData(), contours.getData() + 6),
            (std::vector<unsigned char>{0, 0, 1, 1, 0, 0}));
  const T want[] = {T{}, T{}, T{}, T{}, grey<T>(5), grey<T>(6)};
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(SameBits(colours.getData()[i], want[i])) << "pixel " << i;
}

// The same run's labels as bytes; beyond 254 regions they would be ambiguous,
// so the call refuses and leaves the buffer as it was.
TYPED_TEST(ResultsTest, LabelBytesShowTheLabelsAndRefuseTooManyRegions) {
  using T = TypeParam;
  SRG<T> srg;
  const img::Image<T> image = seedBottomRow(srg);
  srg.processImage(image, true);
  std::vector<unsigned char> bytes(6, 7);
  srg.writeLabelBytes(bytes.data());
  EXPECT_EQ(bytes, (std::vector<unsigned char>{255, 255, 254, 254, 0, 1}));

  for (int g = 2; g < SRG<T>::maxByteRegions; ++g)
    srg.addSeedGroup();
  srg.processImage(image, true);
  EXPECT_NO_THROW(srg.writeLabelBytes(bytes.data()));
  srg.addSeedGroup();
  srg.processImage(image, true);
  std::vector<unsigned char> untouched(6, 7);
  EXPECT_THROW(srg.writeLabelBytes(untouched.data()), std::out_of_range);
  EXPECT_EQ(untouched, std::vector<unsigned char>(6, 7));
}

// One pixel seeded for both groups (2 x 2, all pixels seeded, so nothing
// grows): both lists hold it, the colour image shows region 1's mean there,
// the label image the group of the seed added last.
TYPED_TEST(ResultsTest, PixelSeededForTwoGroups) {
  using T = TypeParam;
  struct Case {
    bool group1First;
    int wantLabel;
    std::vector<int> members0;
  };
  const Case cases[] = {{true, 0, {0, 1, 2, 3}}, {false, 1, {1, 2, 3, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group1First ? "group 1 first" : "group 1 last");
    SRG<T> srg;
    srg.addSeedGroup();
    srg.addSeedGroup();
    if (c.group1First) {
      srg.addSeed(1, 0, 0);
      srg.addSeed(0, 0, 0);
    }
    srg.addSeed(0, 1, 0);
    srg.addSeed(0, 0, 1);
    srg.addSeed(0, 1, 1);
    if (!c.group1First) {
      srg.addSeed(0, 0, 0);
      srg.addSeed(1, 0, 0);
    }
    srg.processImage(greyImage<T>(2, 2, {2, 6, 6, 6}), false);
    EXPECT_EQ(labelsOf(srg), (std::vector<int>{c.wantLabel, 0, 0, 0}));
    EXPECT_EQ(membersOf(srg, 0, 2), c.members0);
    EXPECT_EQ(membersOf(srg, 1, 2), (std::vector<int>{0}));
    const img::Image<T> colours = srg.getColorTesselation();
    const T want[] = {grey<T>(2), grey<T>(5), grey<T>(5), grey<T>(5)};
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(SameBits(colours.getData()[i], want[i])) << "pixel " << i;
  }
}

// Result images are the caller's: writing them, or running again, changes
// neither the engine nor images handed out earlier.
TYPED_TEST(ResultsTest, ReturnedImagesAreIndependent) {
  using T = TypeParam;
  SRG<T> srg;
  seedTwoGroups(srg);
  srg.processImage(threeByTwo<T>(), true);
  const srgtest::Outcome<T> before = outcomeOf(srg);

  img::Image<int> labels = srg.getLabelTesselation();
  img::Image<T> colours = srg.getColorTesselation();
  img::Image<unsigned char> contours = srg.getContours();
  EXPECT_EQ(labels.getRefCount(), 1);
  EXPECT_EQ(colours.getRefCount(), 1);
  EXPECT_EQ(contours.getRefCount(), 1);
  for (int i = 0; i < 6; ++i) {
    labels.getWritableData()[i] = 7;
    colours.getWritableData()[i] = grey<T>(-3);
    contours.getWritableData()[i] = 5;
  }
  expectSameOutcome(outcomeOf(srg), before);

  const img::Image<int> kept = srg.getLabelTesselation();
  srg.processImage(greyImage<T>(3, 2, {0, 0, 0, 0, 0, 0}), false);
  EXPECT_EQ(std::vector<int>(kept.getData(), kept.getData() + 6), before.labels);
}

// A second run on another image, also of another size, gives what a new
// object with the same seeds gives; the member table of the first run is not
// reused.
TYPED_TEST(ResultsTest, SecondRunEqualsAFreshObject) {
  using T = TypeParam;
  const img::Image<T> second = greyImage<T>(4, 3, {10, 30, 31, 30, 11, 12, 29, 28, 13, 10, 14, 27});
  for (bool firstMark : {false, true}) {
    for (bool secondMark : {false, true}) {
      SCOPED_TRACE(std::to_string(firstMark) + std::to_string(secondMark));
      SRG<T> reused;
      seedTwoGroups(reused);
      reused.processImage(threeByTwo<T>(), firstMark);
      outcomeOf(reused);  // builds the member table of the first run
      reused.processImage(second, secondMark);

      SRG<T> fresh;
      seedTwoGroups(fresh);
      fresh.processImage(second, secondMark);
      const srgtest::Outcome<T> want = outcomeOf(fresh);
      EXPECT_EQ(want.width, 4);
      EXPECT_EQ(want.height, 3);
      expectSameOutcome(outcomeOf(reused), want);
    }
  }
}

TYPED_TEST(ResultsTest, EmptyImageGivesEmptyResults) {
  using T = TypeParam;
  SRG<T> srg;
  srg.addSeedGroup();
  srg.addSeedGroup();
  srg.processImage(img::Image<T>(0, 0), true);
  const srgtest::Outcome<T> o = outcomeOf(srg);
  EXPECT_EQ(o.width, 0);
  EXPECT_EQ(o.height, 0);
  EXPECT_TRUE(o.labels.empty());
  EXPECT_TRUE(o.colours.empty());
  EXPECT_TRUE(o.contours.empty());
  ASSERT_EQ(srg.getRegionCount(), 2);
  EXPECT_EQ(srg.getPixelCount(0), 0);
  EXPECT_EQ(srg.getPixelCount(1), 0);
  EXPECT_THROW(srg.getPixel(0, 0), std::out_of_range);
}

// A seed with no region or no pixel in the next run is refused before
// anything changes: the last results stay readable, also the member table
// not yet built, and a later image that fits runs normally.
TYPED_TEST(ResultsTest, InvalidSeedsThrowAndKeepTheLastResults) {
  using T = TypeParam;
  struct Case {
    const char* what;
    unsigned group, x, y;
    int width, height;  // of the refused image
  };
  const unsigned huge = std::numeric_limits<unsigned>::max();
  const Case cases[] = {
      {"group not declared", 2, 0, 0, 3, 2},
      {"huge group", huge, 0, 0, 3, 2},
      {"x = width", 0, 3, 0, 3, 2},
      {"y = height", 0, 0, 2, 3, 2},
      {"huge x", 0, huge, 0, 3, 2},
      {"huge y", 0, 0, huge, 3, 2},
      {"image narrower than the seeds", 0, 0, 0, 2, 2},
      {"empty image", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SRG<T> reference;
    seedTwoGroups(reference);
    reference.processImage(threeByTwo<T>(), true);
    const srgtest::Outcome<T> want = outcomeOf(reference);

    SRG<T> srg;
    seedTwoGroups(srg);
    srg.processImage(threeByTwo<T>(), true);
    srg.addSeed(c.group, c.x, c.y);
    const img::Image<T> refused(c.width, c.height);
    EXPECT_THROW(srg.processImage(refused, false), std::invalid_argument);
    expectSameOutcome(outcomeOf(srg), want);
    EXPECT_EQ(srg.getRegionCount(), 2);
    EXPECT_THROW(srg.processImage(refused, false), std::invalid_argument);
    expectSameOutcome(outcomeOf(srg), want);
  }

  SRG<T> fresh;
  fresh.addSeed(0, 5, 0);
  EXPECT_THROW(fresh.processImage(threeByTwo<T>(), false), std::invalid_argument);
  EXPECT_EQ(fresh.getRegionCount(), 0);
  EXPECT_EQ(fresh.getLabelTesselation().getSize(), 0u);
  EXPECT_THROW(fresh.getPixel(0, 0), std::out_of_range);
  fresh.processImage(greyImage<T>(6, 2, std::vector<double>(12, 1)), false);
  EXPECT_EQ(labelsOf(fresh), std::vector<int>(12, 0));
  EXPECT_EQ(fresh.getPixel(0, 0), (std::pair<int, int>{5, 0}));
}

}  // namespace
