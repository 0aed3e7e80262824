// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Seeds read in place from marks (SRG::setSeedMarks()) against the same
// seeds added one by one in index order.

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SRG.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using srgtest::greyImage;
using srgtest::outcomeOf;

template <typename T>
class SeedMarksTest : public ::testing::Test {};
TYPED_TEST_SUITE(SeedMarksTest, srgtest::PixelTypes, srgtest::PixelTypeNames);

// A 6 x 5 x 3 grid of few grey levels, so that equal keys, and with them
// the order in which the regions' seeds fill the queue, decide much.
constexpr int width = 6, height = 5, depth = 3, count = width * height * depth;

std::vector<double> levels() {
  std::vector<double> values;
  for (int i = 0; i < count; ++i)
    values.push_back((i * 7 + i / 5) % 4);
  return values;
}

// Groups interleaved in index order, group 0 seeded last and group 3
// never, so that the order by region differs from the order by index.
std::vector<int> marks() {
  std::vector<int> out(count, 0);
  const int seeded[][2] = {{3, 2},  {8, 1},  {11, 2}, {17, 3}, {29, 1},
                           {40, 5}, {44, 2}, {58, 1}, {71, 1}, {88, 3}};
  for (const auto& [at, mark] : seeded)
    out[at] = mark;
  return out;
}
constexpr int groups = 6;  // marks name groups 1 to 5; 0 and 4 have none

struct Case {
  const char* name;
  bool volume;
  int connectivity;
  bool boundaries;
  bool masked;
};

constexpr Case cases[] = {
    {"2D, 8 neighbours", false, 8, false, false},
    {"2D, 4 neighbours, boundaries", false, 4, true, false},
    {"volume, 6 neighbours", true, 6, false, false},
    {"volume, 26 neighbours, mask", true, 26, false, true},
    {"volume, 18 neighbours, boundaries", true, 18, true, false},
};

img::Image<unsigned char> maskOf(const std::vector<int>& seeds) {
  img::Image<unsigned char> inside(width, height * depth);
  for (int i = 0; i < count; ++i)
    inside.getWritableData()[i] = seeds[i] != 0 || i % 5 != 4;
  return inside;
}

template <typename T>
void configure(SRG<T>& srg, const Case& which, const std::vector<int>& seeds) {
  srg.setConnectivity(which.connectivity);
  if (which.masked) srg.setMask(maskOf(seeds));
}

template <typename T>
void run(SRG<T>& srg, const Case& which, const img::Image<T>& image) {
  if (which.volume)
    srg.processVolume(image, depth, which.boundaries);
  else
    srg.processImage(image, which.boundaries);
}

// The groups and, in index order, a seed for every non-zero mark.
template <typename T>
void addInIndexOrder(SRG<T>& srg, const Case& which, const std::vector<int>& marks) {
  for (int g = 0; g < groups; ++g)
    srg.addSeedGroup();
  for (int i = 0; i < count; ++i) {
    if (marks[i] == 0) continue;
    const int x = i % width, row = i / width;
    if (which.volume)
      srg.addSeed(marks[i], x, row % height, row / height);
    else
      srg.addSeed(marks[i], x, row);
  }
}

TYPED_TEST(SeedMarksTest, SameResultsAsSeedsAddedInIndexOrder) {
  using T = TypeParam;
  const img::Image<T> image = greyImage<T>(width, height * depth, levels());
  const std::vector<int> intMarks = marks();
  const std::vector<unsigned char> byteMarks(intMarks.begin(), intMarks.end());
  for (const Case& which : cases) {
    SCOPED_TRACE(which.name);
    SRG<T> added;
    configure(added, which, intMarks);
    addInIndexOrder(added, which, intMarks);
    run(added, which, image);
    const srgtest::Outcome<T> want = outcomeOf(added);

    SRG<T> fromInts, fromBytes;
    configure(fromInts, which, intMarks);
    configure(fromBytes, which, intMarks);
    fromInts.addSeed(0, 0, 0);  // dropped by setSeedMarks()
    fromInts.setSeedMarks(intMarks.data(), groups);
    fromBytes.setSeedMarks(byteMarks.data(), groups);
    EXPECT_EQ(fromInts.getSeedGroupCount(), groups);
    for (int again = 0; again < 2; ++again) {  // every run reads the marks
      run(fromInts, which, image);
      run(fromBytes, which, image);
      srgtest::expectSameOutcome(outcomeOf(fromInts), want);
      srgtest::expectSameOutcome(outcomeOf(fromBytes), want);
    }
  }
}

// Most voxels seeded, in blocks of one group, as a thresholded background
// is: many seeds have only seeded neighbours, and queue nothing.
std::vector<int> denseMarks() {
  std::vector<int> out(count, 0);
  for (int i = 0; i < count; ++i) {
    const int x = i % width, y = i / width % height;
    if (x < 4 || (y == 0 && x == 5)) out[i] = x < 2 ? 1 : x < 4 ? 2 + y % 2 : 5;
  }
  return out;
}

// Without member lists a run lists only the seeds that queue something;
// labels, colours, contours, means and sizes stay those of every seed added.
TYPED_TEST(SeedMarksTest, DenseMarksWithoutMemberListsGiveTheSeedsResults) {
  using T = TypeParam;
  const img::Image<T> image = greyImage<T>(width, height * depth, levels());
  const std::vector<int> intMarks = denseMarks();
  for (const Case& which : cases) {
    SCOPED_TRACE(which.name);
    SRG<T> added;
    added.setMemberLists(false);
    configure(added, which, intMarks);
    addInIndexOrder(added, which, intMarks);
    run(added, which, image);
    SRG<T> fromMarks;
    fromMarks.setMemberLists(false);
    configure(fromMarks, which, intMarks);
    fromMarks.setSeedMarks(intMarks.data(), groups);
    run(fromMarks, which, image);
    srgtest::expectSameOutcome(outcomeOf(fromMarks, false), outcomeOf(added, false));
    for (int r = 0; r < groups; ++r)
      EXPECT_TRUE(srgtest::SameBits(fromMarks.getRegionMean(r), added.getRegionMean(r)));
  }
}

TYPED_TEST(SeedMarksTest, BadMarksAreRefusedBeforeTheRunChangesAnything) {
  using T = TypeParam;
  const img::Image<T> image = greyImage<T>(width, height * depth, levels());
  const std::vector<int> good = marks();
  struct Bad {
    int at, mark;
    bool masked;
    const char* message;
  };
  const Bad bad[] = {
      {20, groups, false, ": mark 6 at voxel 20 names a group not below the group count 6"},
      {33, -1, false, ": mark -1 at voxel 33 names a group not below the group count 6"},
      {44, 2, true, ": mark 2 at voxel 44 lies outside the mask"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.message);
    SRG<T> srg;
    std::vector<int> seeds = good;
    srg.setSeedMarks(seeds.data(), groups);
    srg.processVolume(image, depth, false);
    const srgtest::Outcome<T> before = outcomeOf(srg);
    seeds[b.at] = b.mark;
    if (b.masked) {
      img::Image<unsigned char> inside = maskOf(seeds);
      inside.getWritableData()[b.at] = 0;
      srg.setMask(inside);
    }
    try {
      srg.processVolume(image, depth, false);
      ADD_FAILURE() << "not refused";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), std::string("SRG::processVolume()") + b.message);
    }
    srgtest::expectSameOutcome(outcomeOf(srg), before);
  }
  SRG<T> bytes;
  const std::vector<unsigned char> byteMarks(good.begin(), good.end());
  bytes.setSeedMarks(byteMarks.data(), 5);  // mark 5 at pixel 40 names no group
  EXPECT_THROW(bytes.processImage(image, false), std::invalid_argument);
}

TYPED_TEST(SeedMarksTest, StoredSeedOperationsAreRefusedOnceMarksAreSet) {
  SRG<TypeParam> srg;
  const std::vector<int> seeds = marks();
  EXPECT_THROW(srg.setSeedMarks(static_cast<const int*>(nullptr), 1), std::invalid_argument);
  EXPECT_THROW(srg.setSeedMarks(seeds.data(), -1), std::invalid_argument);
  EXPECT_EQ(srg.getSeedGroupCount(), 0);
  srg.setSeedMarks(seeds.data(), groups);
  EXPECT_EQ(srg.getSeedGroupCount(), groups);
  EXPECT_THROW(srg.addSeedGroup(), std::logic_error);
  EXPECT_THROW(srg.addSeed(0, 1, 1), std::logic_error);
  EXPECT_THROW(srg.addSeed(1, 1), std::logic_error);
  EXPECT_THROW(srg.addSeed(0, 1, 1, 1), std::logic_error);
  EXPECT_THROW(srg.getSeedCount(), std::logic_error);
  EXPECT_THROW(srg.getSeedCount(1), std::logic_error);
  EXPECT_EQ(srg.getSeedGroupCount(), groups);
}

}  // namespace
