// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "WatershedBench.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "MeasuredRuns.h"

namespace bench {

void watershedBenchmark(benchmark::State& state, const Photo& photo) {
  const int width = photo.rgb.getWidth(), height = photo.rgb.getHeight();
  // Channel order does not matter to watershed, which compares pixels by
  // their largest channel difference, so the RGB bytes are passed as they are.
  const cv::Mat image(height, width, CV_8UC3,
                      const_cast<img::RGB<unsigned char>*>(photo.rgb.getData()));
  const cv::Mat seeds(height, width, CV_8UC1, const_cast<unsigned char*>(photo.mask.getData()));
  cv::Mat markers(height, width, CV_32S);
  // The call's working memory comes from operator new and is counted; a
  // matrix OpenCV allocated would bypass it (the call makes none today), so
  // a peak of zero is not taken for a missing counter here.
  measureRuns(
      state, static_cast<double>(width) * height, [&] { seeds.convertTo(markers, CV_32S); },
      [&] { cv::watershed(image, markers); }, true);
}

}  // namespace bench
