// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_GROWING_H
#define ENGINE_GROWING_H

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/Labels.h"
#include "engine/Neighbourhood.h"
#include "engine/PixelQueue.h"
#include "engine/PixelTraits.h"
#include "engine/ProgressReport.h"
#include "engine/Region.h"
#include "engine/VolumeNeighbourhood.h"
#include "support/BlockMemory.h"

namespace srg {

// The grid a run grows over: width x height x depth pixels, and the
// connectivity of a volume run (VolumeNeighbourhood); a 2D run with the
// default 8-neighbours ignores depth and connectivity.
struct GridShape {
  int width;
  int height;
  int depth;
  int connectivity;
};

// The growing loop over one run's state. Values are read from the engine's
// image, and a pixel's label is all its state. Pixels that join a region are
// appended to `joined` (if not null) in joining order. LabelInt is the
// integer type the labels are stored in (see LabelGrid).
//
// Ordinary promises that every value is ordinary (PixelTraits::ordinary), so
// that every distance between two of them is a number below DBL_MAX and
// every key a number of at least 0. Two shortcuts rest on that promise: the
// queue holds the keys' bit patterns as integers (Key), and in nearest-value
// mode a pixel whose labelled neighbours all belong to one region joins it
// without measuring them.
//
// Grid is Neighbourhood (the 8-neighbours of a 2D grid) or
// VolumeNeighbourhood (6, 18 or 26 neighbours; with depth 1 and 6 the
// 4-neighbours of a 2D grid). Limited: a pixel is queued only if its key, the
// distance rounded to double, is at most `limit`; otherwise it stays
// unassigned, so that a later neighbour may queue it against another mean.
//
// Sample is the type the values are stored in, T or, for the grey engine,
// 8- and 16-bit samples; each is read as static_cast<T>(sample). Index is
// the pixel index, std::uint32_t or, for grids of 2^31 elements or more,
// std::uint64_t (engine/PixelIndices.h).
template <typename T, bool Ordinary, typename LabelInt, typename Grid = Neighbourhood,
          bool Limited = false, typename Sample = T, typename Index = std::uint32_t>
class Growing {
 public:
  // The queue's key type (see PixelQueue).
  using Key = std::conditional_t<Ordinary, std::uint64_t, double>;

  Growing(const Sample* values, LabelInt* labels, const GridShape& shape, Region<T>* regions,
          bool markBoundaries, support::BlockVector<Index>* joined, double limit = 0)
      : values(values),
        labels(labels),
        width(shape.width),
        neighbourhood(gridOf(shape)),
        everyDirection(shape.width >= 2 && shape.height >= 2),
        regions(regions),
        markBoundaries(markBoundaries),
        trustOneLabel(markBoundaries || Ordinary),
        joined(joined),
        limit(limit),
        queue(static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.height) *
              static_cast<std::size_t>(shape.depth)) {}

  // Queues every never-queued neighbour of the seeded pixel p against the
  // mean of its region r.
  void queueNeighboursOf(Index p, int r) {
    queueNeighbours(p, neighbourhood.offsets(positionClass(p)), r);
  }

  // Takes pixels from the queue until it is empty, telling `progress` of
  // each.
  void grow(ProgressReport& progress) {
    long long taken = 0;
    while (!queue.empty()) {
      const Index p = queue.pop();
      progress.onTaken(++taken);
      if (!queue.empty()) {
        const Index next = queue.top();
        for (int i = 0; i < neighbourRowCount(); ++i) {
          for (const void* line : rowLines(next, neighbourRow(i)))
            __builtin_prefetch(line);
        }
        // The region that queued it, which it nearly always joins: with many
        // regions their records do not stay in cache.
        if constexpr (noted) __builtin_prefetch(&regions[queue.topNote()]);
      }
      const int k = positionClass(p);
      if constexpr (std::is_same_v<Grid, Neighbourhood>) {
        if (everyDirection) {
          withClassNeighbours(k, width, [this, p](const auto& around) { this->take(p, around); });
          continue;
        }
      }
      take(p, neighbourhood.offsets(k));
    }
    progress.finish();
  }

 private:
  static constexpr int mixedLabels = INT_MIN;
  // Whether queue entries note the region that queued them. 2D runs may
  // have tens of thousands of regions, whose records the note lets the loop
  // fetch early; volume runs, with thousands at most, keep them in cache and
  // save the queue's four bytes an entry, which there is most of a run's
  // memory.
  static constexpr bool noted = std::is_same_v<Grid, Neighbourhood>;

  static Grid gridOf(const GridShape& shape) {
    if constexpr (std::is_same_v<Grid, Neighbourhood>)
      return Neighbourhood(shape.width, shape.height);
    else
      return VolumeNeighbourhood(shape.width, shape.height, shape.depth, shape.connectivity);
  }

  int positionClass(Index p) const { return neighbourhood.classOfIndex(p); }

  // Assigns the pixel p just taken from the queue and queues its neighbours.
  // A function of its own for each position class, as clang++ makes it: g++
  // would fold all nine into grow, run out of room to inline there and call
  // push for every neighbour.
  template <typename List>
  [[gnu::noinline]] void take(Index p, const List& around) {
    int r = onlyLabel(p, around);
    if (r == mixedLabels || !trustOneLabel) {
      // The records of the regions around p are fetched while nearestRegion
      // measures the distances: with more regions than one-byte labels hold,
      // they fall out of cache, and p often joins a region other than the
      // one that queued it, whose record grow fetched. A label below 0 gives
      // an address before the records; a prefetch never faults. The loop
      // stays here: g++ drops calls to a function that only prefetches.
      if constexpr (sizeof(LabelInt) > 1) {
        if (!markBoundaries) {
#pragma GCC unroll 8
          for (int k = 0; k < around.count; ++k) {
            const auto record =
                reinterpret_cast<std::uintptr_t>(regions) +
                static_cast<std::uintptr_t>(static_cast<std::ptrdiff_t>(labels[p + around[k]]) *
                                            static_cast<std::ptrdiff_t>(sizeof(Region<T>)));
            __builtin_prefetch(reinterpret_cast<const void*>(record));
          }
        }
      }
      r = markBoundaries ? static_cast<int>(boundary) : nearestRegion(p, around);
    }
    if (r == boundary) {
      labels[p] = static_cast<LabelInt>(boundary);
      return;
    }
    if (r < 0) return;  // nothing to join: p stays unassigned
    labels[p] = static_cast<LabelInt>(r);
    regions[r].add(valueAt(p));
    if (joined) joined->push_back(p);
    queueNeighbours(p, around, r);
  }

  // Each queued pixel notes the region that queued it, which is almost always
  // the one it joins: the region a member of which is its neighbour.
  // The arrays are copied first: a label may be a char, which may alias
  // anything, so each label stored would have them read again.
  template <typename List>
  void queueNeighbours(Index p, const List& around, int r) {
    const T& mean = regions[r].mean;
    const Sample* const value = values;
    LabelInt* const label = labels;
    const auto note = static_cast<std::uint32_t>(r);
#pragma GCC unroll 8
    for (int k = 0; k < around.count; ++k) {
      const Index n = p + static_cast<Index>(around[k]);
      if (label[n] != unassigned) continue;
      if constexpr (Limited) {
        // A pixel left out stays unassigned, for a later neighbour to try.
        const double key = static_cast<double>(PixelTraits<T>::distance(asValue(value[n]), mean));
        if (!(key <= limit)) continue;
        label[n] = static_cast<LabelInt>(queued);
        queue.push(keyOf(key), n, note);
      } else {
        label[n] = static_cast<LabelInt>(queued);
        queue.push(keyOf(static_cast<double>(PixelTraits<T>::distance(asValue(value[n]), mean))), n,
                   note);
      }
    }
  }

  // The one region label among p's neighbours, -1 if there is none, or
  // mixedLabels if there are two different ones. Which neighbours carry a
  // label follows no pattern, so the smallest and largest label are taken
  // without branching: they agree exactly when there is one label. As
  // unsigned numbers the states below 0 lie above every region label, so the
  // smallest needs no test of the sign, which g++ would make a branch.
  template <typename List>
  int onlyLabel(Index p, const List& around) const {
    unsigned lowest = UINT_MAX;
    int highest = unassigned;
#pragma GCC unroll 8
    for (int k = 0; k < around.count; ++k) {
      const int label = labels[p + static_cast<Index>(around[k])];
      lowest = std::min(lowest, static_cast<unsigned>(label));
      highest = std::max(highest, label);
    }
    if (highest < 0) return unassigned;
    return lowest == static_cast<unsigned>(highest) ? highest : mixedLabels;
  }

  // The region of p's labelled neighbour whose value is closest to p's, the
  // earliest in neighbour order on a tie; -1 if no distance is below DBL_MAX.
  template <typename List>
  int nearestRegion(Index p, const List& around) const {
    int chosen = unassigned;
    Wide best = DBL_MAX;
    for (int k = 0; k < around.count; ++k) {
      const Index n = p + static_cast<Index>(around[k]);
      if (labels[n] < 0) continue;
      const Wide d = PixelTraits<T>::distance(valueAt(n), valueAt(p));
      if (d < best) {
        best = d;
        chosen = labels[n];
      }
    }
    return chosen;
  }

  // Growing is bound by memory latency, so the rows around the next pixel to
  // leave the queue are fetched while the current one is handled. A row's
  // three values span at most two cache lines (they are at most 72 bytes,
  // each starting at a multiple of 4 or 8), reached by the first byte of the
  // left one and the last byte of the right one; so do its labels of 2 or 4
  // bytes (one-byte labels cross a line too seldom to pay for a second
  // fetch). Only addresses are computed here; a prefetch never faults.
  // The prefetches themselves stay in grow: g++ takes a function that does
  // nothing but prefetch for one without effects and drops the calls to it.
  std::array<const void*, (sizeof(LabelInt) > 1 ? 4 : 3)> rowLines(Index p,
                                                                   std::ptrdiff_t row) const {
    const auto at = [p](const void* base, std::ptrdiff_t offset, std::size_t size,
                        std::size_t byte) {
      const std::uintptr_t address =
          reinterpret_cast<std::uintptr_t>(base) + static_cast<std::uintptr_t>(p) * size +
          static_cast<std::uintptr_t>(offset * static_cast<std::ptrdiff_t>(size)) + byte;
      return reinterpret_cast<const void*>(address);
    };
    if constexpr (sizeof(LabelInt) > 1) {
      return {at(labels, row - 1, sizeof(LabelInt), 0),
              at(labels, row + 1, sizeof(LabelInt), sizeof(LabelInt) - 1),
              at(values, row - 1, sizeof(Sample), 0),
              at(values, row + 1, sizeof(Sample), sizeof(Sample) - 1)};
    } else {
      return {at(labels, row - 1, sizeof(LabelInt), 0), at(values, row - 1, sizeof(Sample), 0),
              at(values, row + 1, sizeof(Sample), sizeof(Sample) - 1)};
    }
  }

  // The rows that hold a pixel's neighbours, as offsets from its own row.
  int neighbourRowCount() const {
    if constexpr (std::is_same_v<Grid, Neighbourhood>) {
      return 3;
    } else {
      return neighbourhood.rowCount();
    }
  }
  std::ptrdiff_t neighbourRow(int i) const {
    if constexpr (std::is_same_v<Grid, Neighbourhood>) {
      return (i - 1) * static_cast<std::ptrdiff_t>(width);
    } else {
      return neighbourhood.rowOffset(i);
    }
  }

  decltype(auto) valueAt(Index p) const {
    return asValue(values[p]);
  }

  // A stored sample as the engine's value: itself where Sample is T.
  static decltype(auto) asValue(const Sample& sample) {
    if constexpr (std::is_same_v<Sample, T>)
      return (sample);
    else
      return static_cast<T>(sample);
  }

  const Sample* values;
  LabelInt* labels;
  int width;
  Grid neighbourhood;
  // Grids narrower or lower than 2 leave out some of a class's directions, so
  // they take the table; all others know their lists when compiled.
  bool everyDirection;
  Region<T>* regions;
  bool markBoundaries;
  bool trustOneLabel;
  support::BlockVector<Index>* joined;
  double limit;
  // A key as the queue holds it. Adding +0.0 turns -0.0 into +0.0 and leaves
  // every other key as it is; the two compare equal either way.
  static Key keyOf(double d) {
    if constexpr (!Ordinary) {
      return d;
    } else {
      const double nonNegative = d + 0.0;
      Key bits;
      std::memcpy(&bits, &nonNegative, sizeof bits);
      return bits;
    }
  }

  PixelQueue<Key, noted, Index> queue;
};

}  // namespace srg

#endif
