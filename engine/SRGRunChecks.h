// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// What SRG<T> checks before a run, so that a refused run changes nothing
// (part of engine/SRGDefinitions.h).

#ifndef ENGINE_SRGRUNCHECKS_H
#define ENGINE_SRGRUNCHECKS_H

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/ControlChecks.h"
#include "engine/Controls.h"
#include "engine/RunState.h"
#include "engine/SRG.h"
#include "engine/SRGSeeding.h"

// Everything a run relies on is checked before the previous result is
// dropped, so a refused run leaves that result readable. Messages are made
// only for a refusal: a run that passes allocates nothing here.
template <typename T>
void SRG<T>::checkRun(const char* operation, const srg::RunValues& values, int depth,
                      bool volume) const {
  // Always throws, and the checks below build on that: each may assume that the ones before it
  // held.
  const auto refuse = [operation](const std::string& what) {
    throw std::invalid_argument(std::string(operation) + ": " + what);
  };
  const int width = values.width;
  const int rows = values.rows;
  if (width < 0 || rows < 0) {
    refuse("negative size " + std::to_string(width) + " x " + std::to_string(rows));
  }
  // A null pointer is accepted for an empty grid, where no sample is read.
  if (values.data == nullptr && width > 0 && rows > 0) refuse("the samples are null");
  // depth < 1 is tested first, which keeps a depth of 0 away from the remainder here and the
  // division below. 12 rows at depth 5 leave 2 over and are refused.
  if (volume && (depth < 1 || rows % depth != 0)) {
    refuse("depth " + std::to_string(depth) + " does not divide the image height " +
           std::to_string(rows) + " into slices");
  }
  // From here on height is that of one slice and rows that of the whole stack; for an image, with
  // depth 1, they are equal.
  const int height = rows / depth;
  const auto size = [&] {
    return std::to_string(width) + " x " + std::to_string(height) +
           (volume ? " x " + std::to_string(depth) : std::string());
  };
  // Widened before multiplying, since the product of two ints can overflow an int. A grid of
  // exactly the maximum passes.
  if (static_cast<std::int64_t>(width) * rows > srg::maxGridElements)
    refuse(size() + (volume ? " voxels" : " pixels") + " exceed 2^40");
  if (!volume && !srg::imageOffsetsFit(width, rows)) {
    refuse("an image " + std::to_string(width) + " pixels wide is too wide: width + 1 must not " +
           "exceed 2^31 - 1");
  }
  // The farthest neighbour lies one slice, one row and one pixel on. A slice of 46340 x 46340
  // gives 2147441941 and fits; 46341 x 46341 does not.
  if (volume && !srg::sliceOffsetsFit(width, height)) {
    refuse("a slice of " + std::to_string(width) + " x " + std::to_string(height) +
           " voxels is too large: width * height + width + 1 must not exceed 2^31 - 1");
  }
  // Which connectivities are valid depends on the kind of grid, and that is known only once a run
  // is asked for.
  srg::requireConnectivity(operation, volume ? srg::GridKind::volume : srg::GridKind::image,
                           connectivity);
  // The mask is compared with rows, not height: for a volume it covers all slices, stacked like
  // the samples.
  if (mask && (mask->getWidth() != width || mask->getHeight() != rows)) {
    refuse("the mask is " + std::to_string(mask->getWidth()) + " x " +
           std::to_string(mask->getHeight()) + ", the image " + std::to_string(width) + " x " +
           std::to_string(rows));
  }
  // seedGroup is the highest group number, so a value of -1 means 0 groups, and then any seed is
  // refused.
  const unsigned groups = static_cast<unsigned>(seedGroup + 1);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    const Seed& s = seeds[i];
    const std::uint32_t z = sliceOf(i);
    // The casts to unsigned are exact because negative sizes were refused above.
    const bool inside = s.x < static_cast<unsigned>(width) && s.y < static_cast<unsigned>(height) &&
                        z < static_cast<unsigned>(depth);
    // The mask is read only for a seed inside the grid; for any other, the index could lie beyond
    // the mask's data.
    const bool masked = inside && mask && mask->getData()[indexOf(s, z, width, height)] == 0;
    if (s.group < groups && inside && !masked) continue;
    const std::string what = "seed " + std::to_string(i) + " (x " + std::to_string(s.x) + ", y " +
                             std::to_string(s.y) +
                             (volume || z != 0 ? ", z " + std::to_string(z) : std::string()) +
                             ", group " + std::to_string(s.group) + ")";
    // The group is reported first, then the mask. A seed that gets past both tests can only have
    // failed for its position, so the last refusal needs no condition.
    if (s.group >= groups)
      refuse(what + " names a group not below the group count " + std::to_string(groups));
    if (masked) {
      refuse(what + " lies on " + (volume ? "voxel " : "pixel ") +
             std::to_string(indexOf(s, z, width, height)) + ", outside the mask");
    }
    refuse(what + " lies outside the " + size() + (volume ? " volume" : " image"));
  }
  // Comes last because the pass reads width x rows elements of the mask, whose size must have been
  // matched by then.
  if (seedMarks != nullptr) checkSeedMarks(operation, width, rows, volume);
}

// One pass over the marks; a message is made for the first refused one only.
template <typename T>
void SRG<T>::checkSeedMarks(const char* operation, int width, int rows, bool volume) const {
  const auto groups = static_cast<unsigned>(seedGroup + 1);
  const unsigned char* inside = mask ? mask->getData() : nullptr;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(rows);
  visitSeedMarks([&](const auto* mark) {
    for (std::size_t i = 0; i < count; ++i) {
      // 0 means no seed, so group 0 cannot be named by a mark.
      if (mark[i] == 0) continue;
      // A mark is the group number itself. With 3 groups, marks 1 and 2 are known and 3 is
      // refused; a negative mark fails the first test.
      const bool known = mark[i] > 0 && static_cast<unsigned>(mark[i]) < groups;
      if (known && (inside == nullptr || inside[i] != 0)) continue;
      const std::string what = std::string(operation) + ": mark " + std::to_string(mark[i]) +
                               " at " + (volume ? "voxel " : "pixel ") + std::to_string(i);
      // A mark that is both unknown and outside the mask is reported for its group, the same
      // precedence as for single seeds.
      if (!known) {
        throw std::invalid_argument(what + " names a group not below the group count " +
                                    std::to_string(groups));
      }
      throw std::invalid_argument(what + " lies outside the mask");
    }
  });
}

#endif
