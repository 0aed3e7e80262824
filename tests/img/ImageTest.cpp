// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "img/Image.h"

#include <gtest/gtest.h>

#include <climits>

#include <cstring>
#include <stdexcept>
#include <utility>

#include "img/RGB.h"

namespace {

using img::Image;
using img::RGB;

TEST(Image, DefaultHasNoBufferAndZeroSize) {
  Image<float> image;
  EXPECT_EQ(image.getWidth(), 0);
  EXPECT_EQ(image.getHeight(), 0);
  EXPECT_EQ(image.getData(), nullptr);
  // With no buffer there are no owners to count, hence 0; a 0 x 0 image does own a buffer and
  // counts its sharers.
  EXPECT_EQ(image.getRefCount(), 0);
}

TEST(Image, ZeroByZeroHasABufferOfSizeZero) {
  Image<float> image(0, 0);
  EXPECT_NE(image.getData(), nullptr);
  EXPECT_EQ(image.getSize(), 0u);
  Image<float> copy = image;
  EXPECT_EQ(image.getRefCount(), 2);
  // Assigning another image gives up the copy's share of the empty buffer, so its count falls from
  // 2 to 1.
  copy = Image<float>(1, 1);
  EXPECT_EQ(image.getRefCount(), 1);
}

TEST(Image, FillValueReachesEveryElement) {
  const RGB<float> value{1.5f, -2.0f, 3.25f};
  Image<RGB<float>> image(3, 2, value);
  ASSERT_EQ(image.getSize(), 6u);
  EXPECT_EQ(image.getWidth(), 3);
  EXPECT_EQ(image.getHeight(), 2);
  for (unsigned i = 0; i < 6; ++i) {
    // Comparing raw bytes demands the exact bits of all three floats, and relies on RGB<float>
    // having no padding.
    EXPECT_EQ(std::memcmp(&image.getData()[i], &value, sizeof value), 0) << i;
  }
}

TEST(Image, CopyOnWriteKeepsSizeAndLeavesOtherCopy) {
  Image<int> source(2, 3, 4);
  Image<int> copy = source;
  // Both images share one buffer until this call, which must give the copy its own before the 9 is
  // written; index 5 is the last of 2 x 3 elements.
  copy.getWritableData()[5] = 9;
  EXPECT_EQ(source.getData()[5], 4);
  EXPECT_EQ(copy.getWidth(), 2);
  EXPECT_EQ(copy.getHeight(), 3);
  EXPECT_EQ(source.getRefCount(), 1);
}

TEST(Image, AssignmentTakesSizeOver) {
  Image<int> a(4, 1, 1);
  Image<int> b(1, 2, 2);
  b = a;
  EXPECT_EQ(b.getWidth(), 4);
  EXPECT_EQ(b.getHeight(), 1);
  // Equal pointers show that assignment shares the buffer rather than duplicating its elements.
  EXPECT_EQ(b.getData(), a.getData());
}

TEST(Image, PackedRgbIsThreeBytesPerPixelInOrder) {
  Image<RGB<unsigned char>> image(2, 2);
  RGB<unsigned char>* pixels = image.getWritableData();
  pixels[3] = RGB<unsigned char>{10, 20, 30};
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(image.getData());
  // Pixel 3 starts at byte 3 * 3 = 9, so padding or another channel order would break these three
  // checks.
  EXPECT_EQ(bytes[9], 10);
  EXPECT_EQ(bytes[10], 20);
  EXPECT_EQ(bytes[11], 30);
  EXPECT_EQ(sizeof(RGB<unsigned char>) * image.getSize(), 12u);
}

TEST(Image, RejectsNegativeAndOversizedDimensions) {
  // INT_MAX x INT_MAX doubles take more bytes than 64 bits count.
  for (const auto& [width, height] : {std::pair{-1, 2}, {2, -1}, {-1, -1}, {INT_MAX, INT_MAX}}) {
    EXPECT_THROW(Image<double>(width, height), std::invalid_argument) << width << " x " << height;
    EXPECT_THROW(Image<double>(width, height, img::forOverwrite), std::invalid_argument)
        << width << " x " << height;
  }
}

}  // namespace
