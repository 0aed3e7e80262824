// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "img/ColorConversion.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "img/LightnessRoot.h"
#include "img/LuvFormulas.h"
#include "img/MapElements.h"
#include "img/RoundedPowers.h"
#include "support/BlockMemory.h"

namespace img {
namespace {

using detail::Shares;

luv fromXyz(const Shares& xyz) {
  return detail::luvFromXyz(xyz, detail::lightnessRoot);
}

RGB<unsigned char> toRgb(const luv& in) {
  return detail::rgbFromLuv(in, detail::cube);
}

// Photos repeat colours, and the cube root is the dearest step, so one
// conversion remembers recent colours in a direct-mapped table; the channel
// products come from tables of all 256 byte values. Both give exactly the
// bits of computing each colour afresh.
class RememberingToLuv {
 public:
  explicit RememberingToLuv(unsigned pixelCount)
      : bits(tableBits(pixelCount)),
        table(support::allocateElements<Entry>(std::size_t{1} << bits)) {
    std::uninitialized_value_construct_n(table.get(), std::size_t{1} << bits);
    for (int byte = 0; byte < 256; ++byte) {
      const auto channel = static_cast<unsigned char>(byte);
      red[byte] = detail::sharesOf(detail::kRed, channel);
      green[byte] = detail::sharesOf(detail::kGreen, channel);
      blue[byte] = detail::sharesOf(detail::kBlue, channel);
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
      entry.colour = fromXyz(detail::xyzOf(red[in.r], green[in.g], blue[in.b]));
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
  support::BlockPtr<Entry> table;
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
