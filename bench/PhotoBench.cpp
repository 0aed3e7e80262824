// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// segment() in each colour mode, and cv::watershed as the peer, on the photo
// at its own size and resized to 1024 x 1024 and 4096 x 4096. Both get the
// same picture bytes and the same seeds. Reports the time of one call, the
// time per pixel, the call's heap peak per pixel and the ratio to watershed
// calls made alternately with segment()'s.

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "Benchmarks.h"
#include "MeasuredRuns.h"
#include "SegmentRun.h"
#include "bridge/JavaSrgSegmenter.h"
#ifdef SRG_BENCH_OPENCV
#include "WatershedBench.h"
#endif

namespace bench {
namespace {

struct Case {
  int width, height;
  int iterations;
};

#ifdef SRG_BENCH_OPENCV
// Machines drift over a run, so every segment() call is preceded by a
// watershed call on the same photo, and x_watershed is the ratio of their
// mean times.
void segmentBenchmark(benchmark::State& state, const Photo& photo, int mode) {
  std::vector<unsigned char> output(photo.mask.getSize());
  Watershed peer(photo);
  double peerSeconds = 0;
  const double pixels = photo.mask.getSize();
  measureRuns(
      state, pixels, [&] { peerSeconds += peer.timedRun(); },
      [&] { segmentPhoto(photo, output, mode); }, false);
  if (state.iterations() == 0 || peerSeconds == 0) return;
  const double segmentSeconds = state.counters["ns_per_pixel"].value * pixels * 1e-9;
  state.counters["x_watershed"] =
      segmentSeconds / (peerSeconds / static_cast<double>(state.iterations()));
}
#else
void segmentBenchmark(benchmark::State& state, const Photo& photo, int mode) {
  std::vector<unsigned char> output(photo.mask.getSize());
  measureRuns(state, photo.mask.getSize(), [&] { segmentPhoto(photo, output, mode); });
}
#endif

benchmark::internal::Benchmark* configure(benchmark::internal::Benchmark* benchmark,
                                          const Case& size) {
  return benchmark->UseManualTime()->Iterations(size.iterations)->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerPhotoBenchmarks(PhotoSet& photos) {
  const Photo& native = photos.native();
  const Case cases[] = {
      {native.rgb.getWidth(), native.rgb.getHeight(), 3}, {1024, 1024, 5}, {4096, 4096, 2}};
#ifndef SRG_BENCH_OPENCV
  std::cout << "watershed rows skipped: built without OpenCV\n";
#endif
  for (const Case& size : cases) {
    const std::string prefix = "photo/" + sizeName(size.width, size.height) + "/";
    // The photo is resized when a case first runs, not for cases filtered out.
    // Each mode under the name of its engine pixel type, as the processImage
    // rows have it.
    for (const auto& [mode, name] :
         {std::pair{luvMode, "luv"}, std::pair{rgbMode, "rgb"}, std::pair{grayMode, "grey"}}) {
      const int number = mode;
      configure(benchmark::RegisterBenchmark(
                    (prefix + name).c_str(),
                    [&photos, size, number](benchmark::State& state) {
                      segmentBenchmark(state, photos.at(size.width, size.height), number);
                    }),
                size);
    }
#ifdef SRG_BENCH_OPENCV
    configure(benchmark::RegisterBenchmark((prefix + "watershed").c_str(),
                                           [&photos, size](benchmark::State& state) {
                                             watershedBenchmark(state,
                                                                photos.at(size.width, size.height));
                                           }),
              size);
#endif
  }
}

}  // namespace bench
