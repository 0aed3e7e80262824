// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// srg_luv_check [COUNT [SEED]]: compares img::to_luv and img::to_rgb with
// the same formulas computed with this machine's pow, which on x86-64 Linux
// with glibc gives the values the library's results were fixed with:
//  - to_luv of every 8-bit colour, bit for bit;
//  - to_rgb of each of those, byte for byte, and against the colour itself;
//  - to_rgb of COUNT (default 10^8) L*u*v* values drawn uniformly from a
//    box around every colour's L*u*v*, which holds every region mean of them.
// Prints the counts; the exit status is 1 if anything differs.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>

#include "PlatformConversions.h"
#include "img/ColorConversion.h"
#include "img/RoundedPowers.h"

namespace {

using img::luv;
using Rgb8 = img::RGB<unsigned char>;

bool sameBytes(const Rgb8& a, const Rgb8& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

struct Box {
  luv low{1e300, 1e300, 1e300}, high{-1e300, -1e300, -1e300};
  void add(const luv& c) {
    low = {std::min(low.L, c.L), std::min(low.u, c.u), std::min(low.v, c.v)};
    high = {std::max(high.L, c.L), std::max(high.u, c.u), std::max(high.v, c.v)};
  }
  bool holds(const Box& inner) const {
    return low.L <= inner.low.L && low.u <= inner.low.u && low.v <= inner.low.v &&
           inner.high.L <= high.L && inner.high.u <= high.u && inner.high.v <= high.v;
  }
};

// Wider than every colour's range (L 0 .. 100, u -83.1 .. 175.1,
// v -134.2 .. 107.4) by a margin.
constexpr Box kSampled{{0, -134, -140}, {100, 220, 122}};

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// to_luv and to_rgb of every colour; returns the number of differences and
// widens `box` to the colours' L*u*v* range.
unsigned long long checkEveryColour(Box& box) {
  img::Array<Rgb8> colours(tools::kColourCount);
  for (std::uint32_t i = 0; i < tools::kColourCount; ++i)
    colours.getWritableData()[i] = tools::colourNumber(i);
  const img::Array<luv> converted = img::to_luv(colours);
  const img::Array<Rgb8> back = img::to_rgb(converted);
  unsigned long long luvDiffer = 0, rgbDiffer = 0, notBack = 0;
  for (std::uint32_t i = 0; i < tools::kColourCount; ++i) {
    const luv mine = converted.getData()[i], platform = tools::platformLuv(colours.getData()[i]);
    if (std::memcmp(&mine, &platform, sizeof mine) != 0) ++luvDiffer;
    if (!sameBytes(back.getData()[i], tools::platformRgb(platform))) ++rgbDiffer;
    if (!sameBytes(back.getData()[i], colours.getData()[i])) ++notBack;
    box.add(mine);
  }
  std::cout << "every colour (" << tools::kColourCount << "): to_luv bits differ for " << luvDiffer
            << ", to_rgb bytes for " << rgbDiffer << ", colours not given back " << notBack << "\n";
  return luvDiffer + rgbDiffer + notBack;
}

unsigned long long checkRandomLuv(const Box& box, unsigned long long count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  const auto uniform = [&random](double low, double high) {
    return low + (high - low) * (static_cast<double>(random() >> 11) * 0x1p-53);
  };
  constexpr unsigned kBatch = 1u << 20;
  img::Array<luv> batch(kBatch);
  unsigned long long differ = 0, cubesDiffer = 0;
  for (unsigned long long done = 0; done < count; done += kBatch) {
    const auto n = static_cast<unsigned>(std::min<unsigned long long>(kBatch, count - done));
    luv* values = batch.getWritableData();
    for (unsigned i = 0; i < n; ++i)
      values[i] = {uniform(box.low.L, box.high.L), uniform(box.low.u, box.high.u),
                   uniform(box.low.v, box.high.v)};
    const img::Array<Rgb8> bytes = img::to_rgb(batch);
    for (unsigned i = 0; i < n; ++i) {
      if (!sameBytes(bytes.getData()[i], tools::platformRgb(values[i]))) ++differ;
      const double x = (values[i].L + 16) / 116;
      if (values[i].L >= 8 && img::detail::cube(x) != tools::platformCube(x)) ++cubesDiffer;
    }
  }
  std::cout << count << " random L*u*v* values (seed " << seed << "): to_rgb bytes differ for "
            << differ << " (the cube's bits differed from pow's for " << cubesDiffer << ")\n";
  return differ;
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned long long count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const auto start = std::chrono::steady_clock::now();
  Box box;
  unsigned long long differ = checkEveryColour(box);
  std::cout << "L*u*v* of every colour: L " << box.low.L << " .. " << box.high.L << ", u "
            << box.low.u << " .. " << box.high.u << ", v " << box.low.v << " .. " << box.high.v
            << "\n";
  if (!kSampled.holds(box)) {
    std::cout << "the sampled box does not hold every colour's L*u*v*\n";
    return 1;
  }
  differ += checkRandomLuv(kSampled, count, seed);
  std::cout << (differ == 0 ? "all equal" : "DIFFERENCES FOUND") << " (" << secondsSince(start)
            << " s)\n";
  return differ == 0 ? 0 : 1;
}
