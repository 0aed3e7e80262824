// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The extension module behind the tarnex_srg package, whose Python layer
// checks and converts the caller's arguments and documents the API; these
// functions take the arrays as the library's entries read them.

#include <pybind11/pybind11.h>

#include "ColourCall.h"
#include "GreyCall.h"
#include "bridge/JavaSrgSegmenter.h"
#include "bridge/LibraryVersion.h"
#include "engine/RunProgress.h"

namespace py = pybind11;

PYBIND11_MODULE(_tarnex_srg, module) {
  module.doc() = "Seeded region growing over numpy arrays; use the package tarnex_srg.";
  module.attr("__version__") = srg_version();
  module.attr("LUV") = luvMode;
  module.attr("RGB") = rgbMode;
  module.attr("GRAY") = grayMode;
  py::register_exception<RunCancelled>(module, "Cancelled", PyExc_RuntimeError);
  module.def("grow_grey", &pysrg::growGrey, py::arg("image"), py::arg("markers"),
             py::arg("connectivity"), py::arg("mask"), py::arg("growth_limit"),
             py::arg("boundaries"), py::arg("progress"), py::arg("means"));
  module.def("grow_colour", &pysrg::growColour, py::arg("image"), py::arg("markers"),
             py::arg("mode"), py::arg("connectivity"), py::arg("mask"), py::arg("growth_limit"),
             py::arg("boundaries"), py::arg("progress"), py::arg("means"));
  module.def("grey_statistics", &pysrg::greyStatistics, py::arg("labels"), py::arg("image"));
  module.def("colour_statistics", &pysrg::colourStatistics, py::arg("labels"), py::arg("image"));
}
