// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "ProgressHook.h"

#include <utility>

namespace pysrg {

// Carries engine progress reports to Python and back: report() takes the GIL and answers false to
// cancel, storing any Python error, which raisePending() throws after the engine has stopped.
ProgressHook::ProgressHook(py::object progress) : progress(std::move(progress)) {}

ProgressCallback ProgressHook::callback() {
  return [this](double fraction) { return report(fraction); };
}

bool ProgressHook::report(double fraction) {
  py::gil_scoped_acquire gil;
  try {
    if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    if (progress.is_none()) return true;
    const py::object answer = progress(fraction);
    if (answer.is_none()) return true;
    const int truth = PyObject_IsTrue(answer.ptr());
    if (truth < 0) throw py::error_already_set();
    if (truth > 0) return true;
  } catch (py::error_already_set& e) {
    error.emplace(std::move(e));
  }
  // Reached with error set after a Python error, but empty after a plain false answer, which is
  // how raisePending() tells them apart.
  return false;
}

void ProgressHook::raisePending() {
  if (!error) return;
  py::error_already_set pending = std::move(*error);
  error.reset();
  throw pending;
}

}  // namespace pysrg
