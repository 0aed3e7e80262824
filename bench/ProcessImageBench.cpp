// processImage in nearest-value mode (markBoundaries false) for the three
// pixel types, on synthetic smooth and noisy pictures of 1 and 16 megapixels,
// with two seed groups. Reports the time of one run, the time per pixel and
// the peak heap use per pixel.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>

#include "EngineImage.h"
#include "HeapCounter.h"
#include "StrokeSeeds.h"
#include "SyntheticImage.h"
#include "engine/SRG.h"
#include "img/RGB.h"
#include "img/luv.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
void processImageBenchmark(benchmark::State& state, Texture texture, int side) {
  // The picture is made and converted once, outside the measured runs.
  const img::Image<T> image = toEngineImage<T>(makeSyntheticImage(side, side, texture));
  const double pixels = static_cast<double>(side) * side;

  double seconds = 0;
  std::size_t peak = 0;
  for (auto _ : state) {
    // Measured, for time and heap alike: constructing the segmenter, adding
    // the seeds and processImage. The segmenter's destruction at the end of
    // this body is outside both measurements.
    const std::size_t baseline = heap::resetPeak();
    const Clock::time_point start = Clock::now();
    SRG<T> srg;
    addStrokeSeeds(srg, side, side);
    srg.processImage(image, false);
    const Clock::time_point stop = Clock::now();
    const std::size_t used = heap::peakBytes() - baseline;

    const double run = std::chrono::duration<double>(stop - start).count();
    state.SetIterationTime(run);
    seconds += run;
    peak = std::max(peak, used);
  }
  if (peak == 0) {
    state.SkipWithError("the heap counter saw no allocation; operator new is not replaced");
    return;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["ns_per_pixel"] = seconds * 1e9 / (runs * pixels);
  state.counters["peak_bytes_per_pixel"] = static_cast<double>(peak) / pixels;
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
      const std::string name = std::string("processImage/") + pixelTypeName<T>() + "/" +
                               textureName(texture) + "/" + size.name;
      benchmark::RegisterBenchmark(name.c_str(), processImageBenchmark<T>, texture, size.side)
          ->UseManualTime()
          ->Iterations(size.iterations)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  bench::registerPixelType<float>();
  bench::registerPixelType<img::RGB<float>>();
  bench::registerPixelType<img::luv>();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
