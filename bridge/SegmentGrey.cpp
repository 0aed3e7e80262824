// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/SegmentGrey.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "bridge/EntryRun.h"
#include "bridge/GreyEntryRun.h"
#include "bridge/GreyStatistics.h"
#include "bridge/MarkerLabels.h"
#include "bridge/NamedEntries.h"
#include "engine/SRG.h"
#include "img/Image.h"

namespace {

// Writes the labels and, if asked for, the mean values and the statistics of
// a finished run. Everything that allocates comes first, so that nothing is
// written unless all of it succeeds; the labels go straight into the
// caller's buffer, without an image of them beside it.
void writeOutputs(SRG<float>& srg, int* labels, const bridge::EntryGrid& grid,
                  const GreyOptions& options) {
  img::Image<float> means;
  if (options.meanValues) means = srg.getColorTesselation();
  std::optional<bridge::GreyStatistics<GreyRegionStatistics>> statistics;
  // The region count includes group 0, which has no seeds, so the highest region number is one
  // less: markers up to 3 give groups 0 to 3, a count of 4 and the value 3 here.
  if (options.statistics) statistics.emplace(srg.getRegionCount() - 1);

  // This is the first write to a caller's buffer. Any new step that can fail belongs above it, or
  // an exception would leave the outputs half written.
  srg.writeLabels(labels);
  // The cast on the first factor makes the whole product a std::size_t; 2048 x 2048 x 1024 is
  // 2^32, more than an int holds.
  const std::size_t count = static_cast<std::size_t>(grid.width) * grid.height * grid.depth;
  // Translates the engine's labels in place, and must do so before the statistics read them from
  // this buffer. The parameter srg does not hide the namespace, because name lookup before ::
  // ignores variables.
  for (std::size_t i = 0; i < count; ++i)
    labels[i] = srg::markerLabels::of(labels[i]);
  if (options.meanValues)
    std::memcpy(options.meanValues, means.getData(), sizeof(float) * means.getSize());
  // The scan's first callback is empty because no samples need summing; the second fetches each
  // mean from the engine by region number, so the engine must still be alive here.
  if (!statistics) return;
  // The engine's running mean, not the mean of the samples.
  *options.statistics = statistics->scan(
      labels, grid.width, grid.height, grid.depth, [](int, std::size_t) {},
      [&](int region, std::int64_t) { return srg.getRegionMean(region); });
}

// The public and the bridge entries all end here, with Value deduced from the sample pointer.
// runGreyEntry() gets the writing of the outputs as a callback on the engine. That lambda refers
// to the grid, the options and the local labels pointer, so it must not be kept beyond this call.
template <typename Value>
void segmentGreyGrid(const char* function, const Value* image, const int* markers, int* labels,
                     const bridge::EntryGrid& grid, const GreyOptions& options) {
  bridge::runGreyEntry(function, image,
                       bridge::EntryBuffers<int>{image, markers, labels, "markers", "labels"}, grid,
                       options, [&](SRG<float>& srg) { writeOutputs(srg, labels, grid, options); });
}

// Names that the public entries put in their messages; the bridge forms pass on the caller's name
// instead.
constexpr const char* imageFunction = "segmentGrey()";
constexpr const char* volumeFunction = "segmentGreyVolume()";

}  // namespace

void segmentGrey(const unsigned char* image, const int* markers, int* labels, int width, int height,
                 const GreyOptions& options) {
  // Depth 1 with the volume flag false makes the grid an image, which grows over 8 or 4
  // neighbours.
  segmentGreyGrid(imageFunction, image, markers, labels, {width, height, 1, false, false}, options);
}

void segmentGrey(const std::uint16_t* image, const int* markers, int* labels, int width, int height,
                 const GreyOptions& options) {
  segmentGreyGrid(imageFunction, image, markers, labels, {width, height, 1, false, false}, options);
}

void segmentGrey(const float* image, const int* markers, int* labels, int width, int height,
                 const GreyOptions& options) {
  segmentGreyGrid(imageFunction, image, markers, labels, {width, height, 1, false, false}, options);
}

void segmentGreyVolume(const unsigned char* voxels, const int* markers, int* labels, int width,
                       int height, int depth, const GreyOptions& options) {
  // The volume flag is set whatever the depth, so a volume of depth 1 still takes 26, 18 or 6
  // neighbours and not those of an image.
  segmentGreyGrid(volumeFunction, voxels, markers, labels, {width, height, depth, true, false},
                  options);
}

void segmentGreyVolume(const std::uint16_t* voxels, const int* markers, int* labels, int width,
                       int height, int depth, const GreyOptions& options) {
  segmentGreyGrid(volumeFunction, voxels, markers, labels, {width, height, depth, true, false},
                  options);
}

void segmentGreyVolume(const float* voxels, const int* markers, int* labels, int width, int height,
                       int depth, const GreyOptions& options) {
  segmentGreyGrid(volumeFunction, voxels, markers, labels, {width, height, depth, true, false},
                  options);
}

// The qualified name defines the function declared in bridge/NamedEntries.h, so a signature
// changed here alone does not compile. The volume flag comes from the caller and is not derived
// from the depth.
void bridge::segmentGrey(const char* function, const unsigned char* samples, const int* markers,
                         int* labels, int width, int height, int depth, bool volume,
                         const GreyOptions& options) {
  segmentGreyGrid(function, samples, markers, labels, {width, height, depth, volume, false},
                  options);
}

void bridge::segmentGrey(const char* function, const std::uint16_t* samples, const int* markers,
                         int* labels, int width, int height, int depth, bool volume,
                         const GreyOptions& options) {
  segmentGreyGrid(function, samples, markers, labels, {width, height, depth, volume, false},
                  options);
}

void bridge::segmentGrey(const char* function, const float* samples, const int* markers,
                         int* labels, int width, int height, int depth, bool volume,
                         const GreyOptions& options) {
  segmentGreyGrid(function, samples, markers, labels, {width, height, depth, volume, false},
                  options);
}
