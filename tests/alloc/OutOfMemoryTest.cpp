#include <gtest/gtest.h>

#include <new>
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

template <typename T>
class OutOfMemoryRun : public ::testing::Test {};
TYPED_TEST_SUITE(OutOfMemoryRun, srgtest::PixelTypes, srgtest::PixelTypeNames);

// A run that runs out of memory at any point leaves the engine as before its
// first run (no half-grown result to mistake for a finished one), keeps the
// seeds, and the next run gives the same result as a fresh engine.
TYPED_TEST(OutOfMemoryRun, FailedRunLeavesNoResultAndTheNextRunWorks) {
  using T = TypeParam;
  const img::Image<T> image =
      srgtest::greyImage<T>(5, 4, {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4});
  auto seed = [](SRG<T>& srg) {
    srg.addSeedGroup();
    srg.addSeedGroup();
    srg.addSeed(0, 0, 0);
    srg.addSeed(1, 4, 3);
    srg.addSeed(1, 3, 3);
  };
  SRG<T> fresh;
  seed(fresh);
  fresh.processImage(image, false);

  SRG<T> srg;
  seed(srg);
  srg.processImage(image, false);
  const long allocations =
      failEachAllocation([&] { srg.processImage(image, false); },
                         [&](long k) {
                           SCOPED_TRACE(k);
                           EXPECT_EQ(srg.getRegionCount(), 0);
                           EXPECT_EQ(srg.getLabelTesselation().getSize(), 0u);
                           EXPECT_EQ(srg.getColorTesselation().getSize(), 0u);
                           EXPECT_EQ(srg.getContours().getSize(), 0u);
                           EXPECT_THROW(srg.getPixelCount(0), std::out_of_range);
                           EXPECT_EQ(srg.getSeedCount(), 3);
                         });
  EXPECT_GT(allocations, 5);
  srgtest::expectSameOutcome(srgtest::outcomeOf(srg), srgtest::outcomeOf(fresh));
}

TEST(OutOfMemory, FailedSegmentLeavesTheOutputUntouched) {
  const int width = 4, height = 3;
  std::vector<unsigned char> image(3 * width * height);
  for (std::size_t i = 0; i < image.size(); ++i)
    image[i] = static_cast<unsigned char>(i * 19);
  std::vector<unsigned char> mask(width * height, 0);
  mask[0] = 1;
  mask[11] = 2;
  for (int mode : {0, 1, 2}) {
    std::vector<unsigned char> output(width * height, 0x5a);
    failEachAllocation(
        [&] { segment(image.data(), mask.data(), output.data(), width, height, mode); },
        [&](long k) {
          EXPECT_EQ(output, std::vector<unsigned char>(width * height, 0x5a))
              << "mode " << mode << ", allocation " << k;
        });
    for (unsigned char label : output)
      EXPECT_TRUE(label == 1 || label == 2) << "mode " << mode;
  }
}

}  // namespace
