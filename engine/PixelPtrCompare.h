#ifndef ENGINE_PIXELPTRCOMPARE_H
#define ENGINE_PIXELPTRCOMPARE_H

#include "engine/Pixel.h"

// A queue entry: a pixel with a copy of its key, so that ordering entries
// reads no pixel record. The key of a queued pixel never changes.
template <typename T>
struct QueuedPixel {
  double distance;
  Pixel<T>* pixel;
};

// The growing queue's order: true when a's key is greater than b's, so the
// smallest key comes out first.
template <typename T>
struct PixelPtrCompare {
  bool operator()(const Pixel<T>* a, const Pixel<T>* b) const { return a->distance > b->distance; }
  bool operator()(const QueuedPixel<T>& a, const QueuedPixel<T>& b) const {
    return a.distance > b.distance;
  }
};

#endif
