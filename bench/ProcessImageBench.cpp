// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// processImage in nearest-value mode (markBoundaries false) for the three
// pixel types, on synthetic smooth and noisy pictures of 1 and 16 megapixels,
// with two seed groups. Reports the time of one run, the time per pixel and
// the peak heap use per pixel.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Benchmarks.h"
#include "EngineImage.h"
#include "MeasuredRuns.h"
#include "StrokeSeeds.h"
#include "SyntheticImage.h"
#include "engine/PixelTraits.h"
#include "engine/SRG.h"
#include "img/RGB.h"
#include "img/luv.h"

namespace bench {
namespace {

template <typename T>
void processImageBenchmark(benchmark::State& state, Texture texture, int side) {
  // The picture is made and converted once, outside the measured runs.
  const img::Image<T> image = toEngineImage<T>(makeSyntheticImage(side, side, texture));
  // Measured, for time and heap alike: constructing the segmenter, adding
  // the seeds and processImage. The segmenter's destruction is outside both.
  measureRuns(state, static_cast<double>(side) * side, [&] {
    auto srg = std::make_unique<SRG<T>>();
    addStrokeSeeds(*srg, side, side);
    srg->processImage(image, false);
    return srg;
  });
}

struct Size {
  int side;
  const char* name;
  int iterations;
};

constexpr Size sizes[] = {{1000, "1Mpx", 5}, {4000, "16Mpx", 2}};
constexpr Texture textures[] = {Texture::smooth, Texture::noisy};

template <typename T>
void registerPixelType() {
  for (const Texture texture : textures) {
    for (const Size& size : sizes) {
      const std::string name = std::string("processImage/") + srg::PixelTraits<T>::name + "/" +
                               textureName(texture) + "/" + size.name;
      benchmark::RegisterBenchmark(name.c_str(), processImageBenchmark<T>, texture, size.side)
          ->UseManualTime()
          ->Iterations(size.iterations)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace

void registerProcessImageBenchmarks() {
  registerPixelType<float>();
  registerPixelType<img::RGB<float>>();
  registerPixelType<img::luv>();
}

}  // namespace bench
