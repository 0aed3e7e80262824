// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Calls on an engine from inside its own run, through the progress callback:
// every operation is refused with std::logic_error naming it, changes
// nothing, and the run's result is the one a run without the calls gives.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/RunProgress.h"
#include "engine/SRG.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

template <typename T>
class InsideRunTest : public ::testing::Test {};
TYPED_TEST_SUITE(InsideRunTest, srgtest::PixelTypes, srgtest::PixelTypeNames);

constexpr int width = 13, height = 11;

// Steps and ramps, so that regions meet along several fronts.
template <typename T>
img::Image<T> stripes() {
  std::vector<double> values;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      values.push_back((x * 37 + y * 11) % 64 + (x > 6 ? 100 : 0));
  }
  return srgtest::greyImage<T>(width, height, values);
}

template <typename T>
void addSeeds(SRG<T>& srg) {
  for (int g = 0; g < 3; ++g)
    srg.addSeedGroup();
  srg.addSeed(0, 1, 1);
  srg.addSeed(1, 11, 2);
  srg.addSeed(2, 5, 9);
  srg.addSeed(2, 6, 9);
}

// What a run on `image` with these seeds gives without any calls inside it.
template <typename T>
srgtest::Outcome<T> plainOutcome(const img::Image<T>& image) {
  SRG<T> plain;
  addSeeds(plain);
  plain.processImage(image, false);
  return srgtest::outcomeOf(plain);
}

// One operation of the engine, called as the callback would call it.
template <typename T>
struct Operation {
  std::string name;
  std::function<void(SRG<T>&)> call;
};

template <typename T>
std::vector<Operation<T>> everyOperation() {
  static unsigned char labelBytes[width * height];
  const img::Image<T> other = stripes<T>();
  return {
      {"SRG::addSeedGroup()", [](SRG<T>& s) { s.addSeedGroup(); }},
      {"SRG::addSeed()", [](SRG<T>& s) { s.addSeed(0, 3, 3); }},
      {"SRG::addSeed()", [](SRG<T>& s) { s.addSeed(3, 3); }},
      {"SRG::getSeedGroupCount()", [](SRG<T>& s) { s.getSeedGroupCount(); }},
      {"SRG::getSeedCount()", [](SRG<T>& s) { s.getSeedCount(); }},
      {"SRG::getSeedCount()", [](SRG<T>& s) { s.getSeedCount(2); }},
      {"SRG::processImage()", [other](SRG<T>& s) { s.processImage(other, true); }},
      {"SRG::processImage()",
       [other](SRG<T>& s) { s.processImage(other, false, [](double) { return true; }); }},
      {"SRG::getLabelTesselation()", [](SRG<T>& s) { s.getLabelTesselation(); }},
      {"SRG::writeLabelBytes()", [](SRG<T>& s) { s.writeLabelBytes(labelBytes); }},
      {"SRG::getColorTesselation()", [](SRG<T>& s) { s.getColorTesselation(); }},
      {"SRG::getContours()", [](SRG<T>& s) { s.getContours(); }},
      {"SRG::getRegionCount()", [](SRG<T>& s) { s.getRegionCount(); }},
      {"SRG::getPixelCount()", [](SRG<T>& s) { s.getPixelCount(0); }},
      {"SRG::getPixel()", [](SRG<T>& s) { s.getPixel(0, 0); }},
      {"SRG::setMemberLists()", [](SRG<T>& s) { s.setMemberLists(false); }},
      {"SRG::setSeedMarks()", [](SRG<T>& s) { s.setSeedMarks(labelBytes, 1); }},
  };
}

// Runs `srg` on `image` with a callback that makes `call` at report number
// `at` (from 0); returns what the call threw, "" if it returned.
template <typename T>
std::string callInside(SRG<T>& srg, const img::Image<T>& image, int at,
                       const std::function<void(SRG<T>&)>& call) {
  std::string refused;
  int reports = 0;
  srg.processImage(image, false, [&](double) {
    if (reports++ == at) {
      try {
        call(srg);
      } catch (const std::logic_error& e) {
        refused = e.what();
      }
    }
    return true;
  });
  EXPECT_GT(reports, at) << "the run reported fewer times than the case needs";
  return refused;
}

// At the first report, one in the middle and the final 1.0; the engine holds
// a previous run's result whose member map was never built.
TYPED_TEST(InsideRunTest, EveryOperationIsRefusedAndChangesNothing) {
  const img::Image<TypeParam> image = stripes<TypeParam>();
  const srgtest::Outcome<TypeParam> expected = plainOutcome(image);
  const int lastReport = 1 + (width * height - 4) / 2;  // steps of 2 pixels

  for (const Operation<TypeParam>& op : everyOperation<TypeParam>()) {
    for (int at : {0, lastReport / 2, lastReport}) {
      SCOPED_TRACE(op.name + " at report " + std::to_string(at));
      SRG<TypeParam> srg;
      addSeeds(srg);
      srg.processImage(image, true);
      const std::string refused = callInside(srg, image, at, op.call);
      EXPECT_EQ(refused, op.name +
                             ": called from inside the engine's own run (its progress callback); "
                             "call it after processImage() returns");
      EXPECT_EQ(srg.getSeedGroupCount(), 3);
      EXPECT_EQ(srg.getSeedCount(), 4);
      srgtest::expectSameOutcome(srgtest::outcomeOf(srg), expected);
    }
  }
}

// A refusal that the callback lets through fails the run as any exception
// of the callback does: no result, seeds kept, the next run as a fresh one.
TYPED_TEST(InsideRunTest, ARefusalLeftUncaughtFailsTheRun) {
  const img::Image<TypeParam> image = stripes<TypeParam>();
  SRG<TypeParam> srg;
  addSeeds(srg);
  srg.processImage(image, false);
  srg.getPixel(0, 0);  // a member map the failed run must drop
  int reports = 0;
  EXPECT_THROW(srg.processImage(image, false,
                                [&](double) {
                                  if (reports++ == 3) srg.getPixel(0, 0);
                                  return true;
                                }),
               std::logic_error);
  EXPECT_EQ(reports, 4);
  EXPECT_EQ(srg.getRegionCount(), 0);
  EXPECT_EQ(srg.getLabelTesselation().getSize(), 0u);
  EXPECT_THROW(srg.getPixel(0, 0), std::out_of_range);
  EXPECT_EQ(srg.getSeedCount(), 4);
  srg.processImage(image, false);
  srgtest::expectSameOutcome(srgtest::outcomeOf(srg), plainOutcome(image));
}

// The refusal belongs to the running engine: another engine runs and reads
// its results from inside the callback as anywhere else.
TYPED_TEST(InsideRunTest, AnotherEngineWorksInsideTheCallback) {
  const img::Image<TypeParam> image = stripes<TypeParam>();
  const srgtest::Outcome<TypeParam> expected = plainOutcome(image);

  SRG<TypeParam> outer;
  addSeeds(outer);
  int inner = 0;
  outer.processImage(image, false, [&](double) {
    srgtest::expectSameOutcome(plainOutcome(image), expected);
    ++inner;
    return true;
  });
  EXPECT_GT(inner, 2);
  srgtest::expectSameOutcome(srgtest::outcomeOf(outer), expected);
}

}  // namespace
