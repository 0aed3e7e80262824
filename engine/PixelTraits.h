#ifndef ENGINE_PIXELTRAITS_H
#define ENGINE_PIXELTRAITS_H

#include "img/RGB.h"
#include "img/luv.h"

// What differs between the engine's pixel types: the distance between two
// values and the update of a running mean. Both work in long double; the
// distance is returned unrounded, the mean rounded once to the channel type.
template <typename T>
struct PixelTraits;

namespace detail {

using Wide = long double;

template <typename Channel>
Channel updatedChannel(Channel mean, Channel value, unsigned size) {
  return static_cast<Channel>((static_cast<Wide>(size) * mean + value) /
                              static_cast<Wide>(size + 1u));
}

inline Wide squared(Wide a, Wide b) {
  return (a - b) * (a - b);
}

}  // namespace detail

template <>
struct PixelTraits<float> {
  static detail::Wide distance(float a, float b) {
    const detail::Wide d = static_cast<detail::Wide>(a) - b;
    return d < 0 ? -d : d;
  }
  static float updatedMean(float mean, float value, unsigned size) {
    return detail::updatedChannel(mean, value, size);
  }
};

template <>
struct PixelTraits<img::RGB<float>> {
  static detail::Wide distance(const img::RGB<float>& a, const img::RGB<float>& b) {
    return detail::squared(a.r, b.r) + detail::squared(a.g, b.g) + detail::squared(a.b, b.b);
  }
  static img::RGB<float> updatedMean(const img::RGB<float>& mean, const img::RGB<float>& value,
                                     unsigned size) {
    return {detail::updatedChannel(mean.r, value.r, size),
            detail::updatedChannel(mean.g, value.g, size),
            detail::updatedChannel(mean.b, value.b, size)};
  }
};

template <>
struct PixelTraits<img::luv> {
  static detail::Wide distance(const img::luv& a, const img::luv& b) {
    return detail::squared(a.L, b.L) + detail::squared(a.u, b.u) + detail::squared(a.v, b.v);
  }
  static img::luv updatedMean(const img::luv& mean, const img::luv& value, unsigned size) {
    return {detail::updatedChannel(mean.L, value.L, size),
            detail::updatedChannel(mean.u, value.u, size),
            detail::updatedChannel(mean.v, value.v, size)};
  }
};

#endif
