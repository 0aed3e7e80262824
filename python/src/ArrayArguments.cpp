// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "ArrayArguments.h"

#include <climits>
#include <cmath>

namespace pysrg {

// Checks what Python passes in before the engine reads it through raw pointers. sidesOf() turns an
// array's shape into int sides, and requireSides() and maskOf() hold further arrays to those
// sides, so the image's sides must be read first. setGrowthControls() then fills the options from
// maskOf() and growthLimitOf(). A failed check throws, which Python sees as ValueError or
// TypeError.
std::vector<int> sidesOf(const py::array& array, const char* name, py::ssize_t ndim) {
  if (array.ndim() != ndim) {
    throw py::value_error(std::string(name) + " has " + std::to_string(array.ndim()) +
                          " dimensions, not " + std::to_string(ndim));
  }
  std::vector<int> sides;
  for (py::ssize_t d = 0; d < ndim; ++d) {
    const py::ssize_t side = array.shape(d);
    if (side < 1 || side > INT_MAX) {
      throw py::value_error(std::string(name) + " has a side of " + std::to_string(side) +
                            ": every side must be from 1 to " + std::to_string(INT_MAX));
    }
    sides.push_back(static_cast<int>(side));
  }
  return sides;
}

void requireSides(const py::array& array, const char* name, const std::vector<int>& sides) {
  // Too few dimensions settle it before shape() is asked for a missing one. Extra trailing
  // dimensions pass: sides {4, 5} accept shape (4, 5, 3).
  bool same = array.ndim() >= static_cast<py::ssize_t>(sides.size());
  for (std::size_t d = 0; same && d < sides.size(); ++d)
    same = array.shape(static_cast<py::ssize_t>(d)) == sides[d];
  if (!same) {
    throw py::value_error(std::string(name) + " has shape " +
                          std::string(py::str(array.attr("shape"))) +
                          ", which does not match the image");
  }
}

const unsigned char* maskOf(const py::object& mask, const std::vector<int>& sides) {
  if (mask.is_none()) return nullptr;
  if (!py::isinstance<py::array>(mask)) throw py::type_error("mask must be a uint8 array");
  const py::array array = mask.cast<py::array>();
  const auto* values = valuesOf<unsigned char>(array, "mask", "uint8");
  // The count must match exactly, since requireSides() would let a (4, 5, 1) mask through for
  // sides {4, 5}.
  if (array.ndim() != static_cast<py::ssize_t>(sides.size()))
    throw py::value_error("mask must have the dimensions of the markers");
  requireSides(array, "mask", sides);
  // Points into the mask's own buffer, so the mask must outlive its use.
  return values;
}

std::optional<double> growthLimitOf(const py::object& limit) {
  if (limit.is_none()) return std::nullopt;
  // A Python int is refused too, not converted.
  if (!py::isinstance<py::float_>(limit)) throw py::type_error("growth_limit must be a float");
  return limit.cast<double>();
}

void setGrowthControls(GrowthOptions& options, int connectivity, const py::object& mask,
                       const py::object& growthLimit, bool boundaries,
                       const std::vector<int>& sides) {
  options.boundaries = boundaries;
  options.connectivity = connectivity;
  options.mask = maskOf(mask, sides);
  options.growthLimit = growthLimitOf(growthLimit);
}

}  // namespace pysrg
