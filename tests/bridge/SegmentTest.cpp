// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/JavaSrgSegmenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A packed image of `pixelCount` pixels, every one the grey value `value`.
Bytes uniformImage(int pixelCount, unsigned char value) {
  // The cast makes the product a size_t, so it is not computed in int.
  return Bytes(3 * static_cast<std::size_t>(pixelCount), value);
}

// A packed image whose pixel i is the grey value values[i].
Bytes greyImage(const Bytes& values) {
  Bytes image;
  for (unsigned char v : values)
    image.insert(image.end(), {v, v, v});
  return image;
}

// Builds its own generator, so the same seed gives the same image each time, as tests that rebuild
// it for every mode rely on.
Bytes randomImage(int pixelCount, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  Bytes image(3 * static_cast<std::size_t>(pixelCount));
  for (unsigned char& b : image)
    b = static_cast<unsigned char>(byte(random));
  return image;
}

// The fill 0x77 is none of 1, 2 and 255, the bytes these tests expect, so a pixel left unwritten
// fails the comparison.
Bytes run(const Bytes& image, const Bytes& mask, int width, int height, int mode) {
  Bytes output(mask.size(), 0x77);
  segment(image.data(), mask.data(), output.data(), width, height, mode);
  return output;
}

TEST(SegmentLabels, NoSeedLeavesEveryPixelUnreached) {
  const Bytes mask(12, 0);
  for (int mode : {luvMode, rgbMode, grayMode}) {
    EXPECT_EQ(run(randomImage(12, 1), mask, 4, 3, mode), Bytes(12, 255)) << "mode " << mode;
  }
}

// With one seed there is no rival group, so even a random image is taken whole. Group 1 is empty,
// which must not shift the label 2.
TEST(SegmentLabels, SingleSeedOfGroupTwoTakesEveryPixel) {
  Bytes mask(20, 0);
  mask[13] = 2;
  for (int mode : {rgbMode, grayMode, luvMode}) {
    EXPECT_EQ(run(randomImage(20, 2), mask, 5, 4, mode), Bytes(20, 2)) << "mode " << mode;
  }
}

// All pixels are seeds of one value, so the labels can only come from the mask, not from closeness
// in colour.
TEST(SegmentLabels, SeedsKeepTheirOwnGroups) {
  const Bytes mask = {1, 2, 1, 2};
  for (int mode : {luvMode, rgbMode, grayMode}) {
    EXPECT_EQ(run(uniformImage(4, 90), mask, 2, 2, mode), (Bytes{1, 2, 1, 2})) << "mode " << mode;
  }
}

// Red and green have the same grey value, so in grey mode the middle pixel
// ties and goes to its first neighbour (the red seed); in colour it is green.
TEST(SegmentLabels, ModeChoosesThePixelType) {
  // The channel sums are all 255, so each pixel is grey 85. In RGB the middle pixel differs from
  // the green seed by 5 in two channels, and from the red one by 255 and 250 in the first two.
  const Bytes image = {255, 0, 0, 0, 250, 5, 0, 255, 0};
  const Bytes mask = {1, 0, 2};
  EXPECT_EQ(run(image, mask, 3, 1, rgbMode), (Bytes{1, 2, 2}));
  EXPECT_EQ(run(image, mask, 3, 1, luvMode), (Bytes{1, 2, 2}));
  EXPECT_EQ(run(image, mask, 3, 1, grayMode), (Bytes{1, 1, 2}));
}

TEST(SegmentLabels, EveryOtherModeIsLuv) {
  const int width = 9, height = 7;
  const Bytes image = randomImage(width * height, 3);
  Bytes mask(width * height, 0);
  mask[10] = 1;
  mask[31] = 2;
  mask[52] = 1;
  mask[60] = 2;
  const Bytes luv = run(image, mask, width, height, luvMode);
  // A mode outside the named ones, negative or large, is not refused but gives the same bytes as
  // luvMode.
  for (int mode : {3, -1, 1000}) {
    EXPECT_EQ(run(image, mask, width, height, mode), luv) << "mode " << mode;
  }
}

// Width 3, height 2: pixel 3 is the bottom-left corner, walled in by dark
// group-1 pixels, so it joins group 1 although its value is the group-2 seed's.
// Read as 2 x 3, pixel 3 would touch the group-2 seed and join it.
TEST(SegmentLabels, WidthIsColumnsAndHeightIsRows) {
  // Pixels 1 and 4 match the group 1 seed and pixel 2 the group 2 seed. That leaves pixel 3, value
  // 200, with neighbours 0, 1 and 4 only, all in group 1.
  const Bytes image = greyImage({0, 0, 200, 200, 0, 200});
  const Bytes mask = {1, 0, 0, 0, 0, 2};
  for (int mode : {luvMode, rgbMode, grayMode}) {
    EXPECT_EQ(run(image, mask, 3, 2, mode), (Bytes{1, 1, 2, 1, 1, 2})) << "mode " << mode;
  }
}

// A line of pixels has neighbours along one axis only. The buffers are the same for both shapes,
// so the split must fall at the step from 0 to 255 either way.
TEST(SegmentLabels, OnePixelWideAndHighImages) {
  const Bytes image = greyImage({0, 0, 0, 255, 255});
  const Bytes mask = {1, 0, 0, 0, 2};
  const Bytes expected = {1, 1, 1, 2, 2};
  for (int mode : {luvMode, rgbMode, grayMode}) {
    EXPECT_EQ(run(image, mask, 1, 5, mode), expected) << "1 x 5, mode " << mode;
    EXPECT_EQ(run(image, mask, 5, 1, mode), expected) << "5 x 1, mode " << mode;
  }
  // A single pixel has no neighbour: it keeps its seed's group, or stays 255 without one.
  EXPECT_EQ(run(greyImage({7}), {2}, 1, 1, luvMode), Bytes{2});
  EXPECT_EQ(run(greyImage({7}), {0}, 1, 1, luvMode), Bytes{255});
}

TEST(SegmentOutput, WritesEveryPixelAndNothingBeyond) {
  const int width = 6, height = 5, pixels = width * height;
  const std::size_t guard = 16;
  Bytes mask(pixels, 0);
  mask[0] = 1;
  mask[pixels - 1] = 2;
  const Bytes image = randomImage(pixels, 4);
  Bytes buffer(guard + pixels + guard, 0xAB);
  // The output starts 16 bytes into the buffer, so writes just before or after the image land in
  // the guards and change their 0xAB.
  segment(image.data(), mask.data(), buffer.data() + guard, width, height, rgbMode);

  EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + guard), Bytes(guard, 0xAB));
  EXPECT_EQ(Bytes(buffer.end() - guard, buffer.end()), Bytes(guard, 0xAB));
  // Every pixel can be reached from the two seeds, so 255 is wrong here, and a leftover 0xAB shows
  // a pixel that was never written.
  for (int i = 0; i < pixels; ++i) {
    const unsigned char label = buffer[guard + i];
    EXPECT_TRUE(label == 1 || label == 2) << "pixel " << i << " has " << int{label};
  }
  EXPECT_EQ(buffer[guard], 1);
  EXPECT_EQ(buffer[guard + pixels - 1], 2);
}

// The mask is read before the output is written, so one buffer can be both.
TEST(SegmentOutput, OutputMayBeTheMask) {
  const int width = 7, height = 5, pixels = width * height;
  const Bytes image = randomImage(pixels, 5);
  Bytes mask(pixels, 0);
  mask[3] = 1;
  mask[20] = 2;
  mask[34] = 1;
  for (int mode : {luvMode, rgbMode, grayMode}) {
    // Copied anew for each mode: the call replaces the mask with labels, and reusing it would hand
    // the next mode an image seeded at every pixel.
    Bytes shared = mask;
    segment(image.data(), shared.data(), shared.data(), width, height, mode);
    EXPECT_EQ(shared, run(image, mask, width, height, mode)) << "mode " << mode;
  }
}

// One refused call and the text its exception must contain. badMaskByte counts only when
// badMaskIndex is 0 or more, and the index must stay below 16, the size of the test's mask.
struct BadCall {
  const char* name;
  bool imageMissing, maskMissing, outputMissing;
  int width, height;
  int badMaskIndex;  // -1: a valid mask
  unsigned char badMaskByte;
  const char* message;
};

// What a failing case prints for its parameter: the call it makes.
void PrintTo(const BadCall& call, std::ostream* os) {
  *os << call.name << ": segment(" << (call.imageMissing ? "null" : "image") << ", "
      << (call.maskMissing ? "null" : "mask") << ", " << (call.outputMissing ? "null" : "output")
      << ", " << call.width << ", " << call.height << ")";
  // The braces turn the byte into an int, so the stream prints its number rather than a character.
  if (call.badMaskIndex >= 0)
    *os << " with mask[" << call.badMaskIndex << "] = " << int{call.badMaskByte};
}

class SegmentRejects : public testing::TestWithParam<BadCall> {};

// An exception of another type is not caught here and fails the test, as does a call that returns
// normally.
TEST_P(SegmentRejects, WithAMessageAndTheOutputUntouched) {
  const BadCall& call = GetParam();
  // Real buffers of a 4 x 4 image: an oversized call must fail before reading.
  Bytes image = uniformImage(16, 10), mask(16, 0), output(16, 0x5A);
  // A valid seed ahead of any bad byte, so in the mask cases the fault comes after an acceptable
  // entry.
  mask[3] = 1;
  if (call.badMaskIndex >= 0) mask[call.badMaskIndex] = call.badMaskByte;
  try {
    segment(call.imageMissing ? nullptr : image.data(), call.maskMissing ? nullptr : mask.data(),
            call.outputMissing ? nullptr : output.data(), call.width, call.height, luvMode);
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    // Matches a part of the message, so a case may give only its telling words.
    EXPECT_THAT(e.what(), testing::HasSubstr(call.message));
  }
  // The bad byte at index 15 is the mask's last, so the whole mask has to be checked before the
  // first output byte is written.
  EXPECT_EQ(output, Bytes(16, 0x5A));
}

// 40000 x 20000 is 800,000,000 pixels, which fits an int, but the 2,400,000,000 bytes do not.
// 65536 x 65536 is 2^32 pixels, which would wrap to 0 in 32 bits and look small. The closing
// lambda makes each name part of the test's name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    BadCalls, SegmentRejects,
    testing::Values(
        BadCall{"NullImage", true, false, false, 4, 4, -1, 0, "segment(): image is null"},
        BadCall{"NullMask", false, true, false, 4, 4, -1, 0, "segment(): mask is null"},
        BadCall{"NullOutput", false, false, true, 4, 4, -1, 0, "segment(): output is null"},
        BadCall{"ZeroWidth", false, false, false, 0, 4, -1, 0, "width must be at least 1, got 0"},
        BadCall{"ZeroHeight", false, false, false, 4, 0, -1, 0, "height must be at least 1, got 0"},
        BadCall{"NegativeWidth", false, false, false, -4, 4, -1, 0,
                "width must be at least 1, got -4"},
        BadCall{"NegativeHeight", false, false, false, 4, -1, -1, 0,
                "height must be at least 1, got -1"},
        BadCall{"PackedBytesOverflow", false, false, false, 40000, 20000, -1, 0,
                "a 40000 x 20000 image needs 2400000000 bytes, more than 2147483647"},
        BadCall{"PixelCountOverflow", false, false, false, 65536, 65536, -1, 0,
                "a 65536 x 65536 image needs 12884901888 bytes"},
        BadCall{"MaskByteThree", false, false, false, 4, 4, 9, 3,
                "segment(): mask byte 3 at index 9; seed groups are 1 and 2"},
        BadCall{"MaskByte255", false, false, false, 4, 4, 15, 255,
                "segment(): mask byte 255 at index 15"},
        // Faults are named in the order buffers, size, mask.
        BadCall{"NullMaskBeforeTheSize", false, true, false, 0, 4, -1, 0,
                "segment(): mask is null"},
        BadCall{"TheSizeBeforeTheMask", false, false, false, 4, -1, 9, 3,
                "segment(): height must be at least 1, got -1"}),
    [](const testing::TestParamInfo<BadCall>& info) { return std::string(info.param.name); });

}  // namespace
