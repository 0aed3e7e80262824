// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef PYTHON_SRC_PROGRESSHOOK_H
#define PYTHON_SRC_PROGRESSHOOK_H

#include <pybind11/pybind11.h>

#include <optional>

#include "bridge/GrowthOptions.h"

namespace pysrg {

namespace py = pybind11;

// The progress callback of one call, which runs without the GIL: each time
// the engine reports, it takes the GIL back, lets Python handle pending
// signals (so Ctrl-C interrupts the run) and calls the caller's progress
// callable, if any. A signal handler or callable that raises, and a
// callable that returns a false value other than None, cancel the run; the
// Python error, if any, is kept for raise() to raise once the engine has
// thrown RunCancelled and the GIL is held again.
class ProgressHook {
 public:
  explicit ProgressHook(py::object progress);
  ProgressHook(const ProgressHook&) = delete;
  ProgressHook& operator=(const ProgressHook&) = delete;

  // The callback for GrowthOptions::progress; valid while the hook lives.
  ProgressCallback callback();

  // Runs `grow` (a call of the library) without the GIL. A run the hook
  // cancelled raises the Python error it caught or, for a callable that
  // returned a false value, Cancelled; the library's other exceptions pass.
  template <typename Grow>
  void runWithoutGil(Grow&& grow) {
    try {
      py::gil_scoped_release release;
      grow();
    } catch (const RunCancelled&) {
      raisePending();
      throw;
    }
  }

 private:
  bool report(double fraction);
  void raisePending();

  py::object progress;
  std::optional<py::error_already_set> error;
};

}  // namespace pysrg

#endif
