// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Runs the engine on the cases of the recorded engine results that the
// Python test hands it on stdin, and prints what such a record holds beside
// labels and grey means, which the Python entry returns itself: the
// contours, each region's members in joining order and, for RGB images, the
// colours. A case is
//
//   TYPE BOUNDARIES GROUPS SEEDS (X Y GROUP)... RUNS (WIDTH HEIGHT VALUE...)...
//
// TYPE grey (a VALUE is a float's bit pattern) or rgb (three channel values
// a pixel); GROUPS 0 adds the seeds through addSeed(x, y). Each run prints
// one line: WIDTH HEIGHT, the contours, the region count and per region its
// member count and members (x y), then for rgb each colour's bit patterns.

#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "engine/SRG.h"
#include "img/Image.h"
#include "img/RGB.h"

namespace {

struct Placement {
  unsigned x, y, group;
};

std::uint32_t bitsOf(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float floatOf(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void readValue(float& value) {
  std::uint32_t bits = 0;
  std::cin >> bits;
  value = floatOf(bits);
}

void readValue(img::RGB<float>& value) {
  std::cin >> value.r >> value.g >> value.b;
}

void printColours(const img::Image<float>&) {}

void printColours(const img::Image<img::RGB<float>>& colours) {
  for (std::size_t i = 0; i < colours.getSize(); ++i) {
    const img::RGB<float>& c = colours.getData()[i];
    std::cout << ' ' << bitsOf(c.r) << ' ' << bitsOf(c.g) << ' ' << bitsOf(c.b);
  }
}

template <typename T>
void runCase(bool boundaries, int groups, const std::vector<Placement>& seeds, int runs) {
  SRG<T> engine;
  for (int g = 0; g < groups; ++g)
    engine.addSeedGroup();
  for (const Placement& s : seeds) {
    if (groups == 0)
      engine.addSeed(s.x, s.y);
    else
      engine.addSeed(s.group, s.x, s.y);
  }
  for (int run = 0; run < runs; ++run) {
    int width = 0, height = 0;
    std::cin >> width >> height;
    img::Image<T> image(width, height);
    for (std::size_t i = 0; i < image.getSize(); ++i)
      readValue(image.getWritableData()[i]);
    engine.processImage(image, boundaries);
    std::cout << width << ' ' << height;
    const img::Image<unsigned char> contours = engine.getContours();
    for (std::size_t i = 0; i < contours.getSize(); ++i)
      std::cout << ' ' << int{contours.getData()[i]};
    std::cout << ' ' << engine.getRegionCount();
    for (int r = 0; r < engine.getRegionCount(); ++r) {
      std::cout << ' ' << engine.getPixelCount(r);
      for (int i = 0; i < engine.getPixelCount(r); ++i) {
        const std::pair<int, int> xy = engine.getPixel(r, i);
        std::cout << ' ' << xy.first << ' ' << xy.second;
      }
    }
    printColours(engine.getColorTesselation());
    std::cout << '\n';
  }
}

}  // namespace

int main() {
  std::string type;
  while (std::cin >> type) {
    int boundaries = 0, groups = 0, count = 0, runs = 0;
    std::cin >> boundaries >> groups >> count;
    std::vector<Placement> seeds(static_cast<std::size_t>(count));
    for (Placement& s : seeds)
      std::cin >> s.x >> s.y >> s.group;
    std::cin >> runs;
    if (type == "grey")
      runCase<float>(boundaries != 0, groups, seeds, runs);
    else
      runCase<img::RGB<float>>(boundaries != 0, groups, seeds, runs);
  }
  return std::cin.eof() ? 0 : 1;
}
