// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_WATERSHEDBENCH_H
#define BENCH_WATERSHEDBENCH_H

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>

#include "PhotoSet.h"

namespace bench {

// cv::watershed on the photo's bytes as an 8-bit 3-channel image, with the
// seed mask's groups 1 and 2 as CV_32S markers. The call overwrites the
// markers, so they are filled from the mask before each call, unmeasured.
class Watershed {
 public:
  explicit Watershed(const Photo& photo);

  void fillMarkers();
  void run();
  // Fills the markers, then returns the seconds one call takes.
  double timedRun();

 private:
  cv::Mat image;
  cv::Mat seeds;
  cv::Mat markers;
};

// The watershed row of a photo case, measured like segment().
void watershedBenchmark(benchmark::State& state, const Photo& photo);

}  // namespace bench

#endif
