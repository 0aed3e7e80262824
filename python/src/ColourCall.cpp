// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "ColourCall.h"

#include <vector>

#include "ArrayArguments.h"
#include "ProgressHook.h"
#include "bridge/RegionStatistics.h"
#include "bridge/SegmentMarkers.h"

namespace pysrg {

namespace {

// The (H, W) of a (H, W, 3) uint8 image.
std::vector<int> pixelSidesOf(const py::array& image) {
  std::vector<int> sides = sidesOf(image, "image", 3);
  if (sides[2] != 3)
    throw py::value_error("a colour image has 3 channels, not " + std::to_string(sides[2]));
  // Drops the channel count, so an image of shape (480, 640, 3) gives {480, 640}, the shape that
  // markers, mask and labels share.
  sides.pop_back();
  return sides;
}

}  // namespace

py::tuple growColour(const py::array& image, const py::array& markers, int mode, int connectivity,
                     const py::object& mask, const py::object& growthLimit, bool boundaries,
                     const py::object& progress, bool means) {
  const std::vector<int> sides = pixelSidesOf(image);
  const auto* rgb = valuesOf<unsigned char>(image, "image", "uint8");
  const int* marks = valuesOf<int>(markers, "markers", "int32");
  // Called only for its check: requireSides() ignores extra trailing dimensions, so this is what
  // refuses (H, W, 3) markers.
  sidesOf(markers, "markers", 2);
  requireSides(markers, "markers", sides);
  if (mode != luvMode && mode != rgbMode && mode != grayMode)
    throw py::value_error("mode " + std::to_string(mode) + " is not a colour mode");
  MarkerOptions options;
  setGrowthControls(options, connectivity, mask, growthLimit, boundaries, sides);
  options.mode = mode;
  // The callback keeps a pointer to the hook, so the hook must live until the run ends.
  ProgressHook hook(progress);
  options.progress = hook.callback();

  py::array_t<int> labels = newArray<int>(sides);
  // The raw pointers are taken while the GIL is held, because the run below must not touch Python
  // objects.
  int* out = labels.mutable_data();
  py::object meanColours = py::none();
  if (means) {
    py::array_t<unsigned char> colours = newArray<unsigned char>(sides, 3);
    options.meanColours = colours.mutable_data();
    // Holds a second reference to the array, which keeps the buffer behind options.meanColours
    // alive after this block.
    meanColours = colours;
  }
  // Width comes before height here, the reverse of the array's order: sides {480, 640} pass 640,
  // then 480.
  hook.runWithoutGil([&] { segmentMarkers(rgb, marks, out, sides[1], sides[0], options); });
  return py::make_tuple(labels, meanColours);
}

py::list colourStatistics(const py::array& labels, const py::array& image) {
  const std::vector<int> sides = pixelSidesOf(image);
  const auto* rgb = valuesOf<unsigned char>(image, "image", "uint8");
  const int* marks = valuesOf<int>(labels, "labels", "int32");
  sidesOf(labels, "labels", 2);
  requireSides(labels, "labels", sides);
  std::vector<RegionStatistics> regions;
  {
    // The inner block ends the release, so the GIL is held again before the list and tuples are
    // built.
    py::gil_scoped_release release;
    regions = regionStatistics(marks, rgb, sides[1], sides[0]);
  }
  py::list out;
  for (const RegionStatistics& r : regions) {
    out.append(py::make_tuple(r.label, r.pixelCount,
                              py::make_tuple(r.meanRed, r.meanGreen, r.meanBlue), r.minX, r.minY,
                              r.maxX, r.maxY));
  }
  return out;
}

}  // namespace pysrg
