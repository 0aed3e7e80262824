// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_LABELGRID_H
#define ENGINE_LABELGRID_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/Labels.h"
#include "support/BlockMemory.h"

namespace srg {

// The label of every pixel of a run, row-major: its region, or a state of
// Label. The growing loop reads labels at random, so they take the smallest
// signed integer that holds every region index: one byte a pixel up to 128
// regions, two up to 32,768, else an int. Less memory stays in cache far
// longer.
class LabelGrid {
 public:
  // Makes `pixels` labels, all unassigned, for regions 0 .. regionCount - 1.
  void allocate(std::size_t pixels, int regionCount) {
    reset();
    if (regionCount <= INT8_MAX + 1) {
      narrow = support::allocateElements<std::int8_t>(pixels);
      std::fill_n(narrow.get(), pixels, static_cast<std::int8_t>(unassigned));
    } else if (regionCount <= INT16_MAX + 1) {
      half = support::allocateElements<std::int16_t>(pixels);
      std::fill_n(half.get(), pixels, static_cast<std::int16_t>(unassigned));
    } else {
      wide = support::allocateElements<int>(pixels);
      std::fill_n(wide.get(), pixels, static_cast<int>(unassigned));
    }
  }

  void reset() noexcept {
    narrow.reset();
    half.reset();
    wide.reset();
  }

  // Returns visit(labels) for a pointer to the first label, std::int8_t*,
  // std::int16_t* or int*; visit must return the same type for all three.
  template <typename Visit>
  decltype(auto) visit(Visit&& visit) const {
    if (narrow) return visit(narrow.get());
    if (half) return visit(half.get());
    return visit(wide.get());
  }

 private:
  support::BlockPtr<std::int8_t> narrow;
  support::BlockPtr<std::int16_t> half;
  support::BlockPtr<int> wide;
};

}  // namespace srg

#endif
