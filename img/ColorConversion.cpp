// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "img/ColorConversion.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "img/BlockMemory.h"

#include "img/ByteRounding.h"
#include "img/MapElements.h"

namespace img {
namespace {

constexpr double kUn = 0.197839;
constexpr double kVn = 0.468342;
constexpr double kEpsilon = 0.008856;
constexpr double kKappa = 903.3;
constexpr double kThird = 1.0 / 3.0;

// Every product, quotient and sum below is written in the order it must be
// evaluated; regrouping changes the low bits of u and v for many colours.

// The scaled channel c = byte / 255 contributes a product to each of X, Y and
// Z; a colour's X, Y and Z are the sums of its channels' products, red first.
struct Shares {
  double X, Y, Z;
};

constexpr double kRed[3] = {0.412453, 0.212671, 0.019334};
constexpr double kGreen[3] = {0.35758, 0.71516, 0.119193};
constexpr double kBlue[3] = {0.180423, 0.072169, 0.950227};

luv fromXyz(double X, double Y, double Z) {
  if (Y == 0) return luv{};
  const double L = Y < kEpsilon ? kKappa * Y : 116 * std::pow(Y, kThird) - 16;
  const double d = X + 15 * Y + 3 * Z;
  return luv{L, 13 * L * (4 * X / d - kUn), 13 * L * (9 * Y / d - kVn)};
}

RGB<unsigned char> toRgb(luv in) {
  const double L = in.L;
  if (L == 0) return RGB<unsigned char>{};
  const double u = in.u / 13 / L + kUn;
  const double v = in.v / 13 / L + kVn;
  const double Y = L < 8 ? L / kKappa : std::pow((L + 16) / 116, 3.0);
  const double X = 9 * u * Y / 4 / v;
  const double Z = ((9 / v - 15) * Y - X) / 3;
  const double R = 255 * (3.2404813432 * X - 1.5371515163 * Y - 0.4985363262 * Z);
  const double G = 255 * (-0.96925495 * X + 1.8759900015 * Y + 0.0415559266 * Z);
  const double B = 255 * (0.0556466391 * X - 0.2040413384 * Y + 1.0573110696 * Z);
  return RGB<unsigned char>{detail::roundToByte(R), detail::roundToByte(G), detail::roundToByte(B)};
}

// Photos repeat colours, and the cube root is the dearest step, so one
// conversion remembers recent colours in a direct-mapped table; the channel
// products come from tables of all 256 byte values. Both give exactly the
// bits of computing each colour afresh.
class RememberingToLuv {
 public:
  explicit RememberingToLuv(unsigned pixelCount)
      : bits(tableBits(pixelCount)),
        table(detail::allocateElements<Entry>(std::size_t{1} << bits)) {
    std::uninitialized_value_construct_n(table.get(), std::size_t{1} << bits);
    for (int byte = 0; byte < 256; ++byte) {
      const double c = byte / 255.0;
      red[byte] = Shares{kRed[0] * c, kRed[1] * c, kRed[2] * c};
      green[byte] = Shares{kGreen[0] * c, kGreen[1] * c, kGreen[2] * c};
      blue[byte] = Shares{kBlue[0] * c, kBlue[1] * c, kBlue[2] * c};
    }
  }

  // Converts `count` colours of packed bytes R, G, B. The table is read at
  // random, so the entry of the colour a few pixels ahead is fetched while
  // this one is converted.
  void convert(const unsigned char* in, luv* out, std::size_t count) {
    constexpr std::size_t ahead = 16;
    for (std::size_t i = 0; i < count; ++i) {
      if (i + ahead < count) __builtin_prefetch(&table[slotOf(keyOf(colourAt(in, i + ahead)))]);
      out[i] = (*this)(colourAt(in, i));
    }
  }

 private:
  luv operator()(RGB<unsigned char> in) {
    const std::uint32_t key = keyOf(in);
    Entry& entry = table[slotOf(key)];
    if (entry.key != key) {
      entry.key = key;
      const Shares &r = red[in.r], &g = green[in.g], &b = blue[in.b];
      entry.colour = fromXyz(r.X + g.X + b.X, r.Y + g.Y + b.Y, r.Z + g.Z + b.Z);
    }
    return entry.colour;
  }

  static RGB<unsigned char> colourAt(const unsigned char* in, std::size_t i) {
    return RGB<unsigned char>{in[3 * i], in[3 * i + 1], in[3 * i + 2]};
  }
  static std::uint32_t keyOf(RGB<unsigned char> in) {
    return (std::uint32_t{in.r} << 16) | (std::uint32_t{in.g} << 8) | in.b;
  }
  std::size_t slotOf(std::uint32_t key) const { return (key * 2654435761u) >> (32 - bits); }

  struct Entry {
    std::uint32_t key = ~std::uint32_t{0};  // no colour has all 32 bits set
    luv colour;
  };

  // One entry per 16 pixels, from 16 to 262,144 entries (8 MiB): at most
  // 2 bytes per pixel. Photos of 4 to 16 megapixels hold 100,000 to 500,000
  // colours, and the largest table keeps 85 to 95 % of the lookups as hits.
  static unsigned tableBits(unsigned pixelCount) {
    unsigned bits = 4;
    while (bits < 18 && (std::size_t{16} << bits) < pixelCount)
      ++bits;
    return bits;
  }

  unsigned bits;
  detail::BlockPtr<Entry> table;
  Shares red[256], green[256], blue[256];
};

static_assert(sizeof(RGB<unsigned char>) == 3, "packed 8-bit RGB is three bytes a pixel");

template <template <typename> class Container>
Container<luv> convertToLuv(const Container<RGB<unsigned char>>& rgb) {
  if (!rgb.getData()) return Container<luv>();
  Container<luv> colours = detail::sameShape<luv>(rgb);
  RememberingToLuv(rgb.getSize())
      .convert(reinterpret_cast<const unsigned char*>(rgb.getData()), colours.getWritableData(),
               rgb.getSize());
  return colours;
}

}  // namespace

Image<luv> to_luv(const Image<RGB<unsigned char>>& rgb) {
  return convertToLuv(rgb);
}
Array<luv> to_luv(const Array<RGB<unsigned char>>& rgb) {
  return convertToLuv(rgb);
}
Image<luv> to_luv(const unsigned char* rgb, int width, int height) {
  if (rgb == nullptr && width > 0 && height > 0)
    throw std::invalid_argument("img::to_luv: the pixels are null");
  Image<luv> colours(width, height, forOverwrite);
  RememberingToLuv(colours.getSize()).convert(rgb, colours.getWritableData(), colours.getSize());
  return colours;
}

Image<RGB<unsigned char>> to_rgb(const Image<luv>& colours) {
  return mapElements<RGB<unsigned char>>(colours, toRgb);
}
Array<RGB<unsigned char>> to_rgb(const Array<luv>& colours) {
  return mapElements<RGB<unsigned char>>(colours, toRgb);
}

}  // namespace img
