// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef TESTS_REFERENCE_GROWTHREFERENCE_H
#define TESTS_REFERENCE_GROWTHREFERENCE_H

// A slow reference of seeded region growing, written from the rules that
// README.md and engine/SRG.h state, for tests and fuzz targets to compare
// the engine with. It shares no code with the engine: its neighbour lists
// come from the offset rules, its queue is a plain array binary heap with
// the documented push and pop steps, and its arithmetic is ExtendedFloat's
// x87 extended format, the format the rules name (the engine computes in
// long double where that is the format). Every input is taken as valid; the
// engine's refusals are not its business.

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

#include "engine/ExtendedFloat.h"
#include "img/RGB.h"
#include "img/luv.h"

namespace srgref {

using Extended = srg::ExtendedFloat;

struct Seed {
  int x, y, z, group;
};

// One run: a width x height image (volume false, connectivity 4 or 8) or a
// width x height x depth volume (connectivity 6, 18 or 26), value (x, y, z)
// at index (z * height + y) * width + x; a mask (empty for none, else 0 =
// outside), a growth limit, the mode, the group count and the seeds in the
// order added. Labels are the engine's: -1 unassigned, -2 boundary, r >= 0.
template <typename T>
struct Problem {
  int width = 0, height = 0, depth = 1;
  bool volume = false;
  int connectivity = 8;
  std::vector<T> values;
  std::vector<unsigned char> mask;
  std::optional<double> limit;
  bool boundaries = false;
  int groups = 0;
  std::vector<Seed> seeds;
};

template <typename T>
struct Result {
  std::vector<int> labels;
  // Per region, its running mean at the end and its members in joining
  // order (its seeds as added, then the pixels that grew into it).
  std::vector<T> means;
  std::vector<std::vector<int>> members;
};

// The distance and the running mean per pixel type: |a - b| for grey, the
// sum of squared channel differences, (d0^2 + d1^2) + d2^2, for RGB and
// L*u*v*; all in the extended format, the mean rounded once to its channel.
inline Extended distance(float a, float b) {
  return fabs(Extended(a) - Extended(b));
}
inline Extended squared(Extended d) {
  return d * d;
}
inline Extended distance(const img::RGB<float>& a, const img::RGB<float>& b) {
  return squared(Extended(a.r) - Extended(b.r)) + squared(Extended(a.g) - Extended(b.g)) +
         squared(Extended(a.b) - Extended(b.b));
}
inline Extended distance(const img::luv& a, const img::luv& b) {
  return squared(Extended(a.L) - Extended(b.L)) + squared(Extended(a.u) - Extended(b.u)) +
         squared(Extended(a.v) - Extended(b.v));
}

// mean = (size * mean + value) / (size + 1), rounded to C.
template <typename C>
C meanWith(C mean, C value, unsigned size) {
  return static_cast<C>((Extended(size) * Extended(mean) + Extended(value)) / Extended(size + 1u));
}
inline float meanWith(float mean, float value, unsigned size) {
  return meanWith<float>(mean, value, size);
}
inline img::RGB<float> meanWith(const img::RGB<float>& m, const img::RGB<float>& v, unsigned n) {
  return {meanWith<float>(m.r, v.r, n), meanWith<float>(m.g, v.g, n), meanWith<float>(m.b, v.b, n)};
}
inline img::luv meanWith(const img::luv& m, const img::luv& v, unsigned n) {
  img::luv out;
  out.L = meanWith<double>(m.L, v.L, n);
  out.u = meanWith<double>(m.u, v.u, n);
  out.v = meanWith<double>(m.v, v.v, n);
  return out;
}

// The neighbours of (x, y, z) inside the grid, in visiting order, as
// indices.
//   4: N, W, E, S.
//   8: row by row, left to right (NW, N, NE, W, E, SW, S, SE), except on
//      the bottom row away from the corners: W, E, NW, N, NE.
//   6, 18, 26: the offsets (dz, dy, dx) in {-1, 0, 1}^3 other than 0 with
//      |dz| + |dy| + |dx| <= 1, 2, 3, in lexicographic order.
template <typename T>
std::vector<int> neighboursOf(const Problem<T>& p, int x, int y, int z) {
  using Offset = std::array<int, 3>;  // dz, dy, dx
  std::vector<Offset> offsets;
  if (p.connectivity == 4) {
    offsets = {{0, -1, 0}, {0, 0, -1}, {0, 0, 1}, {0, 1, 0}};
  } else if (p.connectivity == 8) {
    const bool bottomEdge = p.height >= 2 && y == p.height - 1 && x != 0 && x != p.width - 1;
    if (bottomEdge)
      offsets = {{0, 0, -1}, {0, 0, 1}, {0, -1, -1}, {0, -1, 0}, {0, -1, 1}};
    else
      offsets = {{0, -1, -1}, {0, -1, 0}, {0, -1, 1}, {0, 0, -1},
                 {0, 0, 1},   {0, 1, -1}, {0, 1, 0},  {0, 1, 1}};
  } else {
    const int reach = p.connectivity == 6 ? 1 : p.connectivity == 18 ? 2 : 3;
    for (int dz : {-1, 0, 1})
      for (int dy : {-1, 0, 1})
        for (int dx : {-1, 0, 1}) {
          const int steps = std::abs(dz) + std::abs(dy) + std::abs(dx);
          if (steps >= 1 && steps <= reach) offsets.push_back({dz, dy, dx});
        }
    std::sort(offsets.begin(), offsets.end());
  }
  std::vector<int> out;
  for (const Offset& o : offsets) {
    const int nx = x + o[2], ny = y + o[1], nz = z + o[0];
    if (nx < 0 || nx >= p.width || ny < 0 || ny >= p.height || nz < 0 || nz >= p.depth) continue;
    out.push_back((nz * p.height + ny) * p.width + nx);
  }
  return out;
}

// The queue: a binary heap in an array, entry 0 the top, entry i with the
// parent (i - 1) / 2 and the children 2i + 1 and 2i + 2. Keys are doubles
// and every comparison is a plain `>`, so a key that is not a number never
// counts as greater.
class Heap {
 public:
  bool empty() const { return entries.empty(); }

  // A push puts the entry last and moves it up while its parent's key is
  // greater than its own.
  void push(double key, int pixel) {
    entries.push_back({key, pixel});
    rise(entries.size() - 1);
  }

  // A pop takes the top; the hole walks down to a leaf, always taking the
  // smaller child (the right one unless its key is greater than the left
  // one's); the last entry then fills the hole and moves up as in a push.
  int pop() {
    const int top = entries[0].pixel;
    const Entry last = entries.back();
    entries.pop_back();
    if (entries.empty()) return top;
    std::size_t hole = 0;
    for (;;) {
      const std::size_t left = 2 * hole + 1, right = left + 1;
      if (right < entries.size()) {
        const std::size_t child = entries[right].key > entries[left].key ? left : right;
        entries[hole] = entries[child];
        hole = child;
      } else if (left < entries.size()) {
        entries[hole] = entries[left];
        hole = left;
      } else {
        break;
      }
    }
    entries[hole] = last;
    rise(hole);
    return top;
  }

 private:
  struct Entry {
    double key;
    int pixel;
  };
  void rise(std::size_t i) {
    while (i > 0) {
      const std::size_t parent = (i - 1) / 2;
      if (!(entries[parent].key > entries[i].key)) break;
      std::swap(entries[parent], entries[i]);
      i = parent;
    }
  }
  std::vector<Entry> entries;
};

// The run. Seeds are placed in the order added (a pixel seeded twice keeps
// the later group), each weighed into its group's mean; then regions fill
// the queue in index order, each from its seeds in the order added. A pixel
// enters the queue at most once, when a neighbour joins a region (or is that
// region's seed): keyed by its distance to that region's mean, rounded to
// double, and, with a limit, only if that key is at most the limit (else it
// stays free for a later neighbour to try). Pixels outside the mask never
// enter. A pixel taken from the queue looks at its neighbours in regions: in
// boundary mode it joins their one region, or becomes a boundary if they
// belong to two; in nearest-value mode it joins the region of the earliest
// of them whose distance to it is smallest and below DBL_MAX. Joining adds
// it to the mean and queues its free neighbours against the new mean.
template <typename T>
Result<T> grow(const Problem<T>& p) {
  const int count = p.width * p.height * p.depth;
  const auto inside = [&p](int i) { return p.mask.empty() || p.mask[i] != 0; };
  Result<T> r;
  r.labels.assign(count, -1);
  r.means.assign(p.groups, T{});
  r.members.assign(p.groups, {});
  std::vector<unsigned> sizes(p.groups, 0);
  std::vector<bool> queuedOnce(count, false);
  const auto join = [&](int pixel, int region) {
    r.labels[pixel] = region;
    r.means[region] = meanWith(r.means[region], p.values[pixel], sizes[region]++);
    r.members[region].push_back(pixel);
  };
  const auto neighbours = [&p](int i) {
    const int x = i % p.width, row = i / p.width;
    return neighboursOf(p, x, row % p.height, row / p.height);
  };
  Heap heap;
  const auto queueAround = [&](int pixel, int region) {
    for (const int n : neighbours(pixel)) {
      if (r.labels[n] != -1 || queuedOnce[n] || !inside(n)) continue;
      const double key = static_cast<double>(distance(p.values[n], r.means[region]));
      if (p.limit && !(key <= *p.limit)) continue;
      queuedOnce[n] = true;
      heap.push(key, n);
    }
  };
  for (const Seed& s : p.seeds)
    join((s.z * p.height + s.y) * p.width + s.x, s.group);
  for (int region = 0; region < p.groups; ++region) {
    for (const Seed& s : p.seeds) {
      if (s.group == region) queueAround((s.z * p.height + s.y) * p.width + s.x, region);
    }
  }
  while (!heap.empty()) {
    const int pixel = heap.pop();
    int chosen = -1;
    if (p.boundaries) {
      std::set<int> regions;
      for (const int n : neighbours(pixel))
        if (r.labels[n] >= 0) regions.insert(r.labels[n]);
      if (regions.size() >= 2) {
        r.labels[pixel] = -2;
        continue;
      }
      if (regions.size() == 1) chosen = *regions.begin();
    } else {
      Extended best = DBL_MAX;
      for (const int n : neighbours(pixel)) {
        if (r.labels[n] < 0) continue;
        const Extended d = distance(p.values[n], p.values[pixel]);
        if (d < best) {
          best = d;
          chosen = r.labels[n];
        }
      }
    }
    if (chosen < 0) continue;
    join(pixel, chosen);
    queueAround(pixel, chosen);
  }
  return r;
}

}  // namespace srgref

#endif
