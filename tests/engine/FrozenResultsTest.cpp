// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Every result of the engine on many small, tie-heavy images (plateaus of few
// values, repeated seeds, pixels seeded for several groups, groups without
// seeds, a few values that are not numbers or are huge, second runs on
// another size), compared with digests recorded from a reference build of the
// engine. Any change to the queue order, a tie-break, a rounding step or the
// neighbour order shows up here. The grid runs that follow them in the file
// cover 4-, 6-, 18- and 26-neighbour grids, masks, growth limits and grey
// samples of each depth.
//
// Each part of the file starts with a line naming the commit and the compiler
// that recorded it.
// To record the digests anew (only after a deliberate change of results), run
// the test with SRG_RECORD_FROZEN_RESULTS set to the output file and
// SRG_RECORD_COMMIT to the commit being built (git rev-parse --short HEAD).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/SRG.h"
#include "img/Image.h"
#include "img/RGB.h"
#include "img/luv.h"

namespace {

using srgtest::Outcome;

// A fixed pseudo-random sequence (splitmix64): the same cases with every
// standard library.
class Sequence {
 public:
  explicit Sequence(std::uint64_t seed) : state(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::uint64_t state;
};

class Digest {
 public:
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash ^= bytes[i];
      hash *= 0x100000001B3ull;
    }
  }
  template <typename V>
  void add(const std::vector<V>& values) {
    add(values.data(), values.size() * sizeof(V));
  }
  std::string hex() const {
    std::ostringstream out;
    out << std::hex << hash;
    return out.str();
  }

 private:
  std::uint64_t hash = 0xCBF29CE484222325ull;
};

template <typename T>
void addOutcome(Digest& digest, const Outcome<T>& o) {
  digest.add(&o.width, sizeof o.width);
  digest.add(&o.height, sizeof o.height);
  digest.add(o.labels);
  digest.add(o.colours);
  digest.add(o.contours);
  const std::size_t regions = o.members.size();
  digest.add(&regions, sizeof regions);
  for (const auto& members : o.members) {
    const std::size_t count = members.size();
    digest.add(&count, sizeof count);
    digest.add(members);
  }
}

// A channel value: mostly one of a few levels, now and then one that the
// distances cannot handle as ordinary numbers.
template <typename C>
C channelValue(Sequence& random, int levels, bool special) {
  if (special && random.chance(15)) {
    switch (random.below(4)) {
      case 0:
        return std::numeric_limits<C>::quiet_NaN();
      case 1:
        return std::numeric_limits<C>::infinity();
      case 2:
        return std::numeric_limits<C>::max();
      default:
        return static_cast<C>(-1e30);
    }
  }
  static const int palette[] = {0, 1, 2, 4, 7};
  return static_cast<C>(palette[random.below(levels)]);
}

template <typename T>
T pixelValue(Sequence& random, int levels, bool special);

template <>
float pixelValue<float>(Sequence& random, int levels, bool special) {
  return channelValue<float>(random, levels, special);
}
template <>
img::RGB<float> pixelValue<img::RGB<float>>(Sequence& random, int levels, bool special) {
  const float r = channelValue<float>(random, levels, special);
  const float g = channelValue<float>(random, levels, special);
  return {r, g, channelValue<float>(random, levels, special)};
}
template <>
img::luv pixelValue<img::luv>(Sequence& random, int levels, bool special) {
  const double L = channelValue<double>(random, levels, special);
  const double u = channelValue<double>(random, levels, special);
  return {L, u, channelValue<double>(random, levels, special)};
}

// An image of plateaus: blocks of one value, or single pixels.
template <typename T>
img::Image<T> plateauImage(Sequence& random, int width, int height, bool special) {
  const int levels = 1 + random.below(3);
  const int blockWidth = 1 + random.below(3), blockHeight = 1 + random.below(3);
  const int blocksAcross = (width + blockWidth - 1) / blockWidth;
  std::map<int, T> blockValue;
  img::Image<T> image(width, height);
  T* data = image.getWritableData();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int block = (y / blockHeight) * blocksAcross + x / blockWidth;
      if (!blockValue.count(block)) blockValue[block] = pixelValue<T>(random, levels, special);
      data[y * width + x] = blockValue[block];
    }
  }
  return image;
}

struct Placement {
  unsigned x, y, group;
};

// Seeds inside a width x height image, for `groups` groups (0: seeds go
// through addSeed(x, y), which opens group 0).
std::vector<Placement> seedsFor(Sequence& random, int width, int height, int groups) {
  std::vector<Placement> seeds;
  const int count = random.below(7);
  for (int i = 0; i < count; ++i) {
    Placement s{static_cast<unsigned>(random.below(width)),
                static_cast<unsigned>(random.below(height)),
                static_cast<unsigned>(groups > 0 ? random.below(groups) : 0)};
    if (!seeds.empty() && random.chance(25)) {
      s = seeds[static_cast<std::size_t>(random.below(static_cast<int>(seeds.size())))];
      if (groups > 1 && random.chance(50)) s.group = static_cast<unsigned>(random.below(groups));
    }
    seeds.push_back(s);
  }
  return seeds;
}

// The outcome of case `caseNumber`: one run, and in a quarter of the cases a
// second one on another image. With `leadingGroups`, that many seedless
// groups are declared first and the case's groups follow them; they must
// change nothing but the region numbers. Without `memberLists` the runs
// record no member lists (see outcomeOf). With `description`, the case's
// parameters are written there.
template <typename T>
std::vector<Outcome<T>> caseOutcomes(std::uint64_t caseNumber, bool markBoundaries,
                                     int leadingGroups = 0, bool memberLists = true,
                                     std::string* description = nullptr) {
  Sequence random(caseNumber * 7919 + 17);
  const bool special = random.chance(10);
  const int width = 1 + random.below(10), height = 1 + random.below(10);
  const img::Image<T> first = plateauImage<T>(random, width, height, special);
  const int groups = random.below(5);
  const std::vector<Placement> seeds = seedsFor(random, width, height, groups);
  std::ostringstream said;
  said << srgtest::PixelTypeNames::GetName<T>(0) << (markBoundaries ? " boundary" : " nearest")
       << " case " << caseNumber << ": " << width << " x " << height << " plateaus"
       << (special ? " with values that are not ordinary" : "") << ", " << groups
       << " groups, seeds (x, y, group)";
  for (const Placement& s : seeds)
    said << " (" << s.x << ", " << s.y << ", " << s.group << ")";
  if (seeds.empty()) said << " none";

  SRG<T> engine;
  engine.setMemberLists(memberLists);
  for (int g = 0; g < leadingGroups + groups; ++g)
    engine.addSeedGroup();
  for (const Placement& s : seeds) {
    if (groups == 0)
      engine.addSeed(s.x, s.y);
    else
      engine.addSeed(s.group + static_cast<unsigned>(leadingGroups), s.x, s.y);
  }
  std::vector<Outcome<T>> outcomes;
  engine.processImage(first, markBoundaries);
  outcomes.push_back(srgtest::outcomeOf(engine, memberLists));
  if (random.chance(25)) {
    // Another size that still holds every seed.
    const int nextWidth = width + random.below(3), nextHeight = height + random.below(3);
    engine.processImage(plateauImage<T>(random, nextWidth, nextHeight, special), markBoundaries);
    outcomes.push_back(srgtest::outcomeOf(engine, memberLists));
    said << ", then a second run on " << nextWidth << " x " << nextHeight;
  }
  if (description) *description = said.str();
  return outcomes;
}

template <typename T>
std::string caseDescription(std::uint64_t caseNumber, bool markBoundaries) {
  std::string description;
  caseOutcomes<T>(caseNumber, markBoundaries, 0, true, &description);
  return description;
}

template <typename T>
std::string caseDigest(std::uint64_t caseNumber, bool markBoundaries) {
  Digest digest;
  for (const Outcome<T>& outcome : caseOutcomes<T>(caseNumber, markBoundaries))
    addOutcome(digest, outcome);
  return digest.hex();
}

constexpr int caseCount = 1000;

// One line of the file, "TYPE MODE CASE DIGEST", and how to describe its
// case.
struct DigestLine {
  std::string text;
  std::string (*describe)(std::uint64_t, bool);
  std::uint64_t caseNumber;
  bool boundaries;
};

template <typename T>
std::vector<DigestLine> digestLines() {
  std::vector<DigestLine> lines;
  const std::string type = srgtest::PixelTypeNames::GetName<T>(0);
  for (bool boundaries : {false, true}) {
    for (int i = 0; i < caseCount; ++i) {
      const auto n = static_cast<std::uint64_t>(i);
      lines.push_back({type + (boundaries ? " boundary " : " nearest ") + std::to_string(i) + " " +
                           caseDigest<T>(n, boundaries),
                       &caseDescription<T>, n, boundaries});
    }
  }
  return lines;
}

// The grid runs: 4-connected images, 6-, 18- and 26-connected volumes and
// 8-connected images, each case with or without a mask and a growth limit,
// over engine images of every pixel type and over 8-bit, 16-bit and float
// grey samples read in place. `Values` is the pixel type, or the sample type
// of a grey run over samples.
struct VoxelSeed {
  unsigned group, x, y, z;
};

struct GridCase {
  int connectivity;
  bool volume;
  int width, height, depth;
  img::Image<unsigned char> mask;
  bool masked;
  double limit;
  bool limited;
  int groups;
  std::vector<VoxelSeed> seeds;
};

GridCase gridCase(Sequence& random, std::uint64_t caseNumber) {
  static const int connectivities[] = {4, 6, 18, 26, 8};
  GridCase c;
  c.connectivity = connectivities[caseNumber % 5];
  c.volume = c.connectivity != 4 && c.connectivity != 8;
  c.width = 1 + random.below(c.volume ? 5 : 9);
  c.height = 1 + random.below(c.volume ? 5 : 9);
  c.depth = c.volume ? 1 + random.below(4) : 1;
  const int rows = c.height * c.depth;
  c.masked = random.chance(50);
  c.mask = img::Image<unsigned char>(c.width, rows, static_cast<unsigned char>(1));
  if (c.masked) {
    for (int i = 0; i < c.width * rows; ++i)
      c.mask.getWritableData()[i] = random.chance(25) ? 0 : 1;
  }
  static const double limits[] = {0, 1, 2, 3.5, 7};
  c.limited = random.chance(50);
  c.limit = limits[random.below(5)];
  c.groups = 1 + random.below(4);
  for (int i = 0, n = random.below(7); i < n; ++i) {
    VoxelSeed s{static_cast<unsigned>(random.below(c.groups)),
                static_cast<unsigned>(random.below(c.width)),
                static_cast<unsigned>(random.below(c.height)),
                static_cast<unsigned>(random.below(c.depth))};
    if (!c.seeds.empty() && random.chance(25)) {
      s = c.seeds[static_cast<std::size_t>(random.below(static_cast<int>(c.seeds.size())))];
      s.group = static_cast<unsigned>(random.below(c.groups));
    }
    c.mask.getWritableData()[(s.z * static_cast<unsigned>(c.height) + s.y) *
                                 static_cast<unsigned>(c.width) +
                             s.x] = 1;
    c.seeds.push_back(s);
  }
  return c;
}

// A grey sample: one of a few levels, now and then the extremes of its type
// (and for float, values that are not ordinary numbers).
template <typename S>
S sampleValue(Sequence& random, int levels) {
  if constexpr (std::is_same_v<S, float>) {
    return channelValue<float>(random, levels, true);
  } else {
    if (random.chance(10)) return std::numeric_limits<S>::max();
    static const int palette[] = {0, 1, 2, 4, 7};
    return static_cast<S>(palette[random.below(levels)]);
  }
}

// Samples: Values is the sample type of a grey run over samples read in
// place; otherwise the pixel type of an engine image.
template <typename Values, bool Samples>
std::string gridDigest(std::uint64_t caseNumber, bool markBoundaries) {
  using Engine = SRG<std::conditional_t<Samples, float, Values>>;
  Sequence random(caseNumber * 104729 + 3);
  const GridCase c = gridCase(random, caseNumber);
  Engine engine;
  for (int g = 0; g < c.groups; ++g)
    engine.addSeedGroup();
  for (const VoxelSeed& s : c.seeds)
    engine.addSeed(s.group, s.x, s.y, s.z);
  engine.setConnectivity(c.connectivity);
  if (c.masked) engine.setMask(c.mask);
  if (c.limited) engine.setGrowthLimit(c.limit);
  const int rows = c.height * c.depth;
  const auto grow = [&](const auto& values) {
    if (c.volume)
      engine.processVolume(values, c.depth, markBoundaries);
    else
      engine.processImage(values, markBoundaries);
  };
  if constexpr (Samples) {
    const int levels = 1 + random.below(3);
    std::vector<Values> values;
    for (int i = 0; i < c.width * rows; ++i)
      values.push_back(sampleValue<Values>(random, levels));
    grow(GreySamples<Values>{values.data(), c.width, rows});
  } else {
    grow(plateauImage<Values>(random, c.width, rows, random.chance(10)));
  }
  Digest digest;
  addOutcome(digest, srgtest::outcomeOf(engine));
  return digest.hex();
}

constexpr int gridCaseCount = 300;

// Lines "grid NAME MODE CASE DIGEST".
template <typename Values, bool Samples>
void addGridLines(std::vector<DigestLine>& lines, const std::string& name) {
  for (bool boundaries : {false, true}) {
    for (int i = 0; i < gridCaseCount; ++i) {
      const auto n = static_cast<std::uint64_t>(i);
      lines.push_back({"grid " + name + (boundaries ? " boundary " : " nearest ") +
                           std::to_string(i) + " " + gridDigest<Values, Samples>(n, boundaries),
                       nullptr, n, boundaries});
    }
  }
}

std::vector<DigestLine> allDigestLines() {
  std::vector<DigestLine> lines;
  for (auto* part : {&digestLines<float>, &digestLines<img::RGB<float>>, &digestLines<img::luv>}) {
    const std::vector<DigestLine> more = part();
    lines.insert(lines.end(), more.begin(), more.end());
  }
  addGridLines<float, false>(lines, "grey");
  addGridLines<img::RGB<float>, false>(lines, "rgb");
  addGridLines<img::luv, false>(lines, "luv");
  addGridLines<unsigned char, true>(lines, "samples-8");
  addGridLines<std::uint16_t, true>(lines, "samples-16");
  addGridLines<float, true>(lines, "samples-float");
  return lines;
}

// The compiler of this build, by name and version.
std::string compilerName() {
#if defined(__clang__)
  return "clang++ " __clang_version__;
#elif defined(__GNUC__)
  return "g++ " __VERSION__;
#else
  return "an unknown compiler";
#endif
}

constexpr char headerMark = '#';

TEST(FrozenResults, EveryTypeAndModeGivesTheRecordedResults) {
  const std::vector<DigestLine> got = allDigestLines();
  if (const char* path = std::getenv("SRG_RECORD_FROZEN_RESULTS")) {
    const char* commit = std::getenv("SRG_RECORD_COMMIT");
    ASSERT_TRUE(commit && *commit) << "set SRG_RECORD_COMMIT to the commit being built";
    std::ofstream out(path);
    out << headerMark << " recorded at commit " << commit << " by " << compilerName() << '\n';
    for (const DigestLine& line : got)
      out << line.text << '\n';
    GTEST_SKIP() << "recorded " << got.size() << " digests in " << path;
  }
  std::ifstream in(SRG_FROZEN_RESULTS);
  ASSERT_TRUE(in) << "cannot read " << SRG_FROZEN_RESULTS;
  std::vector<std::string> want;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] != headerMark) want.push_back(line);
  }
  ASSERT_EQ(got.size(), want.size());
  int mismatches = 0;
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (got[i].text == want[i]) continue;
    if (++mismatches <= 20) {
      const std::string said = got[i].describe
                                   ? got[i].describe(got[i].caseNumber, got[i].boundaries)
                                   : "grid case " + std::to_string(got[i].caseNumber);
      ADD_FAILURE() << said << "\n  got " << got[i].text << ", recorded " << want[i];
    }
  }
  EXPECT_EQ(mismatches, 0) << "cases whose results differ from the recorded ones";
}

// Beyond 128 groups the engine stores its labels in two bytes instead of
// one, beyond 32,768 in ints; the results must not tell. The case's regions
// move up by the number of seedless groups before them (one less for seeds
// added to the latest group, which is then the last seedless one).
template <typename T>
void expectWideLabelsChangeNothing(std::size_t leading, std::uint64_t cases) {
  for (bool boundaries : {false, true}) {
    for (std::uint64_t i = 0; i < cases; ++i) {
      SCOPED_TRACE("case " + std::to_string(i) + (boundaries ? " boundary" : " nearest"));
      const std::vector<Outcome<T>> narrow = caseOutcomes<T>(i, boundaries);
      std::vector<Outcome<T>> wide = caseOutcomes<T>(i, boundaries, static_cast<int>(leading));
      ASSERT_EQ(wide.size(), narrow.size());
      for (std::size_t run = 0; run < wide.size(); ++run) {
        Outcome<T>& moved = wide[run];
        const std::size_t shift = moved.members.size() - narrow[run].members.size();
        ASSERT_TRUE(shift == leading || shift == leading - 1) << shift;
        for (std::size_t r = 0; r < shift; ++r)
          EXPECT_TRUE(moved.members[r].empty()) << "seedless region " << r;
        moved.members.erase(moved.members.begin(), moved.members.begin() + shift);
        for (int& label : moved.labels) {
          if (label >= 0) label -= static_cast<int>(shift);
        }
        srgtest::expectSameOutcome(moved, narrow[run]);
      }
    }
  }
}

TEST(FrozenResults, ManyGroupsGiveTheResultsOfFew) {
  expectWideLabelsChangeNothing<float>(200, 300);
  expectWideLabelsChangeNothing<img::RGB<float>>(200, 300);
  expectWideLabelsChangeNothing<img::luv>(200, 300);
}

// Every run of a case declares all the groups again, so fewer cases.
TEST(FrozenResults, TensOfThousandsOfGroupsGiveTheResultsOfFew) {
  expectWideLabelsChangeNothing<float>(33000, 40);
  expectWideLabelsChangeNothing<img::RGB<float>>(33000, 40);
  expectWideLabelsChangeNothing<img::luv>(33000, 40);
}

// Runs without member lists give every other result of runs with them.
template <typename T>
void expectMemberListsChangeNothingElse() {
  for (bool boundaries : {false, true}) {
    for (std::uint64_t i = 0; i < 300; ++i) {
      SCOPED_TRACE("case " + std::to_string(i) + (boundaries ? " boundary" : " nearest"));
      const std::vector<Outcome<T>> kept = caseOutcomes<T>(i, boundaries);
      std::vector<Outcome<T>> listless = caseOutcomes<T>(i, boundaries, 0, false);
      ASSERT_EQ(listless.size(), kept.size());
      for (std::size_t run = 0; run < kept.size(); ++run) {
        ASSERT_EQ(listless[run].members.size(), kept[run].members.size());
        for (std::size_t r = 0; r < kept[run].members.size(); ++r)
          EXPECT_EQ(listless[run].members[r].size(), kept[run].members[r].size()) << "region " << r;
        listless[run].members = kept[run].members;
        srgtest::expectSameOutcome(listless[run], kept[run]);
      }
    }
  }
}

TEST(FrozenResults, RunsWithoutMemberListsGiveTheOtherResults) {
  expectMemberListsChangeNothingElse<float>();
  expectMemberListsChangeNothingElse<img::RGB<float>>();
  expectMemberListsChangeNothingElse<img::luv>();
}

// The setting holds for the runs that follow it, not for results already
// made.
TEST(FrozenResults, MemberListsFollowTheSettingOfEachRun) {
  const img::Image<float> image(3, 1, 0.0f);
  SRG<float> engine;
  engine.addSeed(0, 0);
  engine.processImage(image, false);
  engine.setMemberLists(false);
  EXPECT_EQ(engine.getPixel(0, 2), std::make_pair(2, 0));
  engine.processImage(image, false);
  EXPECT_EQ(engine.getPixelCount(0), 3);
  EXPECT_THROW(engine.getPixel(0, 2), std::logic_error);
  EXPECT_THROW(engine.getPixel(0, 3), std::out_of_range);
  engine.setMemberLists(true);
  engine.processImage(image, false);
  EXPECT_EQ(engine.getPixel(0, 2), std::make_pair(2, 0));
}

}  // namespace
