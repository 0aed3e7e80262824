// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The colour conversions alone: img::to_luv on the photo at its own size and
// at 4096 x 4096 (repeated colours, most found in the conversion's memo), and
// img::to_luv and img::to_rgb over every 8-bit colour once (no colour found
// twice: each costs a full conversion).

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "Benchmarks.h"
#include "MeasuredRuns.h"
#include "img/ColorConversion.h"

namespace bench {
namespace {

img::Array<img::RGB<unsigned char>> everyColour() {
  img::Array<img::RGB<unsigned char>> colours(1u << 24);
  img::RGB<unsigned char>* out = colours.getWritableData();
  for (unsigned i = 0; i < (1u << 24); ++i)
    out[i] = {static_cast<unsigned char>(i >> 16), static_cast<unsigned char>(i >> 8),
              static_cast<unsigned char>(i)};
  return colours;
}

template <typename Run>
void registerCase(const std::string& name, int iterations, Run run) {
  benchmark::RegisterBenchmark(name.c_str(), run)
      ->UseManualTime()
      ->Iterations(iterations)
      ->Unit(benchmark::kMillisecond);
}

void toLuvOfEveryColour(benchmark::State& state) {
  const auto colours = everyColour();
  measureRuns(state, colours.getSize(), [&] { return img::to_luv(colours); });
}

void toRgbOfEveryColour(benchmark::State& state) {
  const auto luvColours = img::to_luv(everyColour());
  measureRuns(state, luvColours.getSize(), [&] { return img::to_rgb(luvColours); });
}

}  // namespace

void registerColourBenchmarks(PhotoSet* photos) {
  registerCase("colour/every-colour/to_luv", 3, toLuvOfEveryColour);
  registerCase("colour/every-colour/to_rgb", 3, toRgbOfEveryColour);
  if (!photos) return;
  const Photo& native = photos->native();
  for (const auto& [width, height] :
       {std::pair{native.rgb.getWidth(), native.rgb.getHeight()}, std::pair{4096, 4096}}) {
    registerCase("colour/photo/" + sizeName(width, height) + "/to_luv", 10,
                 [photos, width = width, height = height](benchmark::State& state) {
                   const Photo& photo = photos->at(width, height);
                   measureRuns(state, photo.rgb.getSize(), [&] { return img::to_luv(photo.rgb); });
                 });
  }
}

}  // namespace bench
