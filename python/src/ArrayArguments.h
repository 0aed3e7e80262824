// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef PYTHON_SRC_ARRAYARGUMENTS_H
#define PYTHON_SRC_ARRAYARGUMENTS_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <vector>

#include "bridge/GrowthOptions.h"

// The checks the module's functions make on the arrays the Python layer
// hands them. That layer converts the caller's arguments and gives the
// messages a user sees; these checks only keep a direct call of the module
// from reaching the library with buffers it would read out of bounds.
namespace pysrg {

namespace py = pybind11;

// Whether `array` holds T in C order, native byte order and T's alignment:
// never a cast.
template <typename T>
bool holds(const py::array& array) {
  return py::array_t<T, py::array::c_style>::check_(array) &&
         (array.flags() & py::detail::npy_api::NPY_ARRAY_ALIGNED_) != 0;
}

// The values of `array`, which must hold T in C order and aligned (TypeError
// otherwise, naming `name`).
template <typename T>
const T* valuesOf(const py::array& array, const char* name, const char* dtype) {
  if (!holds<T>(array)) {
    throw py::type_error(std::string(name) + " must be an aligned, C-contiguous " + dtype +
                         " array, not " + std::string(py::str(array.dtype())));
  }
  return static_cast<const T*>(array.data());
}

// The sides of `array`, which must have `ndim` dimensions, each from 1 to
// INT_MAX (ValueError otherwise).
std::vector<int> sidesOf(const py::array& array, const char* name, py::ssize_t ndim);

// Refuses (ValueError) an array whose first dimensions are not `sides`.
void requireSides(const py::array& array, const char* name, const std::vector<int>& sides);

// A mask of one byte per element (uint8, C order) shaped as `sides`, or
// none for None.
const unsigned char* maskOf(const py::object& mask, const std::vector<int>& sides);

// The growth limit, none for None.
std::optional<double> growthLimitOf(const py::object& limit);

// Sets the growth controls every grow function takes, `mask` shaped as
// `sides`; the progress callback is the caller's to set.
void setGrowthControls(GrowthOptions& options, int connectivity, const py::object& mask,
                       const py::object& growthLimit, bool boundaries,
                       const std::vector<int>& sides);

// A new C-order array of `sides`, with `channels` more values per element
// when above 1.
template <typename T>
py::array_t<T> newArray(const std::vector<int>& sides, int channels = 1) {
  std::vector<py::ssize_t> shape(sides.begin(), sides.end());
  if (channels > 1) shape.push_back(channels);
  return py::array_t<T>(shape);
}

}  // namespace pysrg

#endif
