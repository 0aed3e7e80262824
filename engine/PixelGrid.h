#ifndef ENGINE_PIXELGRID_H
#define ENGINE_PIXELGRID_H

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Pixel.h"
#include "img/Image.h"

// The pixels of one image, row-major, each linked once to its 8-connected
// neighbours so that growing never tests bounds. All records live in one
// block and all neighbour entries in another, 8 per pixel.
//
// Neighbour order, by position class:
//   top-left corner  E, S, SE           top edge     W, E, SW, S, SE
//   top-right corner W, SW, S           left edge    N, NE, E, S, SE
//   inner            NW, N, NE, W, E, SW, S, SE
//   right edge       NW, N, W, SW, S    bottom-left  N, NE, E
//   bottom edge      W, E, NW, N, NE    bottom-right NW, N, W
// In an image one pixel wide or high, each pixel keeps the neighbours of its
// class that lie inside the image, in the same order.
template <typename T>
class PixelGrid {
 public:
  // Replaces the grid with one for `image`; on failure the grid is empty.
  void build(const img::Image<T>& image) {
    clear();
    const int width = image.getWidth();
    const int height = image.getHeight();
    const std::size_t count = image.getSize();
    try {
      records.reserve(count);
      links.reset(new Pixel<T>*[8 * count]);
      const T* values = image.getData();
      for (int y = 0, k = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++k) {
          records.emplace_back(x, y, values[k], &links[8 * static_cast<std::size_t>(k)]);
        }
      }
      link(width, height);
    } catch (...) {
      clear();
      throw;
    }
  }

  void clear() noexcept {
    std::vector<Pixel<T>>().swap(records);
    links.reset();
  }

  std::size_t size() const noexcept { return records.size(); }
  Pixel<T>& operator[](std::size_t index) { return records[index]; }
  const Pixel<T>& operator[](std::size_t index) const { return records[index]; }

 private:
  struct Offset {
    int dx;
    int dy;
  };

  void link(int width, int height) {
    if (width == 0 || height == 0) return;
    constexpr Offset NW{-1, -1}, N{0, -1}, NE{1, -1}, W{-1, 0}, E{1, 0}, SW{-1, 1}, S{0, 1},
        SE{1, 1};
    const int top = 0, bottom = height - 1;
    const int left = 0, right = width - 1;
    // A single row or column is linked once, as top row or left column.
    const bool hasBottom = height > 1, hasRight = width > 1;

    linkClass(width, height, left, left, top, top, {E, S, SE});
    linkClass(width, height, left + 1, right - 1, top, top, {W, E, SW, S, SE});
    if (hasRight) linkClass(width, height, right, right, top, top, {W, SW, S});
    linkClass(width, height, left, left, top + 1, bottom - 1, {N, NE, E, S, SE});
    linkClass(width, height, left + 1, right - 1, top + 1, bottom - 1,
              {NW, N, NE, W, E, SW, S, SE});
    if (hasRight) linkClass(width, height, right, right, top + 1, bottom - 1, {NW, N, W, SW, S});
    if (!hasBottom) return;
    linkClass(width, height, left, left, bottom, bottom, {N, NE, E});
    linkClass(width, height, left + 1, right - 1, bottom, bottom, {W, E, NW, N, NE});
    if (hasRight) linkClass(width, height, right, right, bottom, bottom, {NW, N, W});
  }

  // Links every pixel of the rectangle [x0, x1] x [y0, y1], one position
  // class, with the class's directions. Whether a direction stays inside the
  // image is the same for the whole class, so it is decided once here.
  void linkClass(int width, int height, int x0, int x1, int y0, int y1,
                 std::initializer_list<Offset> directions) {
    if (x0 > x1 || y0 > y1) return;
    std::ptrdiff_t steps[8];
    int stepCount = 0;
    for (const Offset& d : directions) {
      const int x = x0 + d.dx, y = y0 + d.dy;
      if (x >= 0 && x < width && y >= 0 && y < height) {
        steps[stepCount++] = static_cast<std::ptrdiff_t>(d.dy) * width + d.dx;
      }
    }
    for (int y = y0; y <= y1; ++y) {
      Pixel<T>* row = &records[static_cast<std::size_t>(y) * width];
      for (int x = x0; x <= x1; ++x) {
        Pixel<T>& p = row[x];
        for (int i = 0; i < stepCount; ++i)
          p.addNeighbour(&p + steps[i]);
      }
    }
  }

  std::vector<Pixel<T>> records;
  std::unique_ptr<Pixel<T>*[]> links;
};

#endif
