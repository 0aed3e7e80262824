// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Widths and heights at the edges of int arithmetic, every one against every
// other, through each layer that takes a size. Buffers end right before an
// inaccessible page, and memory is capped, so a size check that overflows
// shows as a fault or a wrong exception instead of passing unnoticed.

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "FailingAllocation.h"
#include "GuardedBytes.h"
#include "bridge/JavaSrgSegmenter.h"
#include "engine/SRG.h"
#include "img/Image.h"
#include "img/RGB.h"
#include "img/luv.h"

namespace {

using std::to_string;

// Where signed and unsigned 32-bit products of w, h, 3 and 8 wrap.
constexpr int sides[] = {INT_MAX, INT_MIN,    -1,         0,          1,        46341,
                         65536,   1431655765, 1431655766, 1431655767, 715827883};

// No test here may touch more than this, whatever size it asks for.
constexpr std::size_t memoryCap = std::size_t{64} << 20;

struct CappedMemory {
  CappedMemory() { failing_allocation::refuseAbove(memoryCap); }
  ~CappedMemory() { failing_allocation::refuseAbove(SIZE_MAX); }
};

std::string sizeText(long long width, long long height) {
  return to_string(width) + " x " + to_string(height);
}

// Exceptions of type E from `call`, with their message; "" when none.
template <typename E, typename Call>
std::string messageOf(Call call) {
  try {
    call();
  } catch (const E& e) {
    return e.what();
  }
  return "";
}

// What segment() must answer for a size, or "" when it accepts it. Both sides
// are below 2^31, so 3 * width * height is exact in 64 unsigned bits.
std::string segmentRefusal(int width, int height) {
  if (width < 1) return "segment(): width must be at least 1, got " + to_string(width);
  if (height < 1) return "segment(): height must be at least 1, got " + to_string(height);
  const unsigned long long bytes =
      3ULL * static_cast<unsigned>(width) * static_cast<unsigned>(height);
  if (bytes <= INT_MAX) return "";
  return "segment(): a " + sizeText(width, height) + " image needs " + to_string(bytes) +
         " bytes, more than 2147483647";
}

TEST(ExtremeSize, SegmentRefusesWithTheTrueFigureOrRunsOnExactBuffers) {
  CappedMemory cap;
  for (int width : sides) {
    for (int height : sides) {
      SCOPED_TRACE(sizeText(width, height));
      const std::string refusal = segmentRefusal(width, height);
      // An accepted size gets buffers of exactly its length; a refused one
      // gets 16 bytes, which a size check that passed wrongly would overrun.
      const std::size_t pixels =
          refusal.empty() ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 16;
      GuardedBytes image(3 * pixels, 7), mask(pixels, 0), output(pixels, 0x5A);
      const std::string message = messageOf<std::invalid_argument>(
          [&] { segment(image.data(), mask.data(), output.data(), width, height, luvMode); });
      EXPECT_EQ(message, refusal);
      EXPECT_TRUE(output.allEqual(refusal.empty() ? 0xFF : 0x5A));
    }
  }
}

// Sides of an int each may ask for more bytes than 64 bits count.
TEST(ExtremeSize, ImageRefusesMoreBytesThanASizeHolds) {
  EXPECT_EQ(messageOf<std::invalid_argument>([] { img::Image<img::luv>(INT_MAX, INT_MAX); }),
            "img::Image: 2147483647 x 2147483647 is 4611686014132420609 elements, more than "
            "768614336404564650");
}

TEST(ExtremeSize, ImageRefusesImpossibleSizesAndRunsOutOfMemoryOnHugeOnes) {
  CappedMemory cap;
  using Packed = img::Image<img::RGB<unsigned char>>;
  for (int width : sides) {
    for (int height : sides) {
      SCOPED_TRACE(sizeText(width, height));
      const long long elements = static_cast<long long>(width) * height;
      if (width < 0 || height < 0) {
        EXPECT_EQ(messageOf<std::invalid_argument>([&] { Packed(width, height); }),
                  "img::Image: negative size " + sizeText(width, height));
      } else if (3 * static_cast<unsigned long long>(elements) > memoryCap) {
        EXPECT_THROW(Packed(width, height), std::bad_alloc);
      } else {
        const Packed image(width, height);
        EXPECT_EQ(image.getWidth(), width);
        EXPECT_EQ(image.getHeight(), height);
        EXPECT_EQ(image.getSize(), static_cast<std::size_t>(elements));
      }
    }
  }
}

// Every image the capped memory can hold, with one seed at (0, 0): the seed
// lies outside an empty image, and takes every pixel of any other.
TEST(ExtremeSize, ProcessImageRunsOnEveryImageThatCanBeMade) {
  CappedMemory cap;
  for (int width : sides) {
    for (int height : sides) {
      SCOPED_TRACE(sizeText(width, height));
      if (width < 0 || height < 0) continue;
      const unsigned long long elements = static_cast<unsigned long long>(width) * height;
      if (elements > memoryCap / sizeof(float)) continue;
      const img::Image<float> image(width, height, 1.0f);
      SRG<float> srg;
      srg.addSeedGroup();
      srg.addSeed(0, 0, 0);
      const std::string message =
          messageOf<std::invalid_argument>([&] { srg.processImage(image, false); });
      if (elements == 0) {
        EXPECT_EQ(message, "SRG::processImage(): seed 0 (x 0, y 0, group 0) lies outside the " +
                               sizeText(width, height) + " image");
        continue;
      }
      EXPECT_EQ(message, "");
      const img::Image<int> labels = srg.getLabelTesselation();
      ASSERT_EQ(labels.getSize(), elements);
      EXPECT_EQ(std::vector<int>(labels.getData(), labels.getData() + elements),
                std::vector<int>(elements, 0));
      EXPECT_EQ(srg.getPixelCount(0), static_cast<int>(elements));
    }
  }
}

// Seeds whose coordinates or group are the table's values taken as unsigned:
// each either lies in the 2 x 3 image or is refused naming its true values.
TEST(ExtremeSize, ProcessImageRefusesSeedsOutsideWithTheirTrueCoordinates) {
  const img::Image<float> image(2, 3, 1.0f);
  for (int a : sides) {
    for (int b : sides) {
      const unsigned x = static_cast<unsigned>(a), y = static_cast<unsigned>(b);
      SCOPED_TRACE("x " + to_string(x) + ", y " + to_string(y));
      SRG<float> placed;
      placed.addSeedGroup();
      placed.addSeed(0, x, y);
      const std::string seed =
          "SRG::processImage(): seed 0 (x " + to_string(x) + ", y " + to_string(y) + ", group 0)";
      EXPECT_EQ(messageOf<std::invalid_argument>([&] { placed.processImage(image, true); }),
                x < 2 && y < 3 ? "" : seed + " lies outside the 2 x 3 image");

      SRG<float> grouped;
      grouped.addSeedGroup();
      grouped.addSeed(x, 0, 1);
      EXPECT_EQ(messageOf<std::invalid_argument>([&] { grouped.processImage(image, true); }),
                x < 1 ? ""
                      : "SRG::processImage(): seed 0 (x 0, y 1, group " + to_string(x) +
                            ") names a group not below the group count 1");
    }
  }
}

}  // namespace
