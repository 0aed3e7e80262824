#ifndef ENGINE_PIXELQUEUE_H
#define ENGINE_PIXELQUEUE_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace srg {

// The growing loop's priority queue: a binary heap of pixel indices with their
// keys, smallest key on top. The push and pop steps are spelled out because
// they decide the order in which equal keys leave, which must not depend on
// the standard library that builds the code. Entry 0 is the top; entry i has
// the parent (i - 1) / 2 and the children 2i + 1 and 2i + 2. Keys and indices
// live in two arrays, so that the comparisons walk keys only.
class PixelQueue {
 public:
  bool empty() const noexcept { return keys.empty(); }
  std::size_t size() const noexcept { return keys.size(); }
  std::uint32_t top() const noexcept { return pixels.front(); }

  void push(double key, std::uint32_t pixel) {
    keys.push_back(key);
    pixels.push_back(pixel);
    siftUp(keys.size() - 1, key, pixel);
  }

  // Removes and returns the top. The hole it leaves walks down to a leaf,
  // always taking the smaller child (the right one on a tie), and the last
  // entry then rises into place from there.
  std::uint32_t pop() {
    const std::uint32_t top = pixels.front();
    const double key = keys.back();
    const std::uint32_t pixel = pixels.back();
    keys.pop_back();
    pixels.pop_back();
    const std::size_t n = keys.size();
    if (n == 0) return top;
    std::size_t hole = 0;
    while (2 * hole + 2 < n) {
      std::size_t child = 2 * hole + 2;
      if (keys[child] > keys[child - 1]) --child;
      move(child, hole);
      hole = child;
    }
    if (2 * hole + 2 == n) {
      move(2 * hole + 1, hole);
      hole = 2 * hole + 1;
    }
    siftUp(hole, key, pixel);
    return top;
  }

 private:
  void move(std::size_t from, std::size_t to) noexcept {
    keys[to] = keys[from];
    pixels[to] = pixels[from];
  }

  void siftUp(std::size_t hole, double key, std::uint32_t pixel) noexcept {
    while (hole > 0) {
      const std::size_t parent = (hole - 1) / 2;
      if (!(keys[parent] > key)) break;
      move(parent, hole);
      hole = parent;
    }
    keys[hole] = key;
    pixels[hole] = pixel;
  }

  std::vector<double> keys;
  std::vector<std::uint32_t> pixels;
};

}  // namespace srg

#endif
