// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Grids of 2^31 elements or more grow with 64-bit pixel indices. Such grids
// are too large for most tests, so the growing loop is run here with both
// index widths on small tie-heavy grids: every label, the joining order and
// every mean must be the same, bit for bit.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Growing.h"
#include "engine/Labels.h"
#include "engine/Neighbourhood.h"
#include "engine/ProgressReport.h"
#include "engine/Region.h"
#include "engine/VolumeNeighbourhood.h"
#include "support/BlockMemory.h"
#include "support/FloatBits.h"

namespace {

// Holds the results of one run in types that do not depend on the index width, so a 32-bit and a
// 64-bit run can be compared member by member. The means are kept as bit patterns because a NaN
// mean would not equal itself as a float.
struct Grown {
  std::vector<std::int8_t> labels;
  std::vector<std::uint64_t> joined;
  std::vector<std::uint32_t> meanBits;
};

// The shape lists width, height, depth and connectivity. The connectivity and limited select
// template arguments in runCase(), while markBoundaries is passed on at run time.
struct Case {
  const char* name;
  srg::GridShape shape;
  bool markBoundaries;
  bool limited;
};

// Seeds of `groups` groups at fixed places, every region's in index order,
// as a run places them.
template <bool Ordinary, typename Grid, bool Limited, typename Sample, typename Index>
Grown grow(const std::vector<Sample>& values, const std::vector<unsigned char>& inside,
           const std::vector<int>& seedGroups, const Case& c) {
  // Must match the number of groups seeded in the test body: a larger group number would index
  // past the regions.
  const int groups = 3;
  Grown out;
  // The order matters: unassigned first, then the mask, then the seeds, whose labels overwrite
  // both.
  out.labels.assign(values.size(), static_cast<std::int8_t>(srg::unassigned));
  for (std::size_t i = 0; i < values.size(); ++i)
    if (inside[i] == 0) out.labels[i] = static_cast<std::int8_t>(srg::outside);
  std::vector<srg::Region<float>> regions(groups);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (seedGroups[i] < 0) continue;
    out.labels[i] = static_cast<std::int8_t>(seedGroups[i]);
    regions[static_cast<std::size_t>(seedGroups[i])].add(static_cast<float>(values[i]));
  }
  support::BlockVector<Index> joined;
  // Growing gets raw pointers to the labels, regions and joined list, so none of these may be
  // resized or destroyed here until grow() has returned.
  srg::Growing<float, Ordinary, std::int8_t, Grid, Limited, Sample, Index> growing(
      values.data(), out.labels.data(), c.shape, regions.data(), c.markBoundaries, &joined, 1.5);
  // Queueing waits until every seed is labelled and added to its region, and goes region by
  // region, because on equal keys the queue order can decide the result.
  for (int r = 0; r < groups; ++r) {
    for (std::size_t i = 0; i < values.size(); ++i)
      if (seedGroups[i] == r) growing.queueNeighboursOf(static_cast<Index>(i), r);
  }
  const ProgressCallback none;
  srg::ProgressReport report(none, values.size(), 0);
  growing.grow(report);
  out.joined.assign(joined.begin(), joined.end());
  for (const srg::Region<float>& region : regions)
    out.meanBits.push_back(support::bitsOf(region.mean));
  return out;
}

template <bool Ordinary, typename Grid, bool Limited, typename Sample>
void expectSameWithBothWidths(const std::vector<Sample>& values,
                              const std::vector<unsigned char>& inside,
                              const std::vector<int>& seedGroups, const Case& c) {
  const Grown narrow =
      grow<Ordinary, Grid, Limited, Sample, std::uint32_t>(values, inside, seedGroups, c);
  const Grown wide =
      grow<Ordinary, Grid, Limited, Sample, std::uint64_t>(values, inside, seedGroups, c);
  EXPECT_EQ(narrow.labels, wide.labels);
  EXPECT_EQ(narrow.joined, wide.joined);
  EXPECT_EQ(narrow.meanBits, wide.meanBits);
  // Two empty lists would also compare equal, so this makes sure that pixels really joined.
  EXPECT_GT(narrow.joined.size(), 0u);
}

template <bool Ordinary, typename Sample>
void runCase(const std::vector<Sample>& values, const std::vector<unsigned char>& inside,
             const std::vector<int>& seedGroups, const Case& c) {
  // Only connectivity 8 takes the plane grid; the 1 x 37 x 1 case has connectivity 6 and so runs
  // through VolumeNeighbourhood with depth 1.
  const bool plane = c.shape.connectivity == 8;
  if (plane && c.limited)
    expectSameWithBothWidths<Ordinary, srg::Neighbourhood, true>(values, inside, seedGroups, c);
  else if (plane)
    expectSameWithBothWidths<Ordinary, srg::Neighbourhood, false>(values, inside, seedGroups, c);
  else if (c.limited)
    expectSameWithBothWidths<Ordinary, srg::VolumeNeighbourhood, true>(values, inside, seedGroups,
                                                                       c);
  else
    expectSameWithBothWidths<Ordinary, srg::VolumeNeighbourhood, false>(values, inside, seedGroups,
                                                                        c);
}

TEST(WideIndexGrowing, GivesTheNarrowIndicesResultsBitForBit) {
  const Case cases[] = {
      {"8 neighbours", {13, 11, 1, 8}, false, false},
      {"8 neighbours, boundaries, limit", {13, 11, 1, 8}, true, true},
      {"4 neighbours", {1, 37, 1, 6}, false, true},
      {"6 neighbours", {7, 5, 9, 6}, false, false},
      {"18 neighbours, limit", {7, 5, 9, 18}, false, true},
      {"26 neighbours, boundaries", {5, 7, 9, 26}, true, false},
      {"26 neighbours, one column", {1, 1, 40, 26}, false, false},
  };
  // The fixed seed makes the grids repeatable. All cases share one generator, so adding or
  // reordering cases changes the data of those after it.
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto count = static_cast<std::size_t>(c.shape.width) * c.shape.height * c.shape.depth;
    std::vector<unsigned char> bytes(count), inside(count);
    std::vector<float> floats(count);
    std::vector<int> seedGroups(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
      bytes[i] = static_cast<unsigned char>(random() % 4);  // ties everywhere
      // About one value in nine is NaN, the others are 0, 0.5, 1 or 1.5.
      floats[i] = random() % 9 == 0 ? NAN : static_cast<float>(random() % 4) / 2;
      inside[i] = random() % 8 != 0;
    }
    for (int g = 0; g < 3; ++g) {
      // Spreads one seed per group over the grid: with 315 voxels they fall on 45, 150 and 255.
      const std::size_t at = static_cast<std::size_t>(g) * count / 3 + count / 7;
      seedGroups[at] = g;
      // The random mask may have excluded the seed's place, so it is put back inside.
      inside[at] = 1;
    }
    // Bytes cannot hold NaN and run with Ordinary true; the floats, which include NaN, run with it
    // false.
    runCase<true>(bytes, inside, seedGroups, c);
    runCase<false>(floats, inside, seedGroups, c);
  }
}

}  // namespace
