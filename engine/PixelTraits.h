// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_PIXELTRAITS_H
#define ENGINE_PIXELTRAITS_H

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/ExtendedFloat.h"
#include "img/RGB.h"
#include "img/luv.h"

namespace srg {

// Distances and means are computed in the x87 extended format, which gives
// their last bits. long double is that format, computed at full precision,
// on x86-64 outside Windows (whose threads start with the x87 unit set to
// round to 53 bits); elsewhere, or with SRG_PORTABLE_WIDE, ExtendedFloat
// gives the same bits in integer arithmetic.
#if defined(__x86_64__) && !defined(_WIN32) && LDBL_MANT_DIG == 64 && !defined(SRG_PORTABLE_WIDE)
using Wide = long double;
#else
using Wide = ExtendedFloat;
#endif

// What differs between the engine's pixel types: a short name, the channel
// type of a mean, the distance between two values and the update of a
// running mean. The distance and the update work in long double; the
// distance is returned unrounded, the mean rounded once to the channel type.
// `ordinary` tells whether a value keeps every distance it takes part in a
// number below DBL_MAX.
template <typename T>
struct PixelTraits;

namespace detail {

// A count stays far below 2^63, so its signed conversion, one instruction on
// the x87 unit, is exact.
template <typename Channel>
Channel updatedChannel(Channel mean, Channel value, std::uint64_t size) {
  const auto count = static_cast<std::int64_t>(size);
  return static_cast<Channel>((static_cast<Wide>(count) * mean + value) /
                              static_cast<Wide>(count + 1));
}

inline Wide squared(Wide a, Wide b) {
  return (a - b) * (a - b);
}

// Three squared differences of channels up to 1e150 stay below 1.2e301.
inline bool ordinaryChannel(double c) {
  return std::isfinite(c) && std::fabs(c) <= 1e150;
}

}  // namespace detail

template <>
struct PixelTraits<float> {
  static constexpr const char* name = "grey";
  using Channel = float;
  // fabs clears the sign bit, where d < 0 ? -d : d would be a branch with
  // g++, mispredicted half the time. The two differ only in the sign of a
  // zero or a NaN, which no comparison sees.
  static Wide distance(float a, float b) {
    using std::fabs;
    return fabs(static_cast<Wide>(a) - b);
  }
  static float updatedMean(float mean, float value, std::uint64_t size) {
    return detail::updatedChannel(mean, value, size);
  }
  static bool ordinary(float v) { return std::isfinite(v); }
};

template <>
struct PixelTraits<img::RGB<float>> {
  static constexpr const char* name = "rgb";
  using Channel = float;
  static Wide distance(const img::RGB<float>& a, const img::RGB<float>& b) {
    return detail::squared(a.r, b.r) + detail::squared(a.g, b.g) + detail::squared(a.b, b.b);
  }
  static img::RGB<float> updatedMean(const img::RGB<float>& mean, const img::RGB<float>& value,
                                     std::uint64_t size) {
    return {detail::updatedChannel(mean.r, value.r, size),
            detail::updatedChannel(mean.g, value.g, size),
            detail::updatedChannel(mean.b, value.b, size)};
  }
  static bool ordinary(const img::RGB<float>& v) {
    return std::isfinite(v.r) && std::isfinite(v.g) && std::isfinite(v.b);
  }
};

template <>
struct PixelTraits<img::luv> {
  static constexpr const char* name = "luv";
  using Channel = double;
  static Wide distance(const img::luv& a, const img::luv& b) {
    return detail::squared(a.L, b.L) + detail::squared(a.u, b.u) + detail::squared(a.v, b.v);
  }
  static img::luv updatedMean(const img::luv& mean, const img::luv& value, std::uint64_t size) {
    return {detail::updatedChannel(mean.L, value.L, size),
            detail::updatedChannel(mean.u, value.u, size),
            detail::updatedChannel(mean.v, value.v, size)};
  }
  static bool ordinary(const img::luv& v) {
    return detail::ordinaryChannel(v.L) && detail::ordinaryChannel(v.u) &&
           detail::ordinaryChannel(v.v);
  }
};

}  // namespace srg

#endif
