// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "GreyCall.h"

#include <cstdint>
#include <vector>

#include "ArrayArguments.h"
#include "ProgressHook.h"
#include "bridge/SegmentGrey.h"

namespace pysrg {

namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "labels and markers are int32 arrays");

template <typename Value>
void growOver(const Value* values, const int* markers, int* labels, const std::vector<int>& sides,
              const GreyOptions& options) {
  const int width = sides.back(), height = sides[sides.size() - 2];
  if (sides.size() == 3)
    segmentGreyVolume(values, markers, labels, width, height, sides[0], options);
  else
    segmentGrey(values, markers, labels, width, height, options);
}

}  // namespace

py::tuple growGrey(const py::array& image, const py::array& markers, int connectivity,
                   const py::object& mask, const py::object& growthLimit, bool boundaries,
                   const py::object& progress, bool means) {
  const py::ssize_t ndim = image.ndim() == 3 ? 3 : 2;
  const std::vector<int> sides = sidesOf(image, "image", ndim);
  const int* marks = valuesOf<int>(markers, "markers", "int32");
  sidesOf(markers, "markers", ndim);
  requireSides(markers, "markers", sides);
  GreyOptions options;
  setGrowthControls(options, connectivity, mask, growthLimit, boundaries, sides);
  ProgressHook hook(progress);
  options.progress = hook.callback();

  py::array_t<int> labels = newArray<int>(sides);
  int* out = labels.mutable_data();
  py::object meanValues = py::none();
  if (means) {
    py::array_t<float> values = newArray<float>(sides);
    options.meanValues = values.mutable_data();
    meanValues = values;
  }
  // One explicit dispatch on the dtype: an array of any other is refused,
  // never cast.
  if (holds<std::uint8_t>(image)) {
    const auto* values = static_cast<const std::uint8_t*>(image.data());
    hook.runWithoutGil([&] { growOver(values, marks, out, sides, options); });
  } else if (holds<std::uint16_t>(image)) {
    const auto* values = static_cast<const std::uint16_t*>(image.data());
    hook.runWithoutGil([&] { growOver(values, marks, out, sides, options); });
  } else if (holds<float>(image)) {
    const auto* values = static_cast<const float*>(image.data());
    hook.runWithoutGil([&] { growOver(values, marks, out, sides, options); });
  } else {
    throw py::type_error("image must be a C-contiguous uint8, uint16 or float32 array, not " +
                         std::string(py::str(image.dtype())));
  }
  return py::make_tuple(labels, meanValues);
}

}  // namespace pysrg
