// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef PYTHON_SRC_GREYCALL_H
#define PYTHON_SRC_GREYCALL_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

namespace pysrg {

namespace py = pybind11;

// segmentGrey() for a (H, W) image, segmentGreyVolume() for a (D, H, W)
// one, of uint8, uint16 or float32 values, with int32 markers of the same
// shape: (labels, means or None). The GIL is released while the regions
// grow.
py::tuple growGrey(const py::array& image, const py::array& markers, int connectivity,
                   const py::object& mask, const py::object& growthLimit, bool boundaries,
                   const py::object& progress, bool means);

}  // namespace pysrg

#endif
