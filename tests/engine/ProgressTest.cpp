// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The progress callback of SRG::processImage(): what it is told, that it
// changes no result, and what cancelling or throwing leaves.

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/RunProgress.h"
#include "engine/SRG.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

template <typename T>
class ProgressTest : public ::testing::Test {};
TYPED_TEST_SUITE(ProgressTest, srgtest::PixelTypes, srgtest::PixelTypeNames);

template <typename T>
img::Image<T> randomImage(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> value(0, 255);
  std::vector<double> values(static_cast<std::size_t>(width) * height);
  for (double& v : values)
    v = value(random);
  return srgtest::greyImage<T>(width, height, values);
}

// Three groups; (4, 4) is seeded twice for group 0 and once more for group 1,
// so the run has 4 distinct seeded pixels from 6 seeds.
template <typename T>
void addSeeds(SRG<T>& srg) {
  for (int g = 0; g < 3; ++g)
    srg.addSeedGroup();
  srg.addSeed(0, 4, 4);
  srg.addSeed(0, 4, 4);
  srg.addSeed(1, 4, 4);
  srg.addSeed(1, 20, 2);
  srg.addSeed(2, 0, 16);
  srg.addSeed(2, 22, 16);
}

// Every fraction a run reports.
struct Recorder {
  std::vector<double> fractions;
  ProgressCallback callback() {
    return [this](double f) {
      fractions.push_back(f);
      return true;
    };
  }
};

TYPED_TEST(ProgressTest, ReportsSeedsThenEveryHundredthThenOne) {
  const int width = 23, height = 17, pixelCount = width * height;  // 391: steps of 4
  const int seeded = 4;
  SRG<TypeParam> srg;
  addSeeds(srg);
  Recorder recorder;
  srg.processImage(randomImage<TypeParam>(width, height, 3), false, recorder.callback());

  std::vector<double> expected;
  for (int taken = 0; taken <= pixelCount - seeded; taken += 4)
    expected.push_back(static_cast<double>(seeded + taken) / pixelCount);
  expected.push_back(1.0);
  EXPECT_EQ(recorder.fractions, expected);
}

// Boundary mode on 2 x 3 with both bottom pixels seeded: the middle row
// becomes boundary, the top row is never taken, and the end still says 1.0.
TYPED_TEST(ProgressTest, EndsWithOneWhenPixelsStayUnreached) {
  SRG<TypeParam> srg;
  srg.addSeedGroup();
  srg.addSeedGroup();
  srg.addSeed(0, 0, 2);
  srg.addSeed(1, 1, 2);
  Recorder recorder;
  srg.processImage(srgtest::greyImage<TypeParam>(2, 3, {1, 2, 3, 4, 5, 6}), true,
                   recorder.callback());
  EXPECT_EQ(recorder.fractions, (std::vector<double>{2.0 / 6, 3.0 / 6, 4.0 / 6, 1.0}));
  EXPECT_EQ(srgtest::labelsOf(srg), (std::vector<int>{-1, -1, -2, -2, 0, 1}));
}

TYPED_TEST(ProgressTest, CallbackChangesNoResult) {
  for (bool boundaries : {false, true}) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
      const img::Image<TypeParam> image = randomImage<TypeParam>(23, 17, seed);
      SRG<TypeParam> plain, watched;
      addSeeds(plain);
      addSeeds(watched);
      plain.processImage(image, boundaries);
      Recorder recorder;
      watched.processImage(image, boundaries, recorder.callback());
      SCOPED_TRACE("boundaries " + std::to_string(boundaries) + ", seed " + std::to_string(seed));
      srgtest::expectSameOutcome(srgtest::outcomeOf(watched), srgtest::outcomeOf(plain));
    }
  }
}

// Stopping at the first report, in the middle and at the final 1.0: each
// leaves no result, keeps the seeds, and the next run equals a fresh one.
TYPED_TEST(ProgressTest, CancellingOrThrowingLeavesAFailedRun) {
  const img::Image<TypeParam> image = randomImage<TypeParam>(23, 17, 5);
  SRG<TypeParam> fresh;
  addSeeds(fresh);
  fresh.processImage(image, false);
  const srgtest::Outcome<TypeParam> expected = srgtest::outcomeOf(fresh);
  const int lastCall = 1 + (391 - 4) / 4;  // the final 1.0

  for (bool throwing : {false, true}) {
    for (int stopAt : {0, lastCall / 2, lastCall}) {
      SCOPED_TRACE("throwing " + std::to_string(throwing) + ", stop at " + std::to_string(stopAt));
      SRG<TypeParam> srg;
      addSeeds(srg);
      srg.processImage(image, false);  // a result the failed run must drop
      int calls = 0;
      const ProgressCallback stop = [&](double) {
        if (calls++ < stopAt) return true;
        if (throwing) throw std::logic_error("listener failed");
        return false;
      };
      if (throwing) {
        EXPECT_THROW(srg.processImage(image, false, stop), std::logic_error);
      } else {
        try {
          srg.processImage(image, false, stop);
          ADD_FAILURE() << "no RunCancelled";
        } catch (const RunCancelled& e) {
          EXPECT_STREQ(e.what(), "SRG::processImage(): cancelled");
        }
      }
      EXPECT_EQ(calls, stopAt + 1);
      EXPECT_EQ(srg.getRegionCount(), 0);
      EXPECT_EQ(srg.getLabelTesselation().getSize(), 0u);
      EXPECT_THROW(srg.getPixelCount(0), std::out_of_range);
      EXPECT_EQ(srg.getSeedCount(), 6);
      srg.processImage(image, false);
      srgtest::expectSameOutcome(srgtest::outcomeOf(srg), expected);
    }
  }
}

}  // namespace
