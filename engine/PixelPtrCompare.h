#ifndef ENGINE_PIXELPTRCOMPARE_H
#define ENGINE_PIXELPTRCOMPARE_H

#include "engine/Pixel.h"

// The growing queue's order: true when a's key is greater than b's, so the
// smallest key comes out first.
template <typename T>
struct PixelPtrCompare {
  bool operator()(const Pixel<T>* a, const Pixel<T>* b) const { return a->distance > b->distance; }
};

#endif
