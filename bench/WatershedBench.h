// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_WATERSHEDBENCH_H
#define BENCH_WATERSHEDBENCH_H

#include <benchmark/benchmark.h>

#include "PhotoSet.h"

namespace bench {

// cv::watershed on the photo's bytes as an 8-bit 3-channel image, with the
// seed mask's groups 1 and 2 as CV_32S markers, measured like segment().
// Only the watershed call is measured: the markers are filled from the mask
// before each run, since the call overwrites them.
void watershedBenchmark(benchmark::State& state, const Photo& photo);

}  // namespace bench

#endif
