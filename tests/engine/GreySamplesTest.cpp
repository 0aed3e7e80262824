// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/SRG.h"
#include "img/Image.h"

namespace {

// Checks runs of SRG<float> that read a caller's buffer through a GreySamples view, for bytes,
// 16-bit words and floats. The typed suite builds the same random data twice, as raw samples and
// as a float image, gives two engines identical settings and seeds, and compares outcomes. Other
// cases feed sizes, pointers and depths that must throw while the previous labels stay, or
// overwrite the buffer after a run and read the results again. Groups are added before the seeds
// that name them, and seeds before the run.
template <typename Sample>
class GreySamplesTest : public testing::Test {};

struct SampleNames {
  template <typename Sample>
  static std::string GetName(int) {
    return std::is_same_v<Sample, unsigned char>   ? "bytes"
           : std::is_same_v<Sample, std::uint16_t> ? "words"
                                                   : "floats";
  }
};

using SampleTypes = testing::Types<unsigned char, std::uint16_t, float>;
TYPED_TEST_SUITE(GreySamplesTest, SampleTypes, SampleNames);

// A sample of the type's whole range, plateaus of few values, or for floats
// now and then NaN or an infinity.
template <typename Sample>
Sample randomSample(std::mt19937& random, bool plateaus) {
  // Only 0, 1 and 2 come out, so equal distances are common and the order among ties gets tested.
  if (plateaus) return static_cast<Sample>(random() % 3);
  if constexpr (std::is_same_v<Sample, float>) {
    const unsigned pick = random() % 40;
    if (pick == 0) return std::numeric_limits<float>::quiet_NaN();
    if (pick == 1) return -std::numeric_limits<float>::infinity();
    // Sevenths up to 99999 / 7, about 14285.57, so most values have a fraction that an integer
    // sample could not hold.
    return static_cast<float>(random() % 100000) / 7.0f;
  } else {
    // The cast keeps the low 8 or 16 bits of the draw, which reaches every value of the type.
    return static_cast<Sample>(random());
  }
}

// Runs over the caller's samples give what runs over an image of their
// floats give, to the bit, in 2D and in volumes, for every connectivity,
// both modes, with and without a mask and a growth limit: labels, members
// in joining order, means and contours.
TYPED_TEST(GreySamplesTest, GiveTheResultsOfAnImageOfTheirFloats) {
  using Sample = TypeParam;
  // The fixed seed repeats the same cases on each run. An added, removed or reordered draw changes
  // all cases after it.
  std::mt19937 random(2112);
  for (int round = 0; round < 200; ++round) {
    const bool volume = round % 2 == 1;
    const int width = 1 + static_cast<int>(random() % 8);
    const int height = 1 + static_cast<int>(random() % 8);
    const int depth = volume ? 1 + static_cast<int>(random() % 5) : 1;
    // A volume is stored as its slices stacked in one tall image: 4 x 3 with depth 2 becomes 4 x
    // 6.
    const int rows = height * depth;
    const int n = width * rows;
    std::vector<Sample> samples(static_cast<std::size_t>(n));
    img::Image<float> image(width, rows);
    img::Image<unsigned char> mask(width, rows);
    const bool plateaus = round % 3 == 0;
    for (int i = 0; i < n; ++i) {
      samples[i] = randomSample<Sample>(random, plateaus);
      // Exact for all three types: a float holds every 8-bit and 16-bit integer.
      image.getWritableData()[i] = static_cast<float>(samples[i]);
      mask.getWritableData()[i] = random() % 6 != 0;
    }
    const int connectivities2D[] = {4, 8};
    const int connectivities3D[] = {6, 18, 26};
    const int connectivity =
        volume ? connectivities3D[random() % 3] : connectivities2D[random() % 2];
    const bool boundaries = random() % 2 == 0;
    const bool masked = random() % 3 == 0;
    const bool limited = random() % 3 == 0;
    SRG<float> fromImage, fromSamples;
    for (SRG<float>* srg : {&fromImage, &fromSamples}) {
      srg->setConnectivity(connectivity);
      if (masked) srg->setMask(mask);
      // The limit follows the spread of the values, since plateaus span only 0 to 2.
      if (limited) srg->setGrowthLimit(plateaus ? 1.0 : 2000.0);
    }
    const int groups = 1 + static_cast<int>(random() % 4);
    for (int g = 0; g < groups; ++g) {
      fromImage.addSeedGroup();
      fromSamples.addSeedGroup();
    }
    for (int s = 0, seeds = static_cast<int>(random() % 5); s < seeds; ++s) {
      const unsigned group = static_cast<unsigned>(random() % groups);
      const unsigned at = static_cast<unsigned>(random() % n);
      // Skipped for both engines alike, so a masked round may end with fewer seeds than drawn, or
      // none.
      if (masked && mask.getData()[at] == 0) continue;
      // With width 4 and height 3, index 17 gives x = 1, y = 4 % 3 = 1 and z = 4 / 3 = 1. An image
      // has depth 1, so z is 0.
      const unsigned x = at % width, y = at / width % height, z = at / width / height;
      fromImage.addSeed(group, x, y, z);
      fromSamples.addSeed(group, x, y, z);
    }
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + " x " +
                 std::to_string(depth) + ", connectivity " + std::to_string(connectivity) +
                 ", round " + std::to_string(round));
    const GreySamples<Sample> view{samples.data(), width, rows};
    if (volume) {
      fromImage.processVolume(image, depth, boundaries);
      fromSamples.processVolume(view, depth, boundaries);
    } else {
      fromImage.processImage(image, boundaries);
      fromSamples.processImage(view, boundaries);
    }
    srgtest::expectSameOutcome(srgtest::outcomeOf(fromSamples), srgtest::outcomeOf(fromImage));
    // Compared by bits because a NaN mean would not equal itself under ==.
    for (int r = 0; r < groups; ++r)
      EXPECT_TRUE(srgtest::SameBits(fromSamples.getRegionMean(r), fromImage.getRegionMean(r)));
  }
}

// Samples the engine cannot read are refused before anything changes: the
// last result stays readable.
TYPED_TEST(GreySamplesTest, BadSamplesAreRefusedAndChangeNothing) {
  using Sample = TypeParam;
  const std::vector<Sample> samples = {1, 2, 3, 4};
  SRG<float> srg;
  srg.addSeedGroup();
  srg.addSeed(0, 0, 0);
  srg.processImage(GreySamples<Sample>{samples.data(), 2, 2}, false);
  const std::vector<int> labels = srgtest::labelsOf(srg);
  struct Case {
    GreySamples<Sample> samples;
    int depth;  // 0: an image
    std::string message;
  };
  const Case cases[] = {
      {{samples.data(), -1, 2}, 0, "SRG::processImage(): negative size -1 x 2"},
      {{samples.data(), 2, -2}, 1, "SRG::processVolume(): negative size 2 x -2"},
      {{nullptr, 2, 2}, 0, "SRG::processImage(): the samples are null"},
      {{nullptr, 2, 2}, 1, "SRG::processVolume(): the samples are null"},
      {{samples.data(), 2, 2},
       3,
       "SRG::processVolume(): depth 3 does not divide the image height 2 into slices"},
  };
  // All cases share one engine, so the labels are checked again after each refusal.
  for (const Case& c : cases) {
    try {
      if (c.depth > 0)
        srg.processVolume(c.samples, c.depth, false);
      else
        srg.processImage(c.samples, false);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::invalid_argument& e) {
      // The message is a std::string, so this compares text, not pointers.
      EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_EQ(srgtest::labelsOf(srg), labels) << c.message;
  }
  // No samples at all may be null.
  SRG<float> empty;
  empty.processVolume(GreySamples<Sample>{nullptr, 0, 0}, 1, false);
  EXPECT_EQ(empty.getLabelTesselation().getSize(), 0u);
}

// The engine keeps nothing of the caller's samples: results read after the
// run do not change when the samples do.
TEST(GreySamples, ResultsOutliveTheSamples) {
  // Pixel 3 (60010) is close in value to seed pixel 2 but touches only the two left columns, which
  // join region 0, so it ends in region 0 as well.
  std::vector<std::uint16_t> samples = {100, 110, 60000, 60010, 120, 59990};
  SRG<float> srg;
  srg.addSeedGroup();
  srg.addSeedGroup();
  srg.addSeed(0, 0, 0);
  srg.addSeed(1, 2, 0);
  srg.processImage(GreySamples<std::uint16_t>{samples.data(), 3, 2}, false);
  const srgtest::Outcome<float> outcome = srgtest::outcomeOf(srg);
  // Assigning the same count overwrites the buffer in place, so an engine still reading through
  // the old pointer would see sevens.
  samples.assign(samples.size(), 7);
  EXPECT_EQ(outcome.labels, (std::vector<int>{0, 0, 1, 0, 0, 1}));
  srgtest::expectSameOutcome(srgtest::outcomeOf(srg), outcome);
}

}  // namespace
