// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_PIXELINDICES_H
#define ENGINE_PIXELINDICES_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace srg {

// Pixel indices take 32 bits while every index of the grid fits 31 of them
// (the division of engine/IndexDivision.h needs that bit), else 64: a grid
// of 2^31 elements or more pays for the wider queue entries and lists, no
// other.
inline constexpr std::size_t maxNarrowIndexElements = INT32_MAX;

inline bool needsWideIndices(std::size_t elements) noexcept {
  return elements > maxNarrowIndexElements;
}

// A run's list of pixel indices, in a container List<Index> (std::vector or
// support::BlockVector) of 32- or 64-bit indices, as the run's grid needs.
template <template <typename> class List>
class PixelIndices {
 public:
  // Chooses the width; the list must be empty.
  void setWide(bool isWide) noexcept { wide = isWide; }
  bool isWide() const noexcept { return wide; }

  // Returns visit(list) for the list of the chosen width, List<std::uint32_t>
  // or List<std::uint64_t>; visit must return the same type for both.
  template <typename Visit>
  decltype(auto) visit(Visit&& visit) {
    return wide ? visit(wideList) : visit(narrowList);
  }
  template <typename Visit>
  decltype(auto) visit(Visit&& visit) const {
    return wide ? visit(wideList) : visit(narrowList);
  }

  // The list of indices of type Index, which must be the chosen width's.
  template <typename Index>
  List<Index>& of() noexcept {
    if constexpr (std::is_same_v<Index, std::uint32_t>)
      return narrowList;
    else
      return wideList;
  }

  // Empties the list and frees its memory.
  void release() {
    List<std::uint32_t>().swap(narrowList);
    List<std::uint64_t>().swap(wideList);
  }

 private:
  bool wide = false;
  List<std::uint32_t> narrowList;
  List<std::uint64_t> wideList;
};

}  // namespace srg

#endif
