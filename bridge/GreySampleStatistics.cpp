// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// greyRegionStatistics(): the grey entries' statistics scan, with each
// region's mean taken over the caller's samples.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/GreyStatistics.h"
#include "bridge/ImageSize.h"
#include "bridge/RegionScan.h"
#include "bridge/RegionStatistics.h"

namespace {

constexpr const char* function = "greyRegionStatistics()";

// Adds a float sample to a region's sum. IEEE 754 leaves open which NaN an
// operation on two NaNs gives, and processors differ in the NaN that the
// sum of both infinities gives, so both are fixed here as x86-64 gives
// them: a sum that becomes NaN stays at the NaN sample that made it so
// (quiet, as a double), or at the negative quiet NaN 0xfff8000000000000 if
// the sum of both infinities did.
void addSample(double& sum, float sample) {
  if (std::isnan(sum)) return;
  if (std::isnan(sample)) {
    sum = static_cast<double>(sample);
    return;
  }
  sum += static_cast<double>(sample);
  if (std::isnan(sum)) sum = -std::numeric_limits<double>::quiet_NaN();
}

// 8- and 16-bit samples: the sum stays exact.
template <typename Sample>
void addSample(double& sum, Sample sample) {
  sum += sample;
}

template <typename Sample>
std::vector<GreySampleStatistics> sampleStatistics(const int* labels, const Sample* samples,
                                                   int width, int height, int depth) {
  if (labels == nullptr) throw std::invalid_argument(std::string(function) + ": labels is null");
  if (samples == nullptr) throw std::invalid_argument(std::string(function) + ": samples is null");
  const std::size_t count = bridge::checkedElementCount(function, width, height, depth, depth != 1);
  const int largest = bridge::checkedLargestLabel(function, labels, count);
  bridge::GreyStatistics<GreySampleStatistics> statistics(largest);
  std::vector<double> sums(static_cast<std::size_t>(largest) + 1);
  return statistics.scan(
      labels, width, height, depth,
      [&](int k, std::size_t i) { addSample(sums[static_cast<std::size_t>(k)], samples[i]); },
      [&](int k, std::int64_t pixels) {
        return sums[static_cast<std::size_t>(k)] / static_cast<double>(pixels);
      });
}

}  // namespace

std::vector<GreySampleStatistics> greyRegionStatistics(const int* labels,
                                                       const unsigned char* samples, int width,
                                                       int height, int depth) {
  return sampleStatistics(labels, samples, width, height, depth);
}

std::vector<GreySampleStatistics> greyRegionStatistics(const int* labels,
                                                       const std::uint16_t* samples, int width,
                                                       int height, int depth) {
  return sampleStatistics(labels, samples, width, height, depth);
}

std::vector<GreySampleStatistics> greyRegionStatistics(const int* labels, const float* samples,
                                                       int width, int height, int depth) {
  return sampleStatistics(labels, samples, width, height, depth);
}
