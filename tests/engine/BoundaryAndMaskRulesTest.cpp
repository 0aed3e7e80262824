// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The smallest cases of two rules on every grid the engine grows over:
// boundary mode makes a pixel between two regions a boundary with 4, 6, 18
// and 26 neighbours as with 8, and a pixel outside the mask is never queued,
// so it changes no tie among the pixels that are.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SRG.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using srgtest::greyImage;
using srgtest::labelsOf;

template <typename T>
class BoundaryAndMaskRulesTest : public ::testing::Test {};
TYPED_TEST_SUITE(BoundaryAndMaskRulesTest, srgtest::PixelTypes, srgtest::PixelTypeNames);

// Three equal values seeded 0 . 1: the middle pixel touches both regions.
// As a 3 x 1 image with 4 or 8 neighbours and as a 1 x 1 x 3 volume with 6,
// 18 or 26 it becomes a boundary in boundary mode and joins region 0, the
// earlier neighbour, in nearest-value mode.
TYPED_TEST(BoundaryAndMaskRulesTest, MiddlePixelBetweenTwoRegionsIsABoundaryOnEveryGrid) {
  using T = TypeParam;
  struct Grid {
    int connectivity;
    bool volume;
  };
  for (const Grid grid :
       {Grid{4, false}, Grid{8, false}, Grid{6, true}, Grid{18, true}, Grid{26, true}}) {
    for (const bool boundaries : {true, false}) {
      SCOPED_TRACE(std::to_string(grid.connectivity) + (boundaries ? " boundary" : " nearest"));
      SRG<T> srg;
      srg.addSeedGroup();
      srg.addSeedGroup();
      srg.setConnectivity(grid.connectivity);
      if (grid.volume) {
        srg.addSeed(0, 0, 0, 0);
        srg.addSeed(1, 0, 0, 2);
        srg.processVolume(greyImage<T>(1, 3, {5, 5, 5}), 3, boundaries);
      } else {
        srg.addSeed(0, 0, 0);
        srg.addSeed(1, 2, 0);
        srg.processImage(greyImage<T>(3, 1, {5, 5, 5}), boundaries);
      }
      EXPECT_EQ(labelsOf(srg), (std::vector<int>{0, boundaries ? -2 : 0, 1}));
      EXPECT_EQ(srg.getContours().getData()[1], boundaries ? 1 : 0);
      EXPECT_EQ(srg.getPixelCount(0), boundaries ? 1 : 2);
    }
  }
}

// 5 x 2 of equal values, column 2 outside the mask, seeds of groups 1, 2 and
// 3 at (1, 0), (3, 1) and (4, 1), 4 neighbours, nearest-value mode:
//   1 1 # 2 2
//   1 1 # 2 3
// The queue holds 0 and 6 (group 1), 3 (group 2) and 4 (group 3); (3, 0)
// leaves before (4, 0), which then ties between its west neighbour (group 2)
// and its south one (group 3) and takes the west. Had the masked pixels 2
// and 7 entered the queue, the heap's steps would take (4, 0) first: it
// would join group 3 and (3, 0) after it, giving 3 3 on the top right.
TYPED_TEST(BoundaryAndMaskRulesTest, MaskedPixelsAreNeverQueued) {
  using T = TypeParam;
  img::Image<unsigned char> mask(5, 2, static_cast<unsigned char>(1));
  mask.getWritableData()[2] = mask.getWritableData()[7] = 0;
  for (const bool volume : {false, true}) {
    SCOPED_TRACE(volume ? "one slice with 6 neighbours" : "image with 4 neighbours");
    SRG<T> srg;
    for (int g = 0; g < 4; ++g)
      srg.addSeedGroup();
    srg.setMask(mask);
    srg.setConnectivity(volume ? 6 : 4);
    srg.addSeed(1, 1, 0);
    srg.addSeed(2, 3, 1);
    srg.addSeed(3, 4, 1);
    const img::Image<T> image = greyImage<T>(5, 2, std::vector<double>(10, 7));
    if (volume)
      srg.processVolume(image, 1, false);
    else
      srg.processImage(image, false);
    EXPECT_EQ(labelsOf(srg), (std::vector<int>{1, 1, -1, 2, 2, 1, 1, -1, 2, 3}));
    EXPECT_EQ(srgtest::membersOf(srg, 2, 5), (std::vector<int>{8, 3, 4}));
  }
}

// A seed on a pixel outside the mask is refused before the run changes
// anything, for every pixel type and for a volume's voxel beyond slice 0;
// any byte other than 0 is inside.
TYPED_TEST(BoundaryAndMaskRulesTest, SeedOnAMaskedPixelIsRefused) {
  using T = TypeParam;
  SRG<T> srg;
  srg.addSeedGroup();
  srg.addSeed(0, 0, 0);
  srg.addSeed(0, 1, 0, 1);  // voxel 4 of 3 x 1 x 2
  img::Image<unsigned char> mask(3, 2, static_cast<unsigned char>(200));
  srg.setMask(mask);
  srg.setConnectivity(6);
  srg.processVolume(greyImage<T>(3, 2, {1, 1, 1, 1, 1, 1}), 2, false);
  const std::vector<int> before = labelsOf(srg);
  EXPECT_EQ(before, (std::vector<int>{0, 0, 0, 0, 0, 0}));
  mask.getWritableData()[4] = 0;
  srg.setMask(mask);
  try {
    srg.processVolume(greyImage<T>(3, 2, {1, 1, 1, 1, 1, 1}), 2, false);
    ADD_FAILURE() << "a seed on a masked voxel ran";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("voxel 4, outside the mask"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(labelsOf(srg), before);
}

TEST(BoundaryAndMaskRules, SeedOnAMaskedSampleIsRefused) {
  const std::uint16_t samples[4] = {1, 2, 3, 4};
  SRG<float> srg;
  srg.addSeed(1, 1);
  srg.setMask(img::Image<unsigned char>(2, 2, static_cast<unsigned char>(0)));
  EXPECT_THROW(srg.processImage(GreySamples<std::uint16_t>{samples, 2, 2}, false),
               std::invalid_argument);
  EXPECT_EQ(srg.getLabelTesselation().getSize(), 0u);
}

}  // namespace
