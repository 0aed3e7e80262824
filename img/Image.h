// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef IMG_IMAGE_H
#define IMG_IMAGE_H

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

#include "img/Array.h"

namespace img {

// A width × height grid of elements in row-major order: the element of column
// x, row y is at index y * width + x. Copies share their elements as Array
// does; Image() has no buffer and a size of 0 × 0.
template <typename T>
class Image {
 public:
  Image() noexcept = default;

  Image(int width, int height)
      : elements(checkedSize(width, height)), width(width), height(height) {}

  // Elements left uninitialised; see ForOverwrite.
  Image(int width, int height, ForOverwrite)
      : elements(checkedSize(width, height), forOverwrite), width(width), height(height) {}

  Image(int width, int height, const T& value) : Image(width, height, forOverwrite) {
    T* data = elements.getWritableData();
    for (std::size_t i = 0, n = elements.getSize(); i < n; ++i)
      data[i] = value;
  }

  int getWidth() const noexcept { return width; }
  int getHeight() const noexcept { return height; }
  std::size_t getSize() const noexcept { return elements.getSize(); }
  int getRefCount() const noexcept { return elements.getRefCount(); }
  const T* getData() const noexcept { return elements.getData(); }
  T* getWritableData() { return elements.getWritableData(); }

 private:
  // Both sides are below 2^31, so the product is exact in 64 bits; its
  // bytes must be too.
  static std::size_t checkedSize(int width, int height) {
    if (width < 0 || height < 0) {
      throw std::invalid_argument("img::Image: negative size " + std::to_string(width) + " x " +
                                  std::to_string(height));
    }
    const unsigned long long size = static_cast<unsigned long long>(width) * height;
    constexpr std::size_t most = std::numeric_limits<std::size_t>::max() / sizeof(T);
    if (size > most) {
      throw std::invalid_argument("img::Image: " + std::to_string(width) + " x " +
                                  std::to_string(height) + " is " + std::to_string(size) +
                                  " elements, more than " + std::to_string(most));
    }
    return static_cast<std::size_t>(size);
  }

  Array<T> elements;
  int width = 0;
  int height = 0;
};

}  // namespace img

#endif
