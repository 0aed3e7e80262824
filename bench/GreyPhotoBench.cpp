// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// segmentGrey() on the photo's grey channel, (R + G + B) / 3, at 8 bits and
// scaled to 16 bits (x 257, so that 255 becomes 65535) as 16-bit samples and
// as floats, with 8- and 4-connectivity, with a mask of the photo's top half
// (the seeds below it dropped), and with a growth limit that leaves about a
// third of the photo unreached. The seeds are the photo's two groups.
// Reports what the other rows do, and the unreached fraction of the labels.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Benchmarks.h"
#include "MeasuredRuns.h"
#include "bridge/SegmentGrey.h"
#ifdef SRG_BENCH_ITK
#include "ItkWatershed.h"
#endif

namespace bench {
namespace {

struct GreyPhoto {
  int width = 0, height = 0;
  std::vector<unsigned char> grey8;
  std::vector<std::uint16_t> grey16;
  std::vector<float> greyFloat;  // the 16-bit values
  std::vector<int> markers;
  std::vector<int> topMarkers;  // the markers in the top half only
  std::vector<unsigned char> topHalf;
};

GreyPhoto greyPhotoOf(const Photo& photo) {
  GreyPhoto grey;
  grey.width = photo.rgb.getWidth();
  grey.height = photo.rgb.getHeight();
  const std::size_t count = photo.rgb.getSize();
  const img::RGB<unsigned char>* rgb = photo.rgb.getData();
  const unsigned char* mask = photo.mask.getData();
  const std::size_t inside = static_cast<std::size_t>(grey.width) * (grey.height / 2);
  for (std::size_t i = 0; i < count; ++i) {
    const int sum = rgb[i].r + rgb[i].g + rgb[i].b;
    grey.grey8.push_back(static_cast<unsigned char>((sum + 1) / 3));
    grey.grey16.push_back(static_cast<std::uint16_t>((sum * 257 + 1) / 3));
    grey.greyFloat.push_back(grey.grey16.back());
    grey.markers.push_back(mask[i]);
    grey.topMarkers.push_back(i < inside ? mask[i] : 0);
    grey.topHalf.push_back(i < inside ? 1 : 0);
  }
  return grey;
}

double unreachedFraction(const std::vector<int>& labels) {
  return static_cast<double>(std::count(labels.begin(), labels.end(), 0)) /
         static_cast<double>(labels.size());
}

template <typename Sample>
void runGrey(const GreyPhoto& photo, const std::vector<Sample>& samples,
             const std::vector<int>& markers, std::vector<int>& labels,
             const GreyOptions& options) {
  segmentGrey(samples.data(), markers.data(), labels.data(), photo.width, photo.height, options);
}

// The growth limit whose run leaves closest to a third of the photo
// unreached, found by bisection on the 16-bit samples (unmeasured). The
// unreached share falls as the limit grows, though not strictly, since the
// means move with what has joined.
double thirdUnreachedLimit(const GreyPhoto& photo) {
  std::vector<int> labels(photo.markers.size());
  GreyOptions options;
  double low = 0, high = 65535;
  for (int step = 0; step < 16; ++step) {
    options.growthLimit = (low + high) / 2;
    runGrey(photo, photo.grey16, photo.markers, labels, options);
    (unreachedFraction(labels) > 1.0 / 3 ? low : high) = *options.growthLimit;
  }
  return high;
}

struct Case {
  const char* name;
  enum Depth { bits8, bits16, floats } depth;
  int connectivity;
  bool topHalf;
  bool limit;
};

constexpr Case cases[] = {
    {"8bit/8", Case::bits8, 8, false, false},        {"16bit/8", Case::bits16, 8, false, false},
    {"16bit/4", Case::bits16, 4, false, false},      {"float/8", Case::floats, 8, false, false},
    {"float/4", Case::floats, 4, false, false},      {"16bit/8/mask", Case::bits16, 8, true, false},
    {"16bit/8/limit", Case::bits16, 8, false, true},
};

void greyBenchmark(benchmark::State& state, const Photo& source, const Case& which) {
  const GreyPhoto photo = greyPhotoOf(source);
  GreyOptions options;
  options.connectivity = which.connectivity;
  if (which.topHalf) options.mask = photo.topHalf.data();
  if (which.limit) options.growthLimit = thirdUnreachedLimit(photo);
  const std::vector<int>& markers = which.topHalf ? photo.topMarkers : photo.markers;
  std::vector<int> labels(markers.size());
  measureRuns(state, static_cast<double>(labels.size()), [&] {
    switch (which.depth) {
      case Case::bits8:
        return runGrey(photo, photo.grey8, markers, labels, options);
      case Case::bits16:
        return runGrey(photo, photo.grey16, markers, labels, options);
      case Case::floats:
        return runGrey(photo, photo.greyFloat, markers, labels, options);
    }
  });
  state.counters["unreached"] = unreachedFraction(labels);
  if (options.growthLimit) state.counters["limit"] = *options.growthLimit;
}

#ifdef SRG_BENCH_ITK
// ITK's watershed from the photo's markers on its 16-bit grey channel; its
// output image is counted in its peak.
void itkBenchmark(benchmark::State& state, const Photo& source, int connectivity) {
  const GreyPhoto photo = greyPhotoOf(source);
  measureRuns(state, static_cast<double>(photo.markers.size()), [&] {
    return itkWatershed(photo.grey16.data(), photo.markers.data(), photo.width, photo.height, 0,
                        connectivity == 8);
  });
}
#endif

}  // namespace

void registerGreyPhotoBenchmarks(PhotoSet& photos) {
  for (const Case& which : cases) {
    const std::string name = "grey/" + photos.native().name + "/" + which.name;
    benchmark::RegisterBenchmark(name.c_str(),
                                 [&photos, &which](benchmark::State& state) {
                                   greyBenchmark(state, photos.native(), which);
                                 })
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
  }
#ifdef SRG_BENCH_ITK
  for (const int connectivity : {8, 4}) {
    const std::string name =
        "grey/" + photos.native().name + "/16bit/" + std::to_string(connectivity) + "/itk";
    benchmark::RegisterBenchmark(name.c_str(),
                                 [&photos, connectivity](benchmark::State& state) {
                                   itkBenchmark(state, photos.native(), connectivity);
                                 })
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
  }
#endif
}

}  // namespace bench
