#ifndef ENGINE_PIXEL_H
#define ENGINE_PIXEL_H

// One pixel of the segmentation grid: where it is, its value, its label
// (-1 unassigned, -2 boundary, else its region), its queue key (-1.0 while
// never queued) and its neighbours in visiting order. The neighbour entries
// belong to the grid; a pixel never owns them.
template <typename T>
struct Pixel {
  Pixel(int x, int y, const T& value, Pixel** neighbours)
      : x(x), y(y), value(value), neighbours(neighbours) {}

  void addNeighbour(Pixel* p) { neighbours[neighbourCount++] = p; }

  int x;
  int y;
  int label = -1;
  T value;
  double distance = -1.0;
  Pixel** neighbours;  // 8 entries; those from neighbourCount on are unset
  int neighbourCount = 0;
};

#endif
