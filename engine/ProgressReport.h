// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_PROGRESSREPORT_H
#define ENGINE_PROGRESSREPORT_H

#include <climits>
#include <cstddef>

#include "engine/RunProgress.h"

namespace srg {

// Tells a run's progress callback the fraction of pixels decided: the
// distinct seeded pixels, then every ceil(pixelCount / 100) pixels taken from
// the queue, then 1 at the end. Without a callback the next report is due at
// LLONG_MAX pixels taken, never reached, so the growing loop pays one compare
// per pixel.
class ProgressReport {
 public:
  ProgressReport(const ProgressCallback& callback, std::size_t pixelCount, std::size_t seeded)
      : callback(callback),
        pixelCount(static_cast<double>(pixelCount)),
        seeded(static_cast<long long>(seeded)),
        step(static_cast<long long>(pixelCount / 100 + (pixelCount % 100 != 0))),
        nextReport(LLONG_MAX) {
    if (callback) report(static_cast<double>(seeded), step);
  }

  // Reports seeded + taken pixels once `taken` reaches the next step.
  void onTaken(long long taken) {
    if (taken == nextReport) report(static_cast<double>(seeded + taken), taken + step);
  }

  void finish() {
    if (callback) report(pixelCount, LLONG_MAX);
  }

 private:
  void report(double decided, long long next) {
    nextReport = next;
    if (!callback(pixelCount > 0 ? decided / pixelCount : 1.0)) throw RunCancelled();
  }

  const ProgressCallback& callback;
  const double pixelCount;
  const long long seeded;
  const long long step;
  long long nextReport;
};

}  // namespace srg

#endif
