// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// segmentMarkers(): labels and mean colours against the engine and segment(),
// many groups, progress, and the calls it refuses.

#include "bridge/SegmentMarkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "bridge/EngineImages.h"
#include "bridge/JavaSrgSegmenter.h"
#include "engine/SRG.h"
#include "tests/bridge/RandomMarkers.h"

namespace {

using srgtest::randomMarkers;
using Bytes = std::vector<unsigned char>;
using Ints = std::vector<int>;

// Fills the output buffers before a call, so that a value left unwritten or written by mistake can
// be told apart. It must fit in a byte, since colour buffers are filled with it too, and must
// differ from the labels a test expects, such as -1, 0, 1 and 2.
constexpr int untouched = 77;

Bytes randomImage(int pixelCount, std::mt19937& random) {
  // The distribution draws int and is cast afterwards, because the standard does not allow
  // character types here. The fixed seeds in the tests repeat a run with one standard library, but
  // another may map the same generator to different bytes.
  std::uniform_int_distribution<int> byte(0, 255);
  Bytes image(3 * static_cast<std::size_t>(pixelCount));
  for (unsigned char& b : image)
    b = static_cast<unsigned char>(byte(random));
  return image;
}

// About one pixel in `density` a seed, of a group from 1 to `groups`.
Bytes greyImage(const Bytes& values) {
  // Repeats each value as red, green and blue, so {10, 12} becomes 10 10 10 12 12 12 and the
  // channel mean is the value itself.
  Bytes image;
  for (unsigned char v : values)
    image.insert(image.end(), {v, v, v});
  return image;
}

// What one call writes: one label per pixel, and three colour bytes per pixel in the same row
// order.
struct Output {
  Ints labels;
  Bytes colours;
};

// Sizes both buffers from the markers, not from width and height, so callers must pass exactly
// width * height markers. The options come by value: the colour pointer set here goes into a copy
// and never into the caller's object.
Output run(const Bytes& image, const Ints& markers, int width, int height, MarkerOptions options) {
  Output out{Ints(markers.size(), untouched), Bytes(3 * markers.size(), untouched)};
  options.meanColours = out.colours.data();
  segmentMarkers(image.data(), markers.data(), out.labels.data(), width, height, options);
  return out;
}

MarkerOptions inMode(int mode, bool boundaries = false) {
  MarkerOptions options;
  options.mode = mode;
  options.boundaries = boundaries;
  return options;
}

// A 3 x 2 grey job whose run can be followed by hand: group 1 seeded at
// pixel 0, group 2 at pixel 2; pixels leave the queue as 3, 1, 5, 4.
const Bytes handImage = greyImage({10, 12, 50, 11, 40, 52});
const Ints handMarkers = {1, 0, 2, 0, 0, 0};

TEST(SegmentMarkersLabels, HandExampleInBothModes) {
  // When pixel 4 (value 40) leaves the queue last, it touches group 1 with values 10 to 12 and
  // group 2 with 50 and 52, so nearest-value mode gives it 2.
  EXPECT_EQ(run(handImage, handMarkers, 3, 2, inMode(grayMode)).labels, (Ints{1, 1, 2, 1, 2, 2}));
  // Pixel 1 lies between seeds 0 and 2, and pixel 4 between pixels 3 and 5, so both touch two
  // groups and become -1. Pixel 5 still joins group 2, as a boundary neighbour counts for no
  // group.
  EXPECT_EQ(run(handImage, handMarkers, 3, 2, inMode(grayMode, true)).labels,
            (Ints{1, -1, 2, 1, -1, 2}));
}

TEST(SegmentMarkersLabels, NoMarkerLeavesEveryPixelUnreached) {
  for (bool boundaries : {false, true}) {
    const Output out = run(handImage, Ints(6, 0), 3, 2, inMode(luvMode, boundaries));
    // The parentheses matter: Ints(6, 0) is six zeros, while Ints{6, 0} would be the two values 6
    // and 0.
    EXPECT_EQ(out.labels, Ints(6, 0));
    EXPECT_EQ(out.colours, Bytes(18, 0));
  }
}

// Each pixel its own group, up to the largest marker allowed: 10,000 groups.
TEST(SegmentMarkersLabels, EveryPixelItsOwnGroup) {
  std::mt19937 random(7);
  const int width = 125, height = 80, pixelCount = width * height;
  Ints markers(pixelCount);
  // Markers fall from 10,000 at pixel 0 to 1 at the last, so the largest equals the pixel count,
  // and a mix-up of index and group would show. With every pixel a seed nothing is left to grow,
  // and each mean is the pixel's own colour.
  for (int i = 0; i < pixelCount; ++i)
    markers[i] = pixelCount - i;
  const Bytes image = randomImage(pixelCount, random);
  const Output out = run(image, markers, width, height, inMode(rgbMode, true));
  EXPECT_EQ(out.labels, markers);
  EXPECT_EQ(out.colours, image);
}

// The engine run with the same seeds, labels mapped as the entry maps them.
Output engineRun(const Bytes& image, const Ints& markers, int width, int height,
                 const MarkerOptions& options) {
  int groups = 0;
  for (int m : markers)
    groups = std::max(groups, m);
  // The generic lambda is compiled once for each pixel type the visitor may pass, so its body has
  // to build and return an Output for all of them.
  return bridge::visitEngineImage(
      image.data(), width, height, options.mode, [&](const auto& engineImage) {
        using T = std::decay_t<decltype(*engineImage.getData())>;
        SRG<T> srg;
        // Engine groups count from 0 and markers from 1, so one extra group is added and group 0
        // stays without seeds. A largest marker of 3 gives groups 0 to 3, and marker m is group m
        // with no shift.
        for (int g = 0; g <= groups; ++g)
          srg.addSeedGroup();
        for (int i = 0; i < width * height; ++i) {
          if (markers[i] != 0) srg.addSeed(static_cast<unsigned>(markers[i]), i % width, i / width);
        }
        srg.processImage(engineImage, options.boundaries);
        const img::Image<int> labels = srg.getLabelTesselation();
        Output out{Ints(labels.getData(), labels.getData() + labels.getSize()), {}};
        // Maps both codes in one expression, so that the -1 made from -2 is not turned into 0 as
        // well. Two separate passes, -2 first, would lose the boundaries.
        for (int& l : out.labels)
          l = l == -1 ? 0 : l == -2 ? -1 : l;
        const bridge::PackedImage colours = bridge::toPackedRgb(srg.getColorTesselation());
        // Reads the packed pixels as one run of bytes starting at the first r, which relies on
        // three bytes per pixel without padding. The bytes are copied out while colours is still
        // alive.
        const unsigned char* bytes = &colours.getData()->r;
        out.colours.assign(bytes, bytes + 3 * colours.getSize());
        return out;
      });
}

TEST(SegmentMarkersLabels, EqualsTheEngineWithTheSameSeeds) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 24; ++trial) {
    const int width = 1 + static_cast<int>(random() % 40), height = 1 + random() % 30;
    const int pixelCount = width * height;
    // Capped at the pixel count because a marker above it is refused; a 2 x 3 image gets at most 6
    // groups.
    const int groups = 1 + static_cast<int>(random() % std::min(pixelCount, 300));
    const Bytes image = randomImage(pixelCount, random);
    const Ints markers = randomMarkers(pixelCount, groups, 1 + trial % 8, random);
    // The mode repeats every 3 trials and the density every 8, so 24 trials pair each mode with
    // each density once. Boundary mode falls on the odd trials, four for each mode.
    const MarkerOptions options = inMode(trial % 3, trial % 2 == 1);
    SCOPED_TRACE("trial " + std::to_string(trial));
    const Output got = run(image, markers, width, height, options);
    const Output want = engineRun(image, markers, width, height, options);
    EXPECT_EQ(got.labels, want.labels);
    EXPECT_EQ(got.colours, want.colours);
  }
}

// With markers 1 and 2 only, segment()'s bytes are the labels, unreached
// (255 there, 0 here) aside.
TEST(SegmentMarkersLabels, TwoGroupsEqualSegment) {
  std::mt19937 random(13);
  for (int trial = 0; trial < 30; ++trial) {
    const int width = 1 + static_cast<int>(random() % 50), height = 1 + random() % 50;
    const int pixelCount = width * height;
    const Bytes image = randomImage(pixelCount, random);
    const Ints markers = randomMarkers(pixelCount, 2, 1 + trial, random);
    // Narrowing to bytes loses nothing here, as the markers are only 0, 1 and 2.
    const Bytes mask(markers.begin(), markers.end());
    for (int mode : {luvMode, rgbMode, grayMode}) {
      Bytes bytes(mask.size());
      segment(image.data(), mask.data(), bytes.data(), width, height, mode);
      Ints expected(bytes.begin(), bytes.end());
      for (int& e : expected)
        e = e == 255 ? 0 : e;
      EXPECT_EQ(run(image, markers, width, height, inMode(mode)).labels, expected)
          << "trial " << trial << ", mode " << mode;
    }
  }
}

// The markers are read before the labels are written, so one buffer can be
// both.
TEST(SegmentMarkersLabels, LabelsMayBeTheMarkers) {
  std::mt19937 random(19);
  const int width = 12, height = 9;
  const Bytes image = randomImage(width * height, random);
  const Ints markers = randomMarkers(width * height, 5, 10, random);
  for (bool boundaries : {false, true}) {
    // A fresh copy for each mode, since the call overwrites its markers with labels; the original
    // stays for the comparison run.
    Ints shared = markers;
    segmentMarkers(image.data(), shared.data(), shared.data(), width, height,
                   inMode(luvMode, boundaries));
    EXPECT_EQ(shared, run(image, markers, width, height, inMode(luvMode, boundaries)).labels)
        << (boundaries ? "boundary mode" : "nearest-value mode");
  }
}

// Two flat patches, each one region: its mean is its colour, back in 8-bit
// RGB as the mode sees it (grey: the rounded channel mean in all three).
TEST(SegmentMarkersColours, FlatRegionsShowTheirColour) {
  const unsigned char a[3] = {200, 30, 91}, b[3] = {4, 250, 128};
  Bytes image;
  Ints markers;
  for (int i = 0; i < 8; ++i) {
    // i % 4 is the column: columns 0 and 1 hold colour a, columns 2 and 3 colour b, in both rows.
    // The seeds sit in opposite corners, pixels 0 and 7.
    const unsigned char* c = i % 4 < 2 ? a : b;
    image.insert(image.end(), c, c + 3);
    markers.push_back(i == 0 ? 1 : i == 7 ? 2 : 0);
  }
  for (int mode : {luvMode, rgbMode}) {
    EXPECT_EQ(run(image, markers, 4, 2, inMode(mode)).colours, image) << "mode " << mode;
    // Boundary pixels are in no region and show black.
    const Output lined = run(image, markers, 4, 2, inMode(mode, true));
    Bytes expected = image;
    for (std::size_t i = 0; i < 8; ++i) {
      if (lined.labels[i] == -1) std::fill_n(expected.begin() + 3 * i, 3, 0);
    }
    EXPECT_EQ(lined.colours, expected) << "mode " << mode;
    // The expected colours above are built from the labels under test, so they alone would accept
    // a result that is all boundary and all black. The fixed count of 2 rules that out.
    EXPECT_EQ(std::count(lined.labels.begin(), lined.labels.end(), -1), 2) << "mode " << mode;
  }
  Bytes grey;
  for (int i = 0; i < 8; ++i)
    grey.insert(grey.end(), 3, i % 4 < 2 ? 107 : 127);  // 321 / 3 and 382 / 3 rounded
  EXPECT_EQ(run(image, markers, 4, 2, inMode(grayMode)).colours, grey);
}

TEST(SegmentMarkersProgress, ReportsUpToOneAndChangesNothing) {
  std::mt19937 random(17);
  const int width = 64, height = 48;
  const Bytes image = randomImage(width * height, random);
  const Ints markers = randomMarkers(width * height, 9, 50, random);
  MarkerOptions watched = inMode(luvMode, true);
  std::vector<double> fractions;
  // The callback holds fractions by reference, also in the copy of the options that run() makes,
  // so the vector must outlive the call. Returning true lets the run go on.
  watched.progress = [&](double f) {
    fractions.push_back(f);
    return true;
  };
  const Output got = run(image, markers, width, height, watched);
  const Output plain = run(image, markers, width, height, inMode(luvMode, true));
  EXPECT_EQ(got.labels, plain.labels);
  EXPECT_EQ(got.colours, plain.colours);
  // An assertion that stops the test, because back() below is undefined on an empty vector. Two
  // reports mean at least one came before the final 1.0.
  ASSERT_GE(fractions.size(), 2u);
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
  EXPECT_EQ(fractions.back(), 1.0);
}

TEST(SegmentMarkersProgress, CancellingLeavesTheOutputsUntouched) {
  MarkerOptions options = inMode(grayMode);
  // Refuses from 0.5 upwards, so the final report of 1.0 would cancel the run even if no fraction
  // near the middle were reported.
  options.progress = [](double f) { return f < 0.5; };
  // The buffers live here and not in run(), whose Output would be lost when the exception leaves
  // it.
  Output out{Ints(6, untouched), Bytes(18, untouched)};
  options.meanColours = out.colours.data();
  EXPECT_THROW(
      segmentMarkers(handImage.data(), handMarkers.data(), out.labels.data(), 3, 2, options),
      RunCancelled);
  EXPECT_EQ(out.labels, Ints(6, untouched));
  EXPECT_EQ(out.colours, Bytes(18, untouched));
}

TEST(SegmentMarkersRejects, BadCallsNamingTheFault) {
  struct BadCall {
    const char* name;
    Ints markers;
    int width, height;
    bool nullImage, nullMarkers, nullLabels;
    std::string message;
  };
  const Ints good = handMarkers;
  // The oversized job comes with only six markers, so its size has to be refused before they are
  // read: 65536 * 32768 * 3 is 6442450944. The last two rows each carry two faults, and the
  // message shows which is checked first.
  const BadCall calls[] = {
      {"null image", good, 3, 2, true, false, false, "segmentMarkers(): image is null"},
      {"null markers", good, 3, 2, false, true, false, "segmentMarkers(): markers is null"},
      {"null labels", good, 3, 2, false, false, true, "segmentMarkers(): labels is null"},
      {"zero width", good, 0, 2, false, false, false,
       "segmentMarkers(): width must be at least 1, got 0"},
      {"negative height", good, 3, -2, false, false, false,
       "segmentMarkers(): height must be at least 1, got -2"},
      {"overflowing size", good, 65536, 32768, false, false, false,
       "segmentMarkers(): a 65536 x 32768 image needs 6442450944 bytes, more than 2147483647"},
      {"negative marker",
       {1, 0, 2, 0, -3, 0},
       3,
       2,
       false,
       false,
       false,
       "segmentMarkers(): marker -3 at index 4 is negative"},
      {"marker above the pixel count",
       {1, 0, 7, 0, 0, 0},
       3,
       2,
       false,
       false,
       false,
       "segmentMarkers(): marker 7 at index 2 exceeds the pixel count 6"},
      // Faults are named in the order buffers, size, markers.
      {"null labels before the size", good, 0, 2, false, false, true,
       "segmentMarkers(): labels is null"},
      {"the size before the markers",
       {1, 0, -3, 0, 0, 0},
       3,
       0,
       false,
       false,
       false,
       "segmentMarkers(): height must be at least 1, got 0"},
  };
  for (const BadCall& call : calls) {
    Ints labels(6, untouched);
    Bytes colours(18, untouched);
    MarkerOptions options;
    options.meanColours = colours.data();
    try {
      segmentMarkers(call.nullImage ? nullptr : handImage.data(),
                     call.nullMarkers ? nullptr : call.markers.data(),
                     call.nullLabels ? nullptr : labels.data(), call.width, call.height, options);
      // Reached only when the call returns normally. It records a failure without leaving the
      // loop, so the remaining rows still run.
      ADD_FAILURE() << call.name << ": nothing thrown";
    } catch (const std::invalid_argument& e) {
      // The right side is a std::string, so the text is compared and not the pointers.
      EXPECT_EQ(e.what(), call.message) << call.name;
    }
    // Checked after the catch, so that a refused call is also shown to write nothing before it
    // throws.
    EXPECT_EQ(labels, Ints(6, untouched)) << call.name;
    EXPECT_EQ(colours, Bytes(18, untouched)) << call.name;
  }
}

}  // namespace
