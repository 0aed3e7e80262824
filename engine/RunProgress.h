// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_RUNPROGRESS_H
#define ENGINE_RUNPROGRESS_H

#include <functional>
#include <stdexcept>

#include "srgsegmenter_export.h"

// Told the fraction of a run's pixels decided so far, 0 to 1; returns false
// to cancel the run.
using ProgressCallback = std::function<bool(double fraction)>;

// Thrown by SRG::processImage() when its progress callback cancels the run.
class SRGSEGMENTER_EXPORT RunCancelled : public std::runtime_error {
 public:
  RunCancelled() : std::runtime_error("SRG::processImage(): cancelled") {}
};

#endif
