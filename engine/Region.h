#ifndef ENGINE_REGION_H
#define ENGINE_REGION_H

#include <vector>

#include "engine/Pixel.h"
#include "engine/PixelTraits.h"

// One region: its label (-1 until its first seed, then its seed group), the
// running mean of its members' values, and its members in joining order. The
// member entries point into the pixel grid without owning it.
template <typename T>
struct Region {
  // Makes p a member: p takes the region's label, joins the end of the list
  // and weighs into the mean. Used for seeds and grown pixels alike.
  void addPixel(Pixel<T>* p) {
    p->label = label;
    pixels.push_back(p);
    mean = PixelTraits<T>::updatedMean(mean, p->value, size);
    ++size;
  }

  int label = -1;
  T mean{};
  unsigned size = 0;
  std::vector<Pixel<T>*> pixels;
};

#endif
