// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_NEIGHBOURHOOD_H
#define ENGINE_NEIGHBOURHOOD_H

#include <cstdint>

#include "engine/IndexDivision.h"

namespace srg {
namespace detail {

struct Direction {
  int dx;
  int dy;
};

inline constexpr Direction NW{-1, -1}, N{0, -1}, NE{1, -1}, W{-1, 0}, E{1, 0}, SW{-1, 1}, S{0, 1},
    SE{1, 1};

// Per class, row by row (top, middle, bottom) and within a row left, inner,
// right: its directions in visiting order.
struct ClassDirections {
  int count;
  Direction d[8];
};
inline constexpr ClassDirections directions[9] = {
    {3, {E, S, SE}},
    {5, {W, E, SW, S, SE}},
    {3, {W, SW, S}},
    {5, {N, NE, E, S, SE}},
    {8, {NW, N, NE, W, E, SW, S, SE}},
    {5, {NW, N, W, SW, S}},
    {3, {N, NE, E}},
    {5, {W, E, NW, N, NE}},
    {3, {NW, N, W}},
};

}  // namespace detail

// The 8-connected neighbours of every pixel of a width x height grid, as index
// offsets: one table per position class, so that growing never tests bounds.
// The order in which a pixel's neighbours are visited decides ties:
//   top-left corner  E, S, SE           top edge     W, E, SW, S, SE
//   top-right corner W, SW, S           left edge    N, NE, E, S, SE
//   inner            NW, N, NE, W, E, SW, S, SE
//   right edge       NW, N, W, SW, S    bottom-left  N, NE, E
//   bottom edge      W, E, NW, N, NE    bottom-right NW, N, W
// A grid one pixel high is all top row, one pixel wide all left column; each
// class keeps the neighbours that lie inside the grid, in the same order.
class Neighbourhood {
 public:
  struct Offsets {
    std::int32_t count;
    std::int32_t step[8];
    std::int32_t operator[](int i) const noexcept { return step[i]; }
  };

  Neighbourhood(int width, int height);

  // The position class of the pixel at (x, y), which must lie inside the
  // grid: 3 * row class + column class, each 0 (first), 1 (inner), 2 (last).
  int classOf(int x, int y) const noexcept {
    const int row = y == 0 ? 0 : y == lastRow ? 2 : 1;
    const int column = x == 0 ? 0 : x == lastColumn ? 2 : 1;
    return 3 * row + column;
  }

  // The position class of the pixel at row-major index p, of 32 or 64 bits.
  template <typename Index>
  int classOfIndex(Index p) const noexcept {
    const auto index = static_cast<UnsignedIndex<Index>>(p);
    const auto y = rows.quotient(index);
    return classOf(static_cast<int>(index - y * columns), static_cast<int>(y));
  }

  const Offsets& offsets(int positionClass) const noexcept { return classes[positionClass]; }

 private:
  int lastRow;
  int lastColumn;
  std::uint32_t columns;
  PixelDivision rows;
  Offsets classes[9];
};

inline Neighbourhood::Neighbourhood(int width, int height)
    : lastRow(height > 1 ? height - 1 : -1),
      lastColumn(width > 1 ? width - 1 : -1),
      columns(width > 0 ? static_cast<std::uint32_t>(width) : 1),
      rows(columns),
      classes{} {
  // Whether a direction stays inside the grid is the same for every pixel of
  // a class, so it is decided at one of them. A class no pixel belongs to
  // keeps what its representative allows; it is never looked up.
  const int columnOf[3] = {0, 1, width - 1};
  const int rowOf[3] = {0, 1, height - 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const int k = 3 * row + column;
      const int x = columnOf[column], y = rowOf[row];
      Offsets& out = classes[k];
      for (int i = 0; i < detail::directions[k].count; ++i) {
        const detail::Direction d = detail::directions[k].d[i];
        const int nx = x + d.dx, ny = y + d.dy;
        if (nx < 0 || nx >= width || ny < 0 || ny >= height) continue;
        out.step[out.count++] = d.dy * width + d.dx;
      }
    }
  }
}

// The neighbours of position class K in a grid at least 2 x 2, where all of
// the class's directions lie inside the grid: the count is known when the
// code is compiled, so that loops over them unroll.
template <int K>
struct ClassNeighbours {
  static constexpr int count = detail::directions[K].count;
  std::int32_t width;
  std::int32_t operator[](int i) const noexcept {
    return detail::directions[K].d[i].dy * width + detail::directions[K].d[i].dx;
  }
};

// Calls f with the ClassNeighbours of position class k.
template <typename F>
void withClassNeighbours(int k, std::int32_t width, F&& f) {
  switch (k) {
    case 0:
      return f(ClassNeighbours<0>{width});
    case 1:
      return f(ClassNeighbours<1>{width});
    case 2:
      return f(ClassNeighbours<2>{width});
    case 3:
      return f(ClassNeighbours<3>{width});
    case 4:
      return f(ClassNeighbours<4>{width});
    case 5:
      return f(ClassNeighbours<5>{width});
    case 6:
      return f(ClassNeighbours<6>{width});
    case 7:
      return f(ClassNeighbours<7>{width});
    default:
      return f(ClassNeighbours<8>{width});
  }
}

}  // namespace srg

#endif
