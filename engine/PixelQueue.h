#ifndef ENGINE_PIXELQUEUE_H
#define ENGINE_PIXELQUEUE_H

#include <cstddef>
#include <vector>

#include "engine/Pixel.h"
#include "engine/PixelPtrCompare.h"

// The growing loop's priority queue: a binary heap of pixel pointers, smallest
// key on top. The push and pop steps are spelled out because they decide the
// order in which equal keys leave, which must not depend on the standard
// library that builds the code. Entry 0 is the top; entry i has the parent
// (i - 1) / 2 and the children 2i + 1 and 2i + 2.
template <typename T>
class PixelQueue {
 public:
  bool empty() const noexcept { return heap.empty(); }
  std::size_t size() const noexcept { return heap.size(); }
  const Pixel<T>* top() const noexcept { return heap.front().pixel; }

  // Queues v with its key, v->distance, which must not change while queued.
  void push(Pixel<T>* v) {
    const Entry entry{v->distance, v};
    heap.push_back(entry);
    siftUp(heap.size() - 1, entry);
  }

  // Removes and returns the top. The hole it leaves walks down to a leaf,
  // always taking the smaller child (the right one on a tie), and the last
  // entry then rises into place from there.
  Pixel<T>* pop() {
    Pixel<T>* top = heap.front().pixel;
    const Entry v = heap.back();
    heap.pop_back();
    const std::size_t n = heap.size();
    if (n == 0) return top;
    std::size_t hole = 0;
    while (2 * hole + 2 < n) {
      std::size_t child = 2 * hole + 2;
      if (greater(heap[child], heap[child - 1])) --child;
      heap[hole] = heap[child];
      hole = child;
    }
    if (2 * hole + 2 == n) {
      heap[hole] = heap[2 * hole + 1];
      hole = 2 * hole + 1;
    }
    siftUp(hole, v);
    return top;
  }

 private:
  using Entry = QueuedPixel<T>;

  void siftUp(std::size_t hole, Entry v) {
    while (hole > 0) {
      const std::size_t parent = (hole - 1) / 2;
      if (!greater(heap[parent], v)) break;
      heap[hole] = heap[parent];
      hole = parent;
    }
    heap[hole] = v;
  }

  PixelPtrCompare<T> greater;
  std::vector<Entry> heap;
};

#endif
