// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef PYTHON_SRC_COLOURCALL_H
#define PYTHON_SRC_COLOURCALL_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

namespace pysrg {

namespace py = pybind11;

// segmentMarkers() for a (H, W, 3) uint8 image in `mode` (luvMode, rgbMode,
// grayMode) with (H, W) int32 markers: (labels, mean colours (H, W, 3) or
// None). The GIL is released while the regions grow.
py::tuple growColour(const py::array& image, const py::array& markers, int mode, int connectivity,
                     const py::object& mask, const py::object& growthLimit, bool boundaries,
                     const py::object& progress, bool means);

// regionStatistics() of (H, W) int32 labels over a (H, W, 3) uint8 image:
// one (label, pixel count, (mean red, green, blue), min x, min y, max x,
// max y) per region, in label order.
py::list colourStatistics(const py::array& labels, const py::array& image);

}  // namespace pysrg

#endif
