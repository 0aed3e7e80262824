// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "FailingAllocation.h"
#include "bridge/JavaSrgSegmenter.h"
#include "engine/SRG.h"
#include "img/Array.h"
#include "img/Image.h"
#include "img/RGB.h"
#include "img/luv.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using failing_allocation::failEachAllocation;

// Keeps the compiler from eliding allocations whose result is never used.
const int* volatile sink = nullptr;

// A construction or copy that fails at any of its allocations frees what it
// had (the sanitizer build reports leaks) and leaves the source alone.
TEST(OutOfMemory, FailedArrayConstructionAndCopyThrowCleanly) {
  const long allocations = failEachAllocation(
      [] {
        img::Array<int> a(5);
        sink = a.getData();
      },
      [](long) {});
  EXPECT_GT(allocations, 1);

  img::Array<int> source(2);
  failEachAllocation(
      [&] {
        img::Array<int> copy(source);
        sink = copy.getData();
      },
      [&](long) { EXPECT_EQ(source.getRefCount(), 1); });
}

TEST(OutOfMemory, FailedAssignmentLeavesTheTargetAsItWas) {
  img::Array<int> source(3);
  img::Array<int> target(2);
  target.getWritableData()[1] = 42;
  const int* before = target.getData();
  failEachAllocation([&] { target = source; },
                     [&](long) {
                       EXPECT_EQ(target.getData(), before);
                       EXPECT_EQ(target.getData()[1], 42);
                       EXPECT_EQ(target.getRefCount(), 1);
                       EXPECT_EQ(source.getRefCount(), 1);
                     });
  EXPECT_EQ(target.getData(), source.getData());
}

TEST(OutOfMemory, FailedDetachKeepsSharingTheOldBlock) {
  img::Array<int> a(4);
  a.getWritableData()[0] = 7;
  img::Array<int> b = a;
  failEachAllocation([&] { b.getWritableData()[0] = 8; },
                     [&](long) {
                       EXPECT_EQ(b.getData(), a.getData());
                       EXPECT_EQ(a.getRefCount(), 2);
                       EXPECT_EQ(a.getData()[0], 7);
                     });
  EXPECT_EQ(a.getData()[0], 7);
  EXPECT_EQ(b.getData()[0], 8);
  EXPECT_EQ(a.getRefCount(), 1);
}

// A 23 x 17 image of pseudo-random grey values: large enough for the queue
// and the member lists to grow several times during a run.
template <typename T>
img::Image<T> mottledImage() {
  std::vector<double> values(23 * 17);
  std::mt19937 random(5);
  for (double& v : values)
    v = static_cast<double>(random() % 64);
  return srgtest::greyImage<T>(23, 17, values);
}

template <typename T>
void seedThreeGroups(SRG<T>& srg) {
  for (int g = 0; g < 3; ++g)
    srg.addSeedGroup();
  srg.addSeed(0, 0, 0);
  srg.addSeed(1, 22, 16);
  srg.addSeed(1, 21, 16);
  srg.addSeed(2, 11, 8);
}

template <typename T>
class OutOfMemoryRun : public ::testing::Test {};
TYPED_TEST_SUITE(OutOfMemoryRun, srgtest::PixelTypes, srgtest::PixelTypeNames);

// A run that runs out of memory at any point leaves the engine as before its
// first run (no half-grown result to mistake for a finished one), keeps the
// seeds, and the next run gives the same result as a fresh engine; in both
// modes.
TYPED_TEST(OutOfMemoryRun, FailedRunLeavesNoResultAndTheNextRunWorks) {
  using T = TypeParam;
  const img::Image<T> image = mottledImage<T>();
  for (bool boundaries : {false, true}) {
    SCOPED_TRACE(boundaries ? "boundary mode" : "nearest-value mode");
    SRG<T> fresh;
    seedThreeGroups(fresh);
    fresh.processImage(image, boundaries);

    SRG<T> srg;
    seedThreeGroups(srg);
    srg.processImage(image, boundaries);
    const long allocations =
        failEachAllocation([&] { srg.processImage(image, boundaries); },
                           [&](long k) {
                             SCOPED_TRACE(k);
                             EXPECT_EQ(srg.getRegionCount(), 0);
                             EXPECT_EQ(srg.getLabelTesselation().getSize(), 0u);
                             EXPECT_EQ(srg.getColorTesselation().getSize(), 0u);
                             EXPECT_EQ(srg.getContours().getSize(), 0u);
                             EXPECT_THROW(srg.getPixelCount(0), std::out_of_range);
                             EXPECT_EQ(srg.getSeedCount(), 4);
                           });
    // Failures were injected at all: a run allocates at least its labels and
    // its regions (valgrind, for one, bypasses the replaced operator new).
    EXPECT_GT(allocations, 1);
    srgtest::expectSameOutcome(srgtest::outcomeOf(srg), srgtest::outcomeOf(fresh));
  }
}

// A getter that runs out of memory throws and changes nothing: the result
// reads the same afterwards. getPixel builds its member map on first use, so
// each attempt there starts without one.
TYPED_TEST(OutOfMemoryRun, FailedGetterLeavesTheResultAsItWas) {
  using T = TypeParam;
  const img::Image<T> image = mottledImage<T>();
  SRG<T> fresh;
  seedThreeGroups(fresh);
  fresh.processImage(image, true);
  const srgtest::Outcome<T> expected = srgtest::outcomeOf(fresh);

  SRG<T> srg;
  seedThreeGroups(srg);
  srg.processImage(image, true);
  const std::vector<int> labels = srgtest::labelsOf(srg);
  auto unchanged = [&](long k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(srgtest::labelsOf(srg), labels);
    EXPECT_EQ(srg.getPixelCount(2), static_cast<int>(expected.members[2].size()));
  };
  EXPECT_GT(failEachAllocation([&] { srg.getLabelTesselation(); }, unchanged), 0);
  EXPECT_GT(failEachAllocation([&] { srg.getColorTesselation(); }, unchanged), 0);
  EXPECT_GT(failEachAllocation([&] { srg.getContours(); }, unchanged), 0);
  const long mapAllocations =
      failEachAllocation([&] { EXPECT_EQ(srg.getPixel(2, 1), expected.members[2][1]); }, unchanged);
  EXPECT_GT(mapAllocations, 0);
  srgtest::expectSameOutcome(srgtest::outcomeOf(srg), expected);
}

// segment() fails at each allocation of every mode with the output untouched,
// and once memory suffices writes the labels an unhindered call writes. The
// larger image's blocks are mapped from the system, not taken from operator
// new.
void expectFailedSegmentLeavesTheOutputUntouched(int width, int height) {
  const int pixels = width * height;
  std::vector<unsigned char> image(3 * pixels);
  for (std::size_t i = 0; i < image.size(); ++i)
    image[i] = static_cast<unsigned char>(i * 19 % 251);
  std::vector<unsigned char> mask(pixels, 0);
  mask[0] = 1;
  mask[pixels - 1] = 2;
  mask[pixels / 2] = 2;
  for (int mode : {luvMode, rgbMode, grayMode}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", mode " +
                 std::to_string(mode));
    std::vector<unsigned char> expected(pixels);
    segment(image.data(), mask.data(), expected.data(), width, height, mode);
    std::vector<unsigned char> output(pixels, 0x5a);
    const long allocations = failEachAllocation(
        [&] { segment(image.data(), mask.data(), output.data(), width, height, mode); },
        [&](long k) {
          EXPECT_EQ(output, std::vector<unsigned char>(pixels, 0x5a)) << "allocation " << k;
        });
    EXPECT_GT(allocations, 2);  // the engine image, the labels, the regions
    EXPECT_EQ(output, expected);
  }
}

TEST(OutOfMemory, FailedSegmentLeavesTheOutputUntouched) {
  expectFailedSegmentLeavesTheOutputUntouched(19, 13);
  expectFailedSegmentLeavesTheOutputUntouched(160, 120);
}

}  // namespace
