// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Colour conversion on any input. The bytes, read as packed RGB, must survive
// to_rgb(to_luv(c)) exactly; the same bytes, read as raw L*u*v* doubles (not
// numbers, infinities and huge values included), must convert back without
// fault. The Image and Array overloads agree bit for bit on both.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "img/Array.h"
#include "img/ColorConversion.h"
#include "img/Image.h"
#include "img/RGB.h"
#include "img/luv.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

// An image of `count` elements in one row and an array of the same elements,
// filled from the input's bytes.
template <typename T>
struct Row {
  Row(const std::uint8_t* data, unsigned count) : image(static_cast<int>(count), 1), array(count) {
    std::memcpy(image.getWritableData(), data, sizeof(T) * count);
    std::memcpy(array.getWritableData(), data, sizeof(T) * count);
  }
  img::Image<T> image;
  img::Array<T> array;
};

template <typename T>
bool sameBytes(const T* a, const T* b, unsigned count) {
  return count == 0 || std::memcmp(a, b, sizeof(T) * count) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto colours = static_cast<unsigned>(size / sizeof(img::RGB<unsigned char>));
  const Row<img::RGB<unsigned char>> rgb(data, colours);
  const img::Image<img::luv> luvImage = img::to_luv(rgb.image);
  const img::Array<img::luv> luvArray = img::to_luv(rgb.array);
  fuzzCheck(sameBytes(luvImage.getData(), luvArray.getData(), colours),
            "to_luv: Image and Array agree");
  const img::Image<img::RGB<unsigned char>> back = img::to_rgb(luvImage);
  fuzzCheck(back.getWidth() == static_cast<int>(colours) && back.getHeight() == 1,
            "to_rgb keeps the size");
  fuzzCheck(sameBytes(back.getData(), rgb.image.getData(), colours),
            "every colour survives the round trip");

  const auto values = static_cast<unsigned>(size / sizeof(img::luv));
  const Row<img::luv> luv(data, values);
  const img::Image<img::RGB<unsigned char>> fromImage = img::to_rgb(luv.image);
  const img::Array<img::RGB<unsigned char>> fromArray = img::to_rgb(luv.array);
  fuzzCheck(sameBytes(fromImage.getData(), fromArray.getData(), values),
            "to_rgb: Image and Array agree");
  return 0;
}
