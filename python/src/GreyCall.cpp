// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "GreyCall.h"

#include <cstdint>
#include <vector>

#include "ArrayArguments.h"
#include "ProgressHook.h"
#include "bridge/RegionStatistics.h"
#include "bridge/SegmentGrey.h"

namespace pysrg {

namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "labels and markers are int32 arrays");

// The grid of a (H, W) image or a (D, H, W) volume, which may have depth 1.
struct GreyGrid {
  int width, height, depth;
  bool volume;
};

GreyGrid gridOf(const std::vector<int>& sides) {
  const bool volume = sides.size() == 3;
  return {sides.back(), sides[sides.size() - 2], volume ? sides[0] : 1, volume};
}

template <typename Value>
void growOver(const Value* values, const int* markers, int* labels, const GreyGrid& grid,
              const GreyOptions& options) {
  if (grid.volume)
    segmentGreyVolume(values, markers, labels, grid.width, grid.height, grid.depth, options);
  else
    segmentGrey(values, markers, labels, grid.width, grid.height, options);
}

// Calls use(values) with the values of a C-contiguous uint8, uint16 or
// float32 array: one explicit dispatch on the dtype, an array of any other
// refused, never cast.
template <typename Use>
void withGreyValues(const py::array& image, Use&& use) {
  if (holds<std::uint8_t>(image)) {
    use(static_cast<const std::uint8_t*>(image.data()));
  } else if (holds<std::uint16_t>(image)) {
    use(static_cast<const std::uint16_t*>(image.data()));
  } else if (holds<float>(image)) {
    use(static_cast<const float*>(image.data()));
  } else {
    throw py::type_error("image must be a C-contiguous uint8, uint16 or float32 array, not " +
                         std::string(py::str(image.dtype())));
  }
}

// The sides of a (H, W) or (D, H, W) image and of `name`, an int32 array of
// the same shape.
std::vector<int> greySides(const py::array& image, const py::array& same, const char* name) {
  const py::ssize_t ndim = image.ndim() == 3 ? 3 : 2;
  const std::vector<int> sides = sidesOf(image, "image", ndim);
  sidesOf(same, name, ndim);
  requireSides(same, name, sides);
  return sides;
}

}  // namespace

py::tuple growGrey(const py::array& image, const py::array& markers, int connectivity,
                   const py::object& mask, const py::object& growthLimit, bool boundaries,
                   const py::object& progress, bool means) {
  const std::vector<int> sides = greySides(image, markers, "markers");
  const int* marks = valuesOf<int>(markers, "markers", "int32");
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
  withGreyValues(image, [&](const auto* values) {
    hook.runWithoutGil([&] { growOver(values, marks, out, gridOf(sides), options); });
  });
  return py::make_tuple(labels, meanValues);
}

py::list greyStatistics(const py::array& labels, const py::array& image) {
  const GreyGrid grid = gridOf(greySides(image, labels, "labels"));
  const int* marks = valuesOf<int>(labels, "labels", "int32");
  std::vector<GreySampleStatistics> regions;
  withGreyValues(image, [&](const auto* values) {
    py::gil_scoped_release release;
    regions = greyRegionStatistics(marks, values, grid.width, grid.height, grid.depth);
  });
  py::list out;
  for (const GreySampleStatistics& r : regions) {
    out.append(py::make_tuple(r.label, r.pixelCount, r.mean, r.minX, r.minY, r.minZ, r.maxX, r.maxY,
                              r.maxZ));
  }
  return out;
}

}  // namespace pysrg
