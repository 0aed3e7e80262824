// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Runs the engine on the cases of the recorded engine results that the
// Python test hands it on stdin, and prints what such a record holds beside
// labels and grey means, which the Python entry returns itself: the
// contours, each region's members in joining order and, for RGB images, the
// colours. A plateau case is
//
//   TYPE BOUNDARIES GROUPS SEEDS (X Y GROUP)... RUNS (WIDTH HEIGHT VALUE...)...
//
// TYPE grey (a VALUE is a float's bit pattern) or rgb (three channel values
// a pixel); GROUPS 0 adds the seeds through addSeed(x, y). A grid case is
//
//   grid KIND BOUNDARIES CONNECTIVITY WIDTH HEIGHT DEPTH
//        MASKED (MASK...) LIMITED LIMIT GROUPS SEEDS (GROUP X Y Z)... VALUE...
//
// run as a volume for CONNECTIVITY 6, 18 or 26, with the mask (one 0 or 1 an
// element) if MASKED is 1 and the limit if LIMITED is 1; KIND grey (an
// engine image of floats, a VALUE a float's bit pattern), rgb (an engine
// image of RGB floats, three channel values a pixel), or samples-8,
// samples-16 or samples-float (the values read in place as GreySamples, a
// float VALUE as its bit pattern). Each run prints one line: the width and
// height of its label image, the contours, the region count and per region
// its member count and members (x y), then for rgb each colour's bit
// patterns.

#include <array>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "engine/SRG.h"
#include "img/Image.h"
#include "img/RGB.h"
#include "support/FloatBits.h"

namespace {

struct Placement {
  unsigned x, y, group;
};

using support::bitsOf;
using support::floatOf;

void readValue(float& value) {
  std::uint32_t bits = 0;
  std::cin >> bits;
  value = floatOf(bits);
}

void readValue(img::RGB<float>& value) {
  std::cin >> value.r >> value.g >> value.b;
}

void readValue(unsigned char& value) {
  unsigned v = 0;
  std::cin >> v;
  value = static_cast<unsigned char>(v);
}

void readValue(std::uint16_t& value) {
  std::cin >> value;
}

template <typename T>
img::Image<T> readImage(int width, int height) {
  img::Image<T> image(width, height);
  for (std::size_t i = 0; i < image.getSize(); ++i)
    readValue(image.getWritableData()[i]);
  return image;
}

void printColours(const img::Image<float>&) {}

void printColours(const img::Image<img::RGB<float>>& colours) {
  for (std::size_t i = 0; i < colours.getSize(); ++i) {
    const img::RGB<float>& c = colours.getData()[i];
    std::cout << ' ' << bitsOf(c.r) << ' ' << bitsOf(c.g) << ' ' << bitsOf(c.b);
  }
}

template <typename T>
void printOutcome(SRG<T>& engine) {
  const img::Image<unsigned char> contours = engine.getContours();
  std::cout << contours.getWidth() << ' ' << contours.getHeight();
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
    engine.processImage(readImage<T>(width, height), boundaries);
    printOutcome(engine);
  }
}

void runPlateauCase(const std::string& type) {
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

// A grid case as read, up to its values.
struct GridCase {
  std::string kind;
  bool boundaries = false;
  int connectivity = 0;
  int width = 0, height = 0, depth = 0;
  bool masked = false;
  img::Image<unsigned char> mask;
  bool limited = false;
  double limit = 0;
  int groups = 0;
  std::vector<std::array<unsigned, 4>> seeds;  // group, x, y, z

  int rows() const { return height * depth; }
  bool volume() const { return connectivity != 4 && connectivity != 8; }
};

GridCase readGridCase() {
  GridCase c;
  int boundaries = 0, masked = 0, limited = 0, count = 0;
  std::cin >> c.kind >> boundaries >> c.connectivity >> c.width >> c.height >> c.depth >> masked;
  c.boundaries = boundaries != 0;
  c.masked = masked != 0;
  if (c.masked) c.mask = readImage<unsigned char>(c.width, c.rows());
  std::cin >> limited >> c.limit >> c.groups >> count;
  c.limited = limited != 0;
  c.seeds.resize(static_cast<std::size_t>(count));
  for (std::array<unsigned, 4>& s : c.seeds)
    std::cin >> s[0] >> s[1] >> s[2] >> s[3];
  return c;
}

// Runs the engine on `values`, an engine image or grey samples, as the grid
// records were made.
template <typename T, typename Values>
void runGrid(const GridCase& c, const Values& values) {
  SRG<T> engine;
  for (int g = 0; g < c.groups; ++g)
    engine.addSeedGroup();
  for (const std::array<unsigned, 4>& s : c.seeds)
    engine.addSeed(s[0], s[1], s[2], s[3]);
  engine.setConnectivity(c.connectivity);
  if (c.masked) engine.setMask(c.mask);
  if (c.limited) engine.setGrowthLimit(c.limit);
  if (c.volume())
    engine.processVolume(values, c.depth, c.boundaries);
  else
    engine.processImage(values, c.boundaries);
  printOutcome(engine);
}

template <typename Sample>
void runGridSamples(const GridCase& c) {
  std::vector<Sample> values(static_cast<std::size_t>(c.width) * c.rows());
  for (Sample& v : values)
    readValue(v);
  runGrid<float>(c, GreySamples<Sample>{values.data(), c.width, c.rows()});
}

void runGridCase() {
  const GridCase c = readGridCase();
  if (c.kind == "grey")
    runGrid<float>(c, readImage<float>(c.width, c.rows()));
  else if (c.kind == "rgb")
    runGrid<img::RGB<float>>(c, readImage<img::RGB<float>>(c.width, c.rows()));
  else if (c.kind == "samples-8")
    runGridSamples<unsigned char>(c);
  else if (c.kind == "samples-16")
    runGridSamples<std::uint16_t>(c);
  else
    runGridSamples<float>(c);
}

}  // namespace

int main() {
  std::string type;
  while (std::cin >> type) {
    if (type == "grid")
      runGridCase();
    else
      runPlateauCase(type);
  }
  return std::cin.eof() ? 0 : 1;
}
