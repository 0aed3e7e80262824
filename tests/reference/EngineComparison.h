// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef TESTS_REFERENCE_ENGINECOMPARISON_H
#define TESTS_REFERENCE_ENGINECOMPARISON_H

// The engine run on a reference problem (tests/reference/GrowthReference.h),
// its results read back in the reference's terms, and the first difference
// between two results, for the randomised test and the fuzz targets.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "engine/SRG.h"
#include "img/Image.h"
#include "tests/reference/GrowthReference.h"

namespace srgref {

// The labels, region means and member lists of the engine's last run.
template <typename T>
Result<T> resultOf(SRG<T>& srg, const Problem<T>& p) {
  Result<T> r;
  const img::Image<int> labels = srg.getLabelTesselation();
  r.labels.assign(labels.getData(), labels.getData() + labels.getSize());
  for (int region = 0; region < srg.getRegionCount(); ++region) {
    r.means.push_back(srg.getRegionMean(region));
    r.members.emplace_back();
    for (int i = 0, n = srg.getPixelCount(region); i < n; ++i) {
      const std::array<int, 3> at = srg.getVoxel(region, i);
      r.members.back().push_back((at[2] * p.height + at[1]) * p.width + at[0]);
    }
  }
  return r;
}

// The engine told the problem's groups, seeds and controls.
template <typename T>
void prepare(SRG<T>& srg, const Problem<T>& p) {
  for (int g = 0; g < p.groups; ++g)
    srg.addSeedGroup();
  for (const Seed& s : p.seeds) {
    const auto group = static_cast<unsigned>(s.group);
    const auto x = static_cast<unsigned>(s.x), y = static_cast<unsigned>(s.y);
    if (p.volume)
      srg.addSeed(group, x, y, static_cast<unsigned>(s.z));
    else
      srg.addSeed(group, x, y);
  }
  srg.setConnectivity(p.connectivity);
  if (!p.mask.empty()) {
    img::Image<unsigned char> mask(p.width, p.height * p.depth);
    std::memcpy(mask.getWritableData(), p.mask.data(), p.mask.size());
    srg.setMask(mask);
  }
  if (p.limit) srg.setGrowthLimit(*p.limit);
}

// The engine's results on the problem run over `values`, an engine image or
// grey samples.
template <typename T, typename Values>
Result<T> engineResultOn(const Problem<T>& p, const Values& values) {
  SRG<T> srg;
  prepare(srg, p);
  if (p.volume)
    srg.processVolume(values, p.depth, p.boundaries);
  else
    srg.processImage(values, p.boundaries);
  return resultOf(srg, p);
}

// The engine's results on the problem's values as an engine image.
template <typename T>
Result<T> engineResult(const Problem<T>& p) {
  img::Image<T> image(p.width, p.height * p.depth);
  std::copy(p.values.begin(), p.values.end(), image.getWritableData());
  return engineResultOn(p, image);
}

// The engine's results on grey samples of the caller's, read in place; the
// problem's values are those samples as floats.
template <typename Sample>
Result<float> engineResult(const Problem<float>& p, const std::vector<Sample>& samples) {
  return engineResultOn(p, GreySamples<Sample>{samples.data(), p.width, p.height * p.depth});
}

template <typename T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The first difference of `got` from `want`, or an empty string: labels,
// then member lists, then means, bit for bit.
template <typename T>
std::string difference(const Result<T>& got, const Result<T>& want) {
  if (got.labels.size() != want.labels.size()) return "label count";
  for (std::size_t i = 0; i < got.labels.size(); ++i) {
    if (got.labels[i] != want.labels[i]) {
      return "label of pixel " + std::to_string(i) + ": " + std::to_string(got.labels[i]) +
             ", the reference's " + std::to_string(want.labels[i]);
    }
  }
  if (got.members.size() != want.members.size()) return "region count";
  for (std::size_t r = 0; r < got.members.size(); ++r) {
    if (got.members[r] != want.members[r]) return "members of region " + std::to_string(r);
    if (!sameBits(got.means[r], want.means[r])) return "mean of region " + std::to_string(r);
  }
  return {};
}

}  // namespace srgref

#endif
