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

// greyRegionStatistics() of int32 labels over a (H, W) or (D, H, W) image
// of uint8, uint16 or float32 values of their shape: one (label, pixel
// count, mean, min x, min y, min z, max x, max y, max z) per region, in label
// order. The GIL is released while the labels are scanned.
py::list greyStatistics(const py::array& labels, const py::array& image);

}  // namespace pysrg

#endif
