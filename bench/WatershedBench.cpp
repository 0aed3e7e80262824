// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "WatershedBench.h"

#include <chrono>

#include <opencv2/imgproc.hpp>

#include "MeasuredRuns.h"

namespace bench {

// Channel order does not matter to watershed, which compares pixels by their
// largest channel difference, so the RGB bytes are passed as they are.
Watershed::Watershed(const Photo& photo)
    : image(photo.rgb.getHeight(), photo.rgb.getWidth(), CV_8UC3,
            const_cast<img::RGB<unsigned char>*>(photo.rgb.getData())),
      seeds(photo.rgb.getHeight(), photo.rgb.getWidth(), CV_8UC1,
            const_cast<unsigned char*>(photo.mask.getData())),
      markers(photo.rgb.getHeight(), photo.rgb.getWidth(), CV_32S) {}

void Watershed::fillMarkers() {
  seeds.convertTo(markers, CV_32S);
}

void Watershed::run() {
  cv::watershed(image, markers);
}

double Watershed::timedRun() {
  fillMarkers();
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void watershedBenchmark(benchmark::State& state, const Photo& photo) {
  Watershed watershed(photo);
  // The call's working memory comes from operator new and is counted; a
  // matrix OpenCV allocated would bypass it (the call makes none today), so
  // a peak of zero is not taken for a missing counter here.
  measureRuns(
      state, static_cast<double>(photo.rgb.getSize()), [&] { watershed.fillMarkers(); },
      [&] { watershed.run(); }, true);
}

}  // namespace bench
