// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// processImage() and processVolume(), over an engine image or grey samples
// of the caller's, each onto the one run of SRG<T>::run() (part of
// engine/SRGDefinitions.h).

#ifndef ENGINE_SRGRUNCALLS_H
#define ENGINE_SRGRUNCALLS_H

#include <cstdint>
#include <type_traits>

#include "engine/RunState.h"
#include "engine/SRG.h"

// The empty callback stands for no progress reports; the overload it forwards to makes the check
// against calls inside a run.
template <typename T>
void SRG<T>::processImage(const img::Image<T>& next, bool boundaries) {
  processImage(next, boundaries, ProgressCallback());
}

namespace {

// Only the pointer and the sizes are taken, no pixels are copied, so the result is usable only
// while the image's data exists.
template <typename T>
srg::RunValues valuesOf(const img::Image<T>& image) {
  return srg::RunValues{image.getData(), srg::RunValues::Type::engine, image.getWidth(),
                        image.getHeight()};
}

template <typename Sample>
srg::RunValues valuesOf(const GreySamples<Sample>& samples) {
  // Without this assertion an unsupported sample type would fall through the choice below and be
  // labelled as engine values.
  static_assert(std::is_same_v<Sample, unsigned char> || std::is_same_v<Sample, std::uint16_t> ||
                    std::is_same_v<Sample, float>,
                "grey samples are of 8 or 16 bits or float");
  using Type = srg::RunValues::Type;
  // Float samples count as engine values because the grey engine's own T is float; they take the
  // same path as the pixels of an image.
  const Type type = std::is_same_v<Sample, unsigned char>   ? Type::bytes
                    : std::is_same_v<Sample, std::uint16_t> ? Type::words
                                                            : Type::engine;
  return srg::RunValues{samples.data, type, samples.width, samples.height};
}

}  // namespace

template <typename T>
void SRG<T>::processImage(const img::Image<T>& next, bool boundaries,
                          const ProgressCallback& progress) {
  refuseInsideRun("SRG::processImage()");
  // An image is run as a grid of one slice: depth 1, with the volume flag off.
  run("SRG::processImage()", next, valuesOf(next), 1, false, boundaries, progress);
}

template <typename T>
void SRG<T>::processVolume(const img::Image<T>& voxels, int depth, bool boundaries,
                           const ProgressCallback& progress) {
  refuseInsideRun("SRG::processVolume()");
  // The image holds the slices stacked, so its height is depth times the slice height: 12 rows at
  // depth 3 make slices of 4 rows.
  run("SRG::processVolume()", voxels, valuesOf(voxels), depth, true, boundaries, progress);
}

// A member template is not instantiated along with its class, so the assertion leaves the colour
// engines unaffected. Each sample type needs its own explicit instantiation, as in
// engine/SRGGrey.cpp.
template <typename T>
template <typename Sample>
void SRG<T>::processImage(const GreySamples<Sample>& samples, bool boundaries,
                          const ProgressCallback& progress) {
  static_assert(std::is_same_v<T, float>, "grey samples go to the grey engine");
  refuseInsideRun("SRG::processImage()");
  // There is no engine image here, so an empty one fills that parameter and the run's values come
  // from the caller's samples.
  run("SRG::processImage()", img::Image<T>(), valuesOf(samples), 1, false, boundaries, progress);
}

template <typename T>
template <typename Sample>
void SRG<T>::processVolume(const GreySamples<Sample>& samples, int depth, bool boundaries,
                           const ProgressCallback& progress) {
  // As with processImage(), only the grey engine may instantiate this. The height in samples
  // counts the rows of all slices together.
  static_assert(std::is_same_v<T, float>, "grey samples go to the grey engine");
  refuseInsideRun("SRG::processVolume()");
  run("SRG::processVolume()", img::Image<T>(), valuesOf(samples), depth, true, boundaries,
      progress);
}

#endif
