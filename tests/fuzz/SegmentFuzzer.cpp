// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// segment() with width, height and mode taken whole from the input, and the
// image and mask bytes after them. A size that segment() must accept is folded
// into a small one and gets buffers of exactly the promised length; any other
// size gets buffers of only the input's bytes, which a wrong size check would
// read past. Invariants: a size or mask byte outside the contract throws
// std::invalid_argument and leaves the output untouched; otherwise every
// output byte is 1 or 2 with each seed keeping its group, or 0xFF everywhere
// when the mask has no seed, and the labels are the slow reference's on the
// mode's engine values; nothing around the output is written.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "bridge/JavaSrgSegmenter.h"
#include "img/ColorConversion.h"
#include "img/Image.h"
#include "img/RGB.h"
#include "img/luv.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/reference/GrowthReference.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t guard = 16;
constexpr unsigned char untouched = 0x5A;
constexpr int foldedSide = 64;

// The contract's size rule, computed here independently of the library.
bool acceptedSize(int width, int height) {
  return width >= 1 && height >= 1 &&
         3ULL * static_cast<unsigned>(width) * static_cast<unsigned>(height) <= INT_MAX;
}

int fold(int side) {
  return 1 + (side - 1) % foldedSide;
}

// `count` bytes from the input (zeros once it runs out), at least one so that
// no buffer is null; with `seedsOnly` each is reduced to 0, 1 or 2.
Bytes takeBytes(FuzzInput& in, std::size_t count, bool seedsOnly) {
  Bytes bytes(count == 0 ? 1 : count);
  for (unsigned char& b : bytes)
    b = seedsOnly ? in.byte() % 3 : in.byte();
  return bytes;
}

// The labels of an accepted call with a seed against the slow reference's
// run (tests/reference/GrowthReference.h) on the engine values of the mode:
// groups 1 and 2 seeded from the mask in index order, 8 neighbours,
// nearest-value mode.
template <typename T>
void compareWithReference(std::vector<T> values, const Bytes& mask, int width, int height,
                          const unsigned char* labels) {
  srgref::Problem<T> p;
  p.width = width;
  p.height = height;
  p.groups = 3;
  p.values = std::move(values);
  for (int i = 0; i < width * height; ++i) {
    if (mask[static_cast<std::size_t>(i)] != 0)
      p.seeds.push_back({i % width, i / width, 0, mask[static_cast<std::size_t>(i)]});
  }
  const srgref::Result<T> want = srgref::grow(p);
  for (int i = 0; i < width * height; ++i) {
    const int label = want.labels[static_cast<std::size_t>(i)];
    fuzzCheck(labels[i] == (label < 0 ? 0xFF : label), "the labels are the reference's");
  }
}

void compareWithReference(const Bytes& image, const Bytes& mask, int width, int height, int mode,
                          const unsigned char* labels) {
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (mode == rgbMode || mode == grayMode) {
    std::vector<img::RGB<float>> rgb;
    std::vector<float> grey;
    for (std::size_t i = 0; i < pixels; ++i) {
      const unsigned char r = image[3 * i], g = image[3 * i + 1], b = image[3 * i + 2];
      rgb.push_back({static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)});
      grey.push_back(static_cast<float>((r + g + b) / 3.0));
    }
    if (mode == rgbMode)
      compareWithReference(std::move(rgb), mask, width, height, labels);
    else
      compareWithReference(std::move(grey), mask, width, height, labels);
    return;
  }
  const img::Image<img::luv> luv = img::to_luv(image.data(), width, height);
  compareWithReference(std::vector<img::luv>(luv.getData(), luv.getData() + pixels), mask, width,
                       height, labels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  int width = in.raw<std::int32_t>();
  int height = in.raw<std::int32_t>();
  const int mode = in.raw<std::int32_t>();
  const bool seedsOnly = in.byte() & 1;

  const bool sizeOk = acceptedSize(width, height);
  std::size_t pixels = 0;
  Bytes image, mask;
  if (sizeOk) {
    if (static_cast<long long>(width) * height > foldedSide * foldedSide) {
      width = fold(width);
      height = fold(height);
    }
    pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    image = takeBytes(in, 3 * pixels, false);
    mask = takeBytes(in, pixels, seedsOnly);
  } else {
    image = takeBytes(in, in.remaining() / 2, false);
    mask = takeBytes(in, in.remaining(), seedsOnly);
  }
  bool maskOk = true, hasSeed = false;
  for (std::size_t i = 0; i < pixels; ++i) {
    maskOk = maskOk && mask[i] <= 2;
    hasSeed = hasSeed || mask[i] != 0;
  }

  Bytes output(guard + (sizeOk ? pixels : 1) + guard, untouched);
  bool threw = false;
  try {
    segment(image.data(), mask.data(), output.data() + guard, width, height, mode);
  } catch (const std::invalid_argument&) {
    threw = true;
  }

  fuzzCheck(threw == !(sizeOk && maskOk), "throws exactly for a bad size or mask byte");
  if (threw) {
    for (unsigned char b : output)
      fuzzCheck(b == untouched, "a refused call writes nothing");
    return 0;
  }
  for (std::size_t i = 0; i < guard; ++i) {
    fuzzCheck(output[i] == untouched, "nothing before the output is written");
    fuzzCheck(output[guard + pixels + i] == untouched, "nothing after the output is written");
  }
  for (std::size_t i = 0; i < pixels; ++i) {
    const unsigned char label = output[guard + i];
    if (!hasSeed) {
      fuzzCheck(label == 0xFF, "without a seed every pixel is 0xFF");
    } else {
      fuzzCheck(label == 1 || label == 2, "with a seed every pixel is 1 or 2");
      fuzzCheck(mask[i] == 0 || label == mask[i], "a seed keeps its group");
    }
  }
  compareWithReference(image, mask, width, height, mode, output.data() + guard);
  return 0;
}
