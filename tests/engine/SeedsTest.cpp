// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "engine/Seed.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/SRG.h"
#include "engine/SRGAlgorithm.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using srgtest::greyImage;
using srgtest::labelsOf;
using srgtest::membersOf;

// Drives the engine's group and seed bookkeeping for each pixel type in the list, mostly without
// running it. The tests declare groups, add seeds with or without an explicit group, and compare
// the counts after each step. Two tests also call processImage, to show that declarations outlive
// a run while results change only with the next one. Each test builds its own engine, so no state
// passes between them.
static_assert(sizeof(Seed) == 12 && std::is_unsigned_v<decltype(Seed::x)> &&
              std::is_unsigned_v<decltype(Seed::y)> && std::is_unsigned_v<decltype(Seed::group)>);

template <typename T>
class SeedsTest : public ::testing::Test {};
TYPED_TEST_SUITE(SeedsTest, srgtest::PixelTypes, srgtest::PixelTypeNames);

TYPED_TEST(SeedsTest, EngineIsNotCopyable) {
  static_assert(!std::is_copy_constructible_v<SRG<TypeParam>>);
  static_assert(!std::is_copy_assignable_v<SRG<TypeParam>>);
  static_assert(std::is_base_of_v<SRGAlgorithm<TypeParam>, SRG<TypeParam>>);
  // Without this, deleting an engine through a unique_ptr to the interface, as the last test does,
  // would be undefined behaviour.
  static_assert(std::has_virtual_destructor_v<SRGAlgorithm<TypeParam>>);
}

TYPED_TEST(SeedsTest, NewObjectHasNoGroupsSeedsOrRegions) {
  SRG<TypeParam> srg;
  EXPECT_EQ(srg.getSeedGroupCount(), 0);
  EXPECT_EQ(srg.getSeedCount(), 0);
  // Asking about a group that was never declared gives 0 rather than an exception.
  EXPECT_EQ(srg.getSeedCount(0), 0);
  EXPECT_EQ(srg.getRegionCount(), 0);
}

TYPED_TEST(SeedsTest, GroupsAreNumberedFromZeroAndTakeLaterSeeds) {
  SRG<TypeParam> srg;
  EXPECT_EQ(srg.addSeedGroup(), 0);
  EXPECT_EQ(srg.addSeedGroup(), 1);
  EXPECT_EQ(srg.addSeedGroup(), 2);
  EXPECT_EQ(srg.getSeedGroupCount(), 3);
  srg.addSeed(1, 1);  // joins the latest group
  // With three arguments the group comes first, so this is position (0, 0) in group 0, while the
  // seed before went to group 2.
  srg.addSeed(0, 0, 0);
  EXPECT_EQ(srg.getSeedCount(), 2);
  EXPECT_EQ(srg.getSeedCount(0), 1);
  EXPECT_EQ(srg.getSeedCount(1), 0);
  EXPECT_EQ(srg.getSeedCount(2), 1);
  EXPECT_EQ(srg.getSeedGroupCount(), 3);
}

TYPED_TEST(SeedsTest, SeedWithoutAGroupDeclaresGroupZero) {
  SRG<TypeParam> srg;
  srg.addSeed(2, 1);
  EXPECT_EQ(srg.getSeedGroupCount(), 1);
  EXPECT_EQ(srg.getSeedCount(), 1);
  EXPECT_EQ(srg.getSeedCount(0), 1);
  // The implicit group took number 0, so the next one is 1 and becomes the target of the following
  // two-argument seed.
  EXPECT_EQ(srg.addSeedGroup(), 1);
  srg.addSeed(0, 0);
  EXPECT_EQ(srg.getSeedCount(0), 1);
  EXPECT_EQ(srg.getSeedCount(1), 1);
}

TYPED_TEST(SeedsTest, ExplicitGroupIsStoredButDeclaresOnlyGroupZero) {
  SRG<TypeParam> srg;
  srg.addSeed(4, 1, 1);
  EXPECT_EQ(srg.getSeedGroupCount(), 1);
  EXPECT_EQ(srg.getSeedCount(), 1);
  EXPECT_EQ(srg.getSeedCount(4), 1);
  EXPECT_EQ(srg.getSeedCount(0), 0);
  // Numbering follows the group count, not the highest group used: after a seed for group 4 the
  // next number is 1, not 5. A run would be refused until group 4 is declared.
  EXPECT_EQ(srg.addSeedGroup(), 1);
}

TYPED_TEST(SeedsTest, RepeatedSeedsCountEachTime) {
  SRG<TypeParam> srg;
  srg.addSeedGroup();
  srg.addSeedGroup();
  srg.addSeed(1, 2, 3);
  srg.addSeed(1, 2, 3);
  srg.addSeed(0, 2, 3);
  EXPECT_EQ(srg.getSeedCount(), 3);
  EXPECT_EQ(srg.getSeedCount(1), 2);
  EXPECT_EQ(srg.getSeedCount(0), 1);
}

// Runs keep the seeds and groups; groups and seeds added after a run count
// from the next run on.
TYPED_TEST(SeedsTest, SeedsSurviveRunsAndLaterOnesJoinTheNextRun) {
  using T = TypeParam;
  const img::Image<T> image = greyImage<T>(3, 2, {1, 1, 1, 9, 9, 9});
  SRG<T> srg;
  srg.addSeed(0, 0);
  srg.processImage(image, false);
  EXPECT_EQ(srg.getSeedGroupCount(), 1);
  EXPECT_EQ(srg.getSeedCount(), 1);
  // The only region takes all six pixels, the 9s included, because without boundary mode every
  // pixel gets a label.
  EXPECT_EQ(labelsOf(srg), std::vector<int>(6, 0));

  EXPECT_EQ(srg.addSeedGroup(), 1);
  srg.addSeed(2, 1);
  // The results still describe the first run, one region of six pixels, although two groups are
  // now declared.
  EXPECT_EQ(srg.getRegionCount(), 1);
  EXPECT_EQ(srg.getPixelCount(0), 6);

  srg.processImage(image, false);
  EXPECT_EQ(srg.getSeedGroupCount(), 2);
  EXPECT_EQ(srg.getSeedCount(), 2);
  ASSERT_EQ(srg.getRegionCount(), 2);
  EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, 0, 0, 1, 1, 1}));
  // The seed leads its region's list: (2, 1) in a row width of 3 is index 1 * 3 + 2 = 5.
  EXPECT_EQ(membersOf(srg, 1, 3).front(), 5);
}

// The whole job through the interface, destroyed through it, in each state an
// engine can be left in.
TYPED_TEST(SeedsTest, UsableAndDestructibleThroughTheInterface) {
  using T = TypeParam;
  // Stage 0 destroys an engine that never ran, stage 1 one that ran, stage 2 one whose members
  // were also read.
  for (int stage = 0; stage < 3; ++stage) {
    std::unique_ptr<SRGAlgorithm<T>> engine = std::make_unique<SRG<T>>();
    engine->addSeedGroup();
    engine->addSeed(0, 0, 0);
    // The image is a temporary gone after this statement, so the getPixel call below has to work
    // without it.
    if (stage >= 1) engine->processImage(greyImage<T>(2, 2, {1, 2, 3, 4}), true);
    if (stage >= 2) {
      EXPECT_EQ(engine->getPixel(0, 0), (std::pair<int, int>{0, 0}));
    }
    EXPECT_EQ(engine->getSeedCount(), 1);
  }
}

}  // namespace
