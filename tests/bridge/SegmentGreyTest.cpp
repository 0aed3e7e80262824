// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// segmentGrey() and segmentGreyVolume() against the grey engine for every
// depth, their statistics, the growth controls of segmentMarkers(), and the
// calls they refuse.

#include "bridge/SegmentGrey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/MarkerLabels.h"
#include "bridge/RegionStatistics.h"
#include "bridge/SegmentMarkers.h"
#include "engine/SRG.h"
#include "img/Image.h"
#include "tests/bridge/GreyEntryRuns.h"
#include "tests/bridge/RandomMarkers.h"

namespace {

using srgtest::randomMarkers;
using Ints = std::vector<int>;

using Output = srgtest::GreyOutput;
using Grid = srgtest::GreyGrid;
using srgtest::untouched;

using srgtest::runGreyEntry;

// The same run on the engine itself, seeded as the markers say, with the
// statistics counted pixel by pixel.
Output runEngine(const std::vector<float>& values, const Ints& markers, const Grid& grid,
                 const GrowthOptions& options) {
  // An image counts as one layer, so that the code below can treat both kinds of grid alike. The
  // slices of a volume lie one under another in an image of height * layers rows.
  const int layers = std::max(grid.depth, 1);
  img::Image<float> image(grid.width, grid.height * layers);
  std::copy(values.begin(), values.end(), image.getWritableData());
  SRG<float> srg;
  // One group more than the highest marker, so that a marker can serve directly as the group's
  // index. Group 0 stays without seeds, because marker 0 means no seed. Markers must not be empty,
  // since the result of max_element is dereferenced.
  const int groups = *std::max_element(markers.begin(), markers.end()) + 1;
  for (int g = 0; g < groups; ++g)
    srg.addSeedGroup();
  for (int i = 0; i < grid.count(); ++i) {
    if (markers[i] == 0) continue;
    // Here the row counts through all the slices, and dividing it by the height splits it into y
    // and z. In a grid 3 wide and 2 high, index 10 has x 1 and row 3, which is y 1 in slice 1.
    const int x = i % grid.width, row = i / grid.width;
    srg.addSeed(static_cast<unsigned>(markers[i]), static_cast<unsigned>(x),
                static_cast<unsigned>(row % grid.height), static_cast<unsigned>(row / grid.height));
  }
  srg.setConnectivity(options.connectivity);
  if (options.growthLimit) srg.setGrowthLimit(*options.growthLimit);
  if (options.mask) {
    // The mask takes the same stacked layout as the image, so that its elements line up with the
    // samples. The option is a bare pointer and must reach at least grid.count() elements.
    img::Image<unsigned char> mask(grid.width, grid.height * layers);
    std::copy(options.mask, options.mask + grid.count(), mask.getWritableData());
    srg.setMask(mask);
  }
  // The choice rests on depth 0, as in runGreyEntry(), and not on the number of layers: a volume
  // of depth 1 still goes through the volume call.
  if (grid.depth == 0)
    srg.processImage(image, options.boundaries);
  else
    srg.processVolume(image, grid.depth, options.boundaries);
  Output out;
  // The tesselations are read after the run, and the engine's labels pass through
  // markerLabels::of() to become the values the entries write.
  const img::Image<int> labels = srg.getLabelTesselation();
  const img::Image<float> means = srg.getColorTesselation();
  for (int i = 0; i < grid.count(); ++i) {
    out.labels.push_back(srg::markerLabels::of(labels.getData()[i]));
    out.means.push_back(means.getData()[i]);
  }
  // Counting starts at 1 because group 0 has no seeds. Going up in k also puts the statistics in
  // ascending order of label, and expectSame() compares them position by position.
  for (int k = 1; k < groups; ++k) {
    // The fields are filled by position, so this line depends on their order in
    // GreyRegionStatistics. The mean is the engine's own and is not worked out again from the
    // samples.
    GreyRegionStatistics s{k, 0, srg.getRegionMean(k), 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < grid.count(); ++i) {
      if (out.labels[i] != k) continue;
      const int x = i % grid.width, y = i / grid.width % grid.height;
      const int z = i / (grid.width * grid.height);
      // The first pixel sets both ends of the box. Without this the initial zeros would hold every
      // minimum at 0, even for a region that starts at x 5.
      if (s.pixelCount++ == 0) {
        s.minX = s.maxX = x;
        s.minY = s.maxY = y;
        s.minZ = s.maxZ = z;
      }
      s.minX = std::min(s.minX, x);
      s.maxX = std::max(s.maxX, x);
      s.minY = std::min(s.minY, y);
      s.maxY = std::max(s.maxY, y);
      s.minZ = std::min(s.minZ, z);
      s.maxZ = std::max(s.maxZ, z);
    }
    // A group without pixels gets no entry. With markers 1 and 3 alone, group 2 is skipped and the
    // list has two entries, so a position in it is not the label minus 1.
    if (s.pixelCount > 0) out.statistics.push_back(s);
  }
  return out;
}

// Comparing the bytes lets a NaN equal a NaN of the same bits and tells 0 from -0. The operator ==
// would do the opposite in both cases.
bool sameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Compares everything two runs gave, with the mean values bit for bit. The sizes are asserted
// before each loop because the loops index both sides; a failed assertion leaves this function
// only, and the calling test goes on.
void expectSame(const Output& got, const Output& want) {
  EXPECT_EQ(got.labels, want.labels);
  ASSERT_EQ(got.means.size(), want.means.size());
  for (std::size_t i = 0; i < got.means.size(); ++i)
    EXPECT_TRUE(sameBits(got.means[i], want.means[i])) << "mean " << i;
  ASSERT_EQ(got.statistics.size(), want.statistics.size());
  for (std::size_t r = 0; r < got.statistics.size(); ++r) {
    const GreyRegionStatistics &a = got.statistics[r], &b = want.statistics[r];
    SCOPED_TRACE("region " + std::to_string(b.label));
    EXPECT_EQ(a.label, b.label);
    EXPECT_EQ(a.pixelCount, b.pixelCount);
    EXPECT_TRUE(sameBits(a.mean, b.mean));
    EXPECT_EQ((Ints{a.minX, a.minY, a.minZ, a.maxX, a.maxY, a.maxZ}),
              (Ints{b.minX, b.minY, b.minZ, b.maxX, b.maxY, b.maxZ}));
  }
}

// Random images and volumes of every depth, with random controls: the
// entry gives the engine's results on the values as floats.
TEST(SegmentGrey, EveryDepthGivesTheGreyEnginesResults) {
  // The fixed seed gives the same sequence of calls on each run, so a round number in a failure
  // can be reproduced. Odd rounds are volumes, even ones images.
  std::mt19937 random(17);
  for (int round = 0; round < 60; ++round) {
    const srgtest::RandomGreyCall call(random, round % 2 == 1);
    const Grid& grid = call.grid;
    const Ints& markers = call.markers;
    // One set of options serves all six runs below: runGreyEntry() takes its own copy before it
    // sets the output pointers, and runEngine() reads just the growth controls. The mask pointer
    // leads into the call, which must therefore outlive the runs.
    const GreyOptions& options = call.options;
    SCOPED_TRACE("round " + std::to_string(round));

    // The conversion loses nothing: the largest 16-bit sample here is 7 * 9000 + 1 = 63001, and a
    // float holds whole numbers exactly up to 2^24.
    const auto asFloats = [](const auto& values) {
      return std::vector<float>(values.begin(), values.end());
    };
    expectSame(runGreyEntry(call.bytes, markers, grid, options),
               runEngine(asFloats(call.bytes), markers, grid, options));
    expectSame(runGreyEntry(call.words, markers, grid, options),
               runEngine(asFloats(call.words), markers, grid, options));
    expectSame(runGreyEntry(call.floats, markers, grid, options),
               runEngine(call.floats, markers, grid, options));
  }
}

// 1000 30000 40000: seeds 1 and 2 at the ends. Read unsigned, 30000 lies
// 10000 from 40000 and joins group 2; read as signed 16 bits, 40000 would
// be -25536 and group 1 would win.
TEST(SegmentGrey, SixteenBitValuesAreUnsigned) {
  const std::vector<std::uint16_t> image = {1000, 30000, 40000};
  const Output out = runGreyEntry(image, {1, 0, 2}, Grid{3, 1, 0}, GreyOptions());
  EXPECT_EQ(out.labels, (Ints{1, 2, 2}));
  // The mean value at a pixel is that of its whole region: (30000 + 40000) / 2.
  EXPECT_EQ(out.means[2], 35000.0f);
  // Both ends of the 16-bit range have to come back exactly, each as the mean of a region of one
  // pixel.
  const std::vector<std::uint16_t> ends = {0, 65535};
  EXPECT_EQ(runGreyEntry(ends, {1, 2}, Grid{2, 1, 0}, GreyOptions()).means,
            (std::vector<float>{0, 65535}));
}

// Not-a-number and infinite values take the engine's rules.
TEST(SegmentGrey, NonFiniteFloatsAreTheEnginesToo) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<float> image = {0, nan, 3, inf, -inf, 2, nan, 1, 5};
  for (const bool boundaries : {false, true}) {
    GreyOptions options;
    options.boundaries = boundaries;
    // The seeds sit on the finite corner values 0 and 5, so the NaN and infinite samples are met
    // during growth. The same nine elements are then run as 3 x 3 and as 3 x 1 x 3, which turns
    // neighbours across rows into neighbours across slices.
    const Ints markers = {1, 0, 0, 0, 0, 0, 0, 0, 2};
    expectSame(runGreyEntry(image, markers, Grid{3, 3, 0}, options),
               runEngine(image, markers, Grid{3, 3, 0}, options));
    expectSame(runGreyEntry(image, markers, Grid{3, 1, 3}, options),
               runEngine(image, markers, Grid{3, 1, 3}, options));
  }
}

// slice 0: 1 1    slice 1: 1 9    group 1 at (0, 0, 0), group 2 at (1, 1, 1);
//          1 9             9 9    6 neighbours.
TEST(SegmentGrey, VolumeStatisticsByHand) {
  const std::vector<unsigned char> volume = {1, 1, 1, 9, 1, 9, 9, 9};
  GreyOptions options;
  options.connectivity = 6;
  const Output out = runGreyEntry(volume, {1, 0, 0, 0, 0, 0, 0, 2}, Grid{2, 2, 2}, options);
  // Index 4 is (0, 0, 1), whose value 1 joins group 1 straight from the seed in the slice before
  // it. Index 3 is (1, 1, 0), whose value 9 joins group 2 from the seed in the slice after it.
  EXPECT_EQ(out.labels, (Ints{1, 1, 1, 2, 1, 2, 2, 2}));
  ASSERT_EQ(out.statistics.size(), 2u);
  const GreyRegionStatistics& a = out.statistics[0];
  const GreyRegionStatistics& b = out.statistics[1];
  // Each region has four voxels spread over both slices, so the two boxes are the same and both
  // cover the whole volume.
  EXPECT_EQ((Ints{a.label, static_cast<int>(a.pixelCount), a.minX, a.minY, a.minZ, a.maxX, a.maxY,
                  a.maxZ}),
            (Ints{1, 4, 0, 0, 0, 1, 1, 1}));
  EXPECT_EQ((Ints{b.label, static_cast<int>(b.pixelCount), b.minX, b.minY, b.minZ, b.maxX, b.maxY,
                  b.maxZ}),
            (Ints{2, 4, 0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(a.mean, 1.0f);
  EXPECT_EQ(b.mean, 9.0f);
}

// A mask wall, 4 neighbours and a limit reach segmentMarkers() as they reach
// the engine, and its statistics are regionStatistics() of its result.
TEST(SegmentMarkersControls, MaskConnectivityAndLimitReachTheEngine) {
  std::mt19937 random(1717);
  const int width = 23, height = 19, n = width * height;
  std::vector<unsigned char> image(3 * n);
  for (unsigned char& b : image)
    b = static_cast<unsigned char>(random() % 4 * 60);
  const Ints markers = randomMarkers(n, 4, 40, random);
  std::vector<unsigned char> mask(n);
  // Column 11 is the wall, but a seed lying in it stays inside the mask, because a marker outside
  // the mask makes the call throw.
  for (int i = 0; i < n; ++i)
    mask[i] = markers[i] != 0 || i % width != 11;
  for (const int mode : {luvMode, rgbMode, grayMode}) {
    MarkerOptions options;
    options.mode = mode;
    options.connectivity = 4;
    options.mask = mask.data();
    options.growthLimit = mode == grayMode ? 70.0 : 12000.0;
    std::vector<RegionStatistics> statistics;
    options.statistics = &statistics;
    Ints labels(n, untouched);
    segmentMarkers(image.data(), markers.data(), labels.data(), width, height, options);
    SCOPED_TRACE("mode " + std::to_string(mode));

    // A run with default options has to differ. Otherwise the checks below could pass although the
    // controls had no effect.
    Ints plain(n);
    segmentMarkers(image.data(), markers.data(), plain.data(), width, height, MarkerOptions());
    EXPECT_NE(labels, plain);
    int unreached = 0;
    for (int i = 0; i < n; ++i) {
      // Seeds in the wall column are left out of this check, as they keep their own group.
      if (i % width == 11 && markers[i] == 0) {
        EXPECT_EQ(labels[i], 0) << i;
      }
      unreached += labels[i] == 0;
    }
    // The wall column has just 19 pixels, one for each row, so a count above the height means that
    // pixels elsewhere were left unreached too.
    EXPECT_GT(unreached, height);

    // The expected statistics come from the labels just written and the original image, so they
    // test the entry's own figures and not the segmentation.
    const std::vector<RegionStatistics> expected =
        regionStatistics(labels.data(), image.data(), width, height);
    ASSERT_EQ(statistics.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
      EXPECT_EQ(statistics[r].label, expected[r].label);
      EXPECT_EQ(statistics[r].pixelCount, expected[r].pixelCount);
      EXPECT_EQ(statistics[r].meanRed, expected[r].meanRed);
      EXPECT_EQ(statistics[r].meanGreen, expected[r].meanGreen);
      EXPECT_EQ(statistics[r].meanBlue, expected[r].meanBlue);
      EXPECT_EQ(
          (Ints{statistics[r].minX, statistics[r].minY, statistics[r].maxX, statistics[r].maxY}),
          (Ints{expected[r].minX, expected[r].minY, expected[r].maxX, expected[r].maxY}));
    }
  }
}

// The markers entry's results with the controls match the grey entry's on
// an image whose three channels are equal, in grey mode: one engine behind
// both.
TEST(SegmentMarkersControls, GreyModeMatchesTheGreyEntry) {
  std::mt19937 random(99);
  const int width = 17, height = 13, n = width * height;
  std::vector<unsigned char> grey(n), packed;
  for (unsigned char& v : grey) {
    // The grey value goes to all three channels, which keeps pixel i of the grey image and bytes
    // 3i to 3i + 2 of the packed one in step.
    v = static_cast<unsigned char>(random() % 5 * 40);
    packed.insert(packed.end(), {v, v, v});
  }
  const Ints markers = randomMarkers(n, 3, 25, random);
  std::vector<unsigned char> mask(n);
  // Seeds are kept inside the mask, or both entries would refuse the call; about a quarter of the
  // other pixels fall outside it.
  for (int i = 0; i < n; ++i)
    mask[i] = markers[i] != 0 || random() % 4 != 0;
  MarkerOptions colour;
  colour.mode = grayMode;
  colour.boundaries = true;
  colour.connectivity = 4;
  colour.mask = mask.data();
  colour.growthLimit = 40;
  GreyOptions options;
  // Assigns just the GrowthOptions part, which carries the boundaries, connectivity, mask and
  // limit. Both entries thus run under the same controls, while the mode and the output pointers
  // stay with their own option types.
  static_cast<GrowthOptions&>(options) = colour;
  Ints fromColour(n), fromGrey(n);
  segmentMarkers(packed.data(), markers.data(), fromColour.data(), width, height, colour);
  segmentGrey(grey.data(), markers.data(), fromGrey.data(), width, height, options);
  EXPECT_EQ(fromColour, fromGrey);
}

// Every refused call: the message names the fault, and no output changes.
TEST(SegmentGreyRejects, BadCallsNamingTheFault) {
  // A call that must be refused. Depth 0 in the grid picks segmentGrey() and any other depth
  // segmentGreyVolume(), which is why the case of a bad depth has to use -1.
  struct BadCall {
    const char* name;
    Grid grid;
    Ints markers;
    bool nullImage, nullMarkers, nullLabels;
    int connectivity;
    double limit;  // 0: none
    bool masked;
    std::string message;
  };
  // Four markers fit the 2 x 2 and 2 x 1 x 2 grids. The oversized grids get the same four
  // elements, so those calls have to be refused before any buffer is read at the claimed size.
  const Ints good = {1, 0, 0, 2};
  const double nan = std::nan("");
  // Each size case passes the checks named before its own. 65536 x 4096 x 8192 is 2^41 voxels,
  // over the limit of 2^40. 2147483647 x 2 stays under that limit, but its width + 1 is 2^31.
  // 65536 x 32768 is 2^31 elements to a slice, already too many before width + 1 is added.
  const BadCall calls[] = {
      {"null image",
       {2, 2, 0},
       good,
       true,
       false,
       false,
       0,
       0,
       false,
       "segmentGrey(): image is null"},
      {"null markers",
       {2, 2, 0},
       good,
       false,
       true,
       false,
       0,
       0,
       false,
       "segmentGrey(): markers is null"},
      {"null labels",
       {2, 1, 2},
       good,
       false,
       false,
       true,
       0,
       0,
       false,
       "segmentGreyVolume(): labels is null"},
      {"zero width",
       {0, 2, 0},
       good,
       false,
       false,
       false,
       0,
       0,
       false,
       "segmentGrey(): width must be at least 1, got 0"},
      {"zero depth",
       {2, 2, -1},
       good,
       false,
       false,
       false,
       0,
       0,
       false,
       "segmentGreyVolume(): depth must be at least 1, got -1"},
      {"image over 2^40 pixels",
       {2147483647, 1024, 0},
       good,
       false,
       false,
       false,
       0,
       0,
       false,
       "segmentGrey(): a 2147483647 x 1024 image has more than 1099511627776 pixels"},
      {"volume over 2^40 voxels",
       {65536, 4096, 8192},
       good,
       false,
       false,
       false,
       0,
       0,
       false,
       "segmentGreyVolume(): a 65536 x 4096 x 8192 volume has more than 1099511627776 voxels"},
      {"image too wide for its neighbour offsets",
       {2147483647, 2, 0},
       good,
       false,
       false,
       false,
       0,
       0,
       false,
       "segmentGrey(): a 2147483647 x 2 image is too wide: width + 1 must not exceed 2^31 - 1"},
      {"volume of more rows than an int holds",
       {1, 65536, 65536},
       good,
       false,
       false,
       false,
       0,
       0,
       false,
       "segmentGreyVolume(): a 1 x 65536 x 65536 volume has 4294967296 rows (height * depth), more "
       "than 2^31 - 1"},
      {"volume whose slice offsets overflow",
       {65536, 32768, 1},
       good,
       false,
       false,
       false,
       0,
       0,
       false,
       "segmentGreyVolume(): a 65536 x 32768 x 1 volume has slices too large: width * height + "
       "width + 1 must not exceed 2^31 - 1"},
      {"6 neighbours in an image",
       {2, 2, 0},
       good,
       false,
       false,
       false,
       6,
       0,
       false,
       "segmentGrey(): connectivity 6 is not one of 4 and 8 (or 0) for an image"},
      {"4 neighbours in a volume",
       {2, 1, 2},
       good,
       false,
       false,
       false,
       4,
       0,
       false,
       "segmentGreyVolume(): connectivity 4 is not one of 6, 18 and 26 (or 0) for a volume"},
      {"negative limit",
       {2, 2, 0},
       good,
       false,
       false,
       false,
       0,
       -1,
       false,
       "segmentGrey(): the growth limit must be a number of at least 0, got -1"},
      {"NaN limit",
       {2, 1, 2},
       good,
       false,
       false,
       false,
       0,
       nan,
       false,
       "segmentGreyVolume(): the growth limit must be a number of at least 0, got NaN"},
      // Named to the digits that tell it from 0 and from its neighbours.
      {"tiny negative limit",
       {2, 1, 2},
       good,
       false,
       false,
       false,
       0,
       -1e-300,
       false,
       "segmentGreyVolume(): the growth limit must be a number of at least 0, got -1e-300"},
      {"negative limit of 17 digits",
       {2, 1, 2},
       good,
       false,
       false,
       false,
       0,
       -0.1 - 0.2,
       false,
       "segmentGreyVolume(): the growth limit must be a number of at least 0, got "
       "-0.30000000000000004"},
      {"negative marker",
       {2, 2, 0},
       {1, 0, -3, 0},
       false,
       false,
       false,
       0,
       0,
       false,
       "segmentGrey(): marker -3 at index 2 is negative"},
      {"marker above the voxel count",
       {2, 1, 2},
       {1, 0, 5, 0},
       false,
       false,
       false,
       0,
       0,
       false,
       "segmentGreyVolume(): marker 5 at index 2 exceeds the pixel count 4"},
      {"marker outside the mask",
       {2, 1, 2},
       {1, 0, 0, 2},
       false,
       false,
       false,
       0,
       0,
       true,
       "segmentGreyVolume(): marker 2 at index 3 lies outside the mask"},
      // Faults are named in the order buffers, size, options, markers.
      {"the size before the options",
       {2, 0, 0},
       good,
       false,
       false,
       false,
       6,
       0,
       false,
       "segmentGrey(): height must be at least 1, got 0"},
      {"the options before the markers",
       {2, 2, 0},
       {-1, 0, 0, 0},
       false,
       false,
       false,
       5,
       0,
       false,
       "segmentGrey(): connectivity 5 is not one of 4 and 8 (or 0) for an image"},
  };
  const std::vector<std::uint16_t> image = {1, 2, 3, 4};
  // The last element is masked out, just where the good markers have seed 2, so passing the mask
  // is enough to cause the refusal.
  const std::vector<unsigned char> mask = {1, 1, 1, 0};
  for (const BadCall& call : calls) {
    SCOPED_TRACE(call.name);
    Ints labels(4, untouched);
    std::vector<float> means(4, -1.0f);
    // The list starts with one entry, so that an entry clearing or filling it before it throws
    // would change the size checked below.
    std::vector<GreyRegionStatistics> statistics(1);
    GreyOptions options;
    options.connectivity = call.connectivity;
    // NaN compares unequal to 0, so the NaN case does set its limit. A limit of 0 cannot be tried
    // through this table.
    if (call.limit != 0) options.growthLimit = call.limit;
    if (call.masked) options.mask = mask.data();
    options.meanValues = means.data();
    options.statistics = &statistics;
    const std::uint16_t* in = call.nullImage ? nullptr : image.data();
    const int* marks = call.nullMarkers ? nullptr : call.markers.data();
    int* out = call.nullLabels ? nullptr : labels.data();
    try {
      if (call.grid.depth == 0)
        segmentGrey(in, marks, out, call.grid.width, call.grid.height, options);
      else
        segmentGreyVolume(in, marks, out, call.grid.width, call.grid.height, call.grid.depth,
                          options);
      // Reached only when the call returns normally. An exception of another type is not caught
      // here, and the test framework reports it as a failure.
      ADD_FAILURE() << "nothing thrown";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), call.message);
    }
    // Checked after every refusal: the labels, mean values and statistics must still hold what
    // they were given before the call.
    EXPECT_EQ(labels, Ints(4, untouched));
    EXPECT_EQ(means, std::vector<float>(4, -1.0f));
    EXPECT_EQ(statistics.size(), 1u);
  }
}

// The controls segmentMarkers() refuses, with its outputs untouched.
TEST(SegmentGreyRejects, MarkersEntryRefusesBadControls) {
  // The grid is 2 x 2 in each of these cases, so only the controls vary. As in the table above, a
  // limit of 0 stands for none.
  struct BadCall {
    const char* name;
    int connectivity;
    double limit;
    bool masked;
    std::string message;
  };
  const BadCall calls[] = {
      {"6 neighbours", 6, 0, false,
       "segmentMarkers(): connectivity 6 is not one of 4 and 8 (or 0) for an image"},
      {"negative limit", 0, -0.5, false,
       "segmentMarkers(): the growth limit must be a number of at least 0, got -0.5"},
      {"marker outside the mask", 0, 0, true,
       "segmentMarkers(): marker 2 at index 3 lies outside the mask"},
  };
  // Twelve bytes make four RGB pixels. The mask leaves out index 3, where the markers have seed 2,
  // and it is passed in the last case alone.
  const std::vector<unsigned char> image(12, 9), mask = {1, 1, 1, 0};
  const Ints markers = {1, 0, 0, 2};
  for (const BadCall& call : calls) {
    SCOPED_TRACE(call.name);
    Ints labels(4, untouched);
    // The mean colours take three bytes a pixel like the image, and the value 77 of `untouched`
    // fits in a byte.
    std::vector<unsigned char> colours(12, untouched);
    std::vector<RegionStatistics> statistics(1);
    MarkerOptions options;
    options.connectivity = call.connectivity;
    if (call.limit != 0) options.growthLimit = call.limit;
    if (call.masked) options.mask = mask.data();
    options.meanColours = colours.data();
    options.statistics = &statistics;
    try {
      segmentMarkers(image.data(), markers.data(), labels.data(), 2, 2, options);
      ADD_FAILURE() << "nothing thrown";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), call.message);
    }
    EXPECT_EQ(labels, Ints(4, untouched));
    EXPECT_EQ(colours, std::vector<unsigned char>(12, untouched));
    EXPECT_EQ(statistics.size(), 1u);
  }
}

}  // namespace
