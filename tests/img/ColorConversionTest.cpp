// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "img/ColorConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "img/ByteRounding.h"
#include "img/RoundedPowers.h"
#include "support/FloatBits.h"

namespace {

using img::luv;
using img::RGB;
using Rgb8 = RGB<unsigned char>;

luv luvOf(unsigned char r, unsigned char g, unsigned char b) {
  img::Array<Rgb8> in(1);
  in.getWritableData()[0] = Rgb8{r, g, b};
  return img::to_luv(in).getData()[0];
}

Rgb8 rgbOf(luv colour) {
  img::Array<luv> in(1);
  in.getWritableData()[0] = colour;
  return img::to_rgb(in).getData()[0];
}

bool sameBits(const luv& a, const luv& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

using support::bitsOf;

// FNV-1a over a buffer's bytes, from its offset basis or going on from the
// hash of the bytes before them.
constexpr std::uint64_t kFnvOffsetBasis = 1469598103934665603u;
std::uint64_t digestOf(const void* data, std::size_t size, std::uint64_t hash = kFnvOffsetBasis) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i)
    hash = (hash ^ bytes[i]) * 1099511628211u;
  return hash;
}

TEST(ColorConversion, BlackIsExactlyZero) {
  EXPECT_TRUE(sameBits(luvOf(0, 0, 0), luv{0, 0, 0}));
}

// Every colour, in shards of 32 reds (4096 x 512 pixels, each of its colours
// once), which ctest runs side by side.
constexpr unsigned kRedsPerShard = 32;
constexpr unsigned kShards = 256 / kRedsPerShard;
constexpr int kShardWidth = 4096;
constexpr int kShardHeight = 512;
constexpr unsigned kShardColours = kShardWidth * kShardHeight;
static_assert(kShardColours * kShards == 1u << 24, "the shards together hold every colour once");

// Writes the colours of a shard in order, blue fastest.
void fillShard(Rgb8* pixels, unsigned shard) {
  const unsigned first = shard * kShardColours;
  for (unsigned i = 0; i < kShardColours; ++i) {
    const unsigned colour = first + i;
    pixels[i] = Rgb8{static_cast<unsigned char>(colour >> 16),
                     static_cast<unsigned char>(colour >> 8), static_cast<unsigned char>(colour)};
  }
}

class EveryColour : public ::testing::TestWithParam<unsigned> {};

// The bits of every L*u*v* value are fixed: the exact bits of white and red
// here, and a hash over the conversion of all 16,777,216 colours below. A
// regrouped product or a fused multiply-add changes them.
TEST(ColorConversion, LuvBitsAreFixed) {
  const luv white = luvOf(255, 255, 255);
  EXPECT_EQ(bitsOf(white.L), 0x4059000000000000u);
  EXPECT_EQ(bitsOf(white.u), 0x3f41214adb2adc00u);
  EXPECT_EQ(bitsOf(white.v), 0x3f311b36f32b6000u);
  const luv red = luvOf(255, 0, 0);
  EXPECT_EQ(bitsOf(red.L), 0x404a9ecb95f3191eu);
  EXPECT_EQ(bitsOf(red.u), 0x4065e07b3e7caf4eu);
  EXPECT_EQ(bitsOf(red.v), 0x4042e04917f9e6bdu);
}

// The hash over every colour's L*u*v* value, in colour order, taken a shard at
// a time: each shard goes on from the hash where the one before it ends, and
// the last ends on the hash of them all.
constexpr std::uint64_t kLuvHashAfterShard[kShards] = {
    0x5d7576288d962652u, 0xbe81681de786e0bdu, 0x01f155a044665405u, 0x75955772cd95f582u,
    0xec06b3e9ebd8594fu, 0x7ead55324fd6ef61u, 0xac0e86ea6ab7cf85u, 0x0276521afc80d672u};

TEST_P(EveryColour, LuvBitsAreFixed) {
  const unsigned shard = GetParam();
  img::Array<Rgb8> colours(kShardColours);
  fillShard(colours.getWritableData(), shard);
  const img::Array<luv> converted = img::to_luv(colours);
  const std::uint64_t before = shard == 0 ? kFnvOffsetBasis : kLuvHashAfterShard[shard - 1];
  EXPECT_EQ(digestOf(converted.getData(), sizeof(luv) * converted.getSize(), before),
            kLuvHashAfterShard[shard]);
}

// The cube root in L is not the nearest double for 15,226 values of Y, where
// the values were fixed by a pow that rounds the other way: the farther of
// the two doubles around Y^(1/3) lies above the nearest for (0, 3, 127) and
// below it for (0, 4, 146); for (217, 165, 141) the power lies farthest from
// the midpoint between them of all such Y, 0.0074 of their gap.
TEST(ColorConversion, CubeRootIsTheFixedOneWhereItIsNotTheNearest) {
  const struct {
    unsigned char r, g, b;
    std::uint64_t L, nearestL;
  } cases[] = {{0, 3, 127, 0x40390ff8a5cd1b0au, 0x40390ff8a5cd1b08u},
               {0, 4, 146, 0x403b7231b5f00d94u, 0x403b7231b5f00d96u},
               {217, 165, 141, 0x40558c060e1fd553u, 0x40558c060e1fd552u}};
  for (const auto& c : cases) {
    const double L = luvOf(c.r, c.g, c.b).L;
    EXPECT_EQ(bitsOf(L), c.L) << int(c.r) << ',' << int(c.g) << ',' << int(c.b);
    const double Y = 0.212671 * (c.r / 255.0) + 0.71516 * (c.g / 255.0) + 0.072169 * (c.b / 255.0);
    EXPECT_EQ(bitsOf(116 * img::detail::powOneThird(Y) - 16), c.nearestL);
  }
}

// to_rgb's bytes are fixed for values beyond the colours' own: one hash over
// 2^20 L*u*v* values drawn uniformly from L 0 .. 100, u -134 .. 220,
// v -140 .. 122, a box around every colour's L*u*v*.
TEST(ColorConversion, RgbBytesAreFixed) {
  std::mt19937_64 random(1);
  const auto uniform = [&random](double low, double high) {
    return low + (high - low) * (static_cast<double>(random() >> 11) * 0x1p-53);
  };
  img::Array<luv> values(1u << 20);
  for (unsigned i = 0; i < values.getSize(); ++i)
    values.getWritableData()[i] = {uniform(0, 100), uniform(-134, 220), uniform(-140, 122)};
  const img::Array<Rgb8> bytes = img::to_rgb(values);
  EXPECT_EQ(digestOf(bytes.getData(), sizeof(Rgb8) * bytes.getSize()), 0x31ba3b3897edd673u);
}

TEST(ColorConversion, ZeroLightnessIsBlackWhateverTheChroma) {
  for (const luv& colour : {luv{0, 0, 0}, luv{0, 50, -70}, luv{0, -1e300, 1e300}}) {
    const Rgb8 rgb = rgbOf(colour);
    EXPECT_EQ(rgb.r, 0);
    EXPECT_EQ(rgb.g, 0);
    EXPECT_EQ(rgb.b, 0);
  }
}

TEST(ColorConversion, StatedColoursConvertToTheirLuvValues) {
  struct Case {
    unsigned char r, g, b;
    double L, u, v, tolerance;
  };
  const Case cases[] = {
      {255, 255, 255, 100, 0.000523, 0.000261, 1e-6},
      {255, 0, 0, 53.2406, 175.015, 37.7522, 1e-3},
      {0, 255, 0, 87.7351, -83.0770, 107.3926, 1e-3},
      {0, 0, 255, 32.2957, -9.4046, -130.3394, 1e-3},
  };
  for (const Case& c : cases) {
    const luv out = luvOf(c.r, c.g, c.b);
    EXPECT_NEAR(out.L, c.L, c.tolerance) << int(c.r) << ',' << int(c.g) << ',' << int(c.b);
    EXPECT_NEAR(out.u, c.u, c.tolerance) << int(c.r) << ',' << int(c.g) << ',' << int(c.b);
    EXPECT_NEAR(out.v, c.v, c.tolerance) << int(c.r) << ',' << int(c.g) << ',' << int(c.b);
  }
}

TEST(ColorConversion, DarkRedTakesTheLinearBranch) {
  const double Y = 0.212671 * (1 / 255.0);
  EXPECT_EQ(luvOf(1, 0, 0).L, 903.3 * Y);
  EXPECT_NEAR(luvOf(1, 0, 0).L, 0.753356, 1e-6);
}

TEST(ColorConversion, ChannelRoundingClampsAndRoundsHalfUp) {
  const struct {
    double in;
    unsigned char out;
  } cases[] = {{254.5, 255},
               {0.49, 0},
               {255.4, 255},
               {300, 255},
               {-0.3, 0},
               {-50, 0},
               {127.5, 128},
               {127.49, 127},
               {0.5, 1},
               {255, 255},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases)
    EXPECT_EQ(img::detail::roundToByte(c.in), c.out) << c.in;
}

TEST(ColorConversion, NotANumberBecomesZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Rgb8 rgb = rgbOf(luv{nan, 1, 1});
  EXPECT_EQ(rgb.r, 0);
  EXPECT_EQ(rgb.g, 0);
  EXPECT_EQ(rgb.b, 0);
}

// Every 8-bit colour comes back exactly, and the Image and Array overloads
// agree bit for bit on the way there and back.
TEST_P(EveryColour, RoundTripsExactlyThroughEveryOverload) {
  img::Image<Rgb8> image(kShardWidth, kShardHeight);
  img::Array<Rgb8> array(kShardColours);
  Rgb8* pixels = image.getWritableData();
  fillShard(pixels, GetParam());
  std::memcpy(array.getWritableData(), pixels, sizeof(Rgb8) * kShardColours);

  const img::Image<luv> luvImage = img::to_luv(image);
  const img::Array<luv> luvArray = img::to_luv(array);
  const img::Image<luv> luvBytes =
      img::to_luv(reinterpret_cast<const unsigned char*>(pixels), kShardWidth, kShardHeight);
  ASSERT_EQ(luvImage.getWidth(), kShardWidth);
  ASSERT_EQ(luvImage.getHeight(), kShardHeight);
  ASSERT_EQ(luvArray.getSize(), kShardColours);
  ASSERT_EQ(luvBytes.getWidth(), kShardWidth);
  ASSERT_EQ(luvBytes.getHeight(), kShardHeight);
  EXPECT_EQ(std::memcmp(luvImage.getData(), luvArray.getData(), sizeof(luv) * kShardColours), 0);
  EXPECT_EQ(std::memcmp(luvImage.getData(), luvBytes.getData(), sizeof(luv) * kShardColours), 0);

  const img::Image<Rgb8> back = img::to_rgb(luvImage);
  const img::Array<Rgb8> backArray = img::to_rgb(luvArray);
  ASSERT_EQ(back.getWidth(), kShardWidth);
  ASSERT_EQ(back.getHeight(), kShardHeight);
  EXPECT_EQ(std::memcmp(back.getData(), backArray.getData(), sizeof(Rgb8) * kShardColours), 0);

  unsigned mismatches = 0;
  for (unsigned i = 0; i < kShardColours; ++i) {
    const Rgb8 a = pixels[i], b = back.getData()[i];
    if (a.r != b.r || a.g != b.g || a.b != b.b) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0u);
}

INSTANTIATE_TEST_SUITE_P(ColorConversion, EveryColour, ::testing::Range(0u, kShards),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                           const unsigned red = info.param * kRedsPerShard;
                           return "Reds" + std::to_string(red) + "To" +
                                  std::to_string(red + kRedsPerShard - 1);
                         });

// Repeated colours, and colours that compete for the same remembered slot,
// convert exactly as each does alone.
TEST(ColorConversion, RepeatedColoursConvertAsEachDoesAlone) {
  constexpr unsigned kCount = 200000;
  img::Array<Rgb8> colours(kCount);
  Rgb8* c = colours.getWritableData();
  std::uint32_t state = 12345;
  for (unsigned i = 0; i < kCount; ++i) {
    state = state * 1664525u + 1013904223u;
    const unsigned pick = (state >> 8) % 300;  // few colours, spread over all channels
    c[i] = Rgb8{static_cast<unsigned char>(pick * 37), static_cast<unsigned char>(pick * 91),
                static_cast<unsigned char>(pick)};
  }
  const img::Array<luv> converted = img::to_luv(colours);
  for (unsigned i = 0; i < kCount; ++i) {
    ASSERT_TRUE(sameBits(converted.getData()[i], luvOf(c[i].r, c[i].g, c[i].b))) << "colour " << i;
  }
}

TEST(ColorConversion, SizesCarryOverAndResultsShareNothing) {
  img::Image<Rgb8> wide(5, 1, Rgb8{1, 2, 3});
  const img::Image<luv> converted = img::to_luv(wide);
  EXPECT_EQ(converted.getWidth(), 5);
  EXPECT_EQ(converted.getHeight(), 1);
  EXPECT_EQ(converted.getRefCount(), 1);
  EXPECT_EQ(wide.getRefCount(), 1);

  const img::Image<Rgb8> empty = img::to_rgb(img::Image<luv>(0, 7));
  EXPECT_EQ(empty.getWidth(), 0);
  EXPECT_EQ(empty.getHeight(), 7);
  EXPECT_EQ(empty.getSize(), 0u);
  EXPECT_NE(empty.getData(), nullptr);
}

TEST(ColorConversion, PackedBytesAreCheckedAsAnImageIs) {
  EXPECT_THROW(img::to_luv(nullptr, 2, 3), std::invalid_argument);
  const unsigned char one[3] = {1, 2, 3};
  EXPECT_THROW(img::to_luv(one, -1, 1), std::invalid_argument);
  const img::Image<luv> empty = img::to_luv(nullptr, 0, 5);
  EXPECT_EQ(empty.getWidth(), 0);
  EXPECT_EQ(empty.getHeight(), 5);
  EXPECT_TRUE(sameBits(img::to_luv(one, 1, 1).getData()[0], luvOf(1, 2, 3)));
}

TEST(ColorConversion, ContainersWithoutBufferGiveContainersWithoutBuffer) {
  EXPECT_EQ(img::to_luv(img::Image<Rgb8>()).getData(), nullptr);
  EXPECT_EQ(img::to_luv(img::Array<Rgb8>()).getData(), nullptr);
  EXPECT_EQ(img::to_rgb(img::Image<luv>()).getData(), nullptr);
  EXPECT_EQ(img::to_rgb(img::Array<luv>()).getData(), nullptr);
}

}  // namespace
