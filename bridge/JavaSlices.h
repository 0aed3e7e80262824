// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_JAVASLICES_H
#define BRIDGE_JAVASLICES_H

#include <jni.h>

#include <cstddef>
#include <vector>

#include "bridge/JavaArrays.h"
#include "bridge/JniSupport.h"

// A volume that Java passes slice by slice: an outer array of `depth` inner
// arrays, slice z of width * height elements in inner array z, element
// (x, y) at index y * width + x. Slices are gathered into, and written back
// from, one native buffer of the whole volume, slice z at z * width *
// height: the native side is not bound by a Java array's length.
namespace bridge {

// The shape of a volume of slices: `depth` slices of width x height.
struct SliceShape {
  int width;
  int height;
  jsize depth;

  std::size_t area() const noexcept { return static_cast<std::size_t>(width) * height; }
};

// The inner arrays of one outer array argument, checked once and then held,
// so that reads and writes use the very arrays checked even if the caller
// replaces an element of the outer array meanwhile. The same inner array may
// stand for several slices. Holds a global reference per slice, released
// with it: a JVM gives a native method a few thousand local references at
// most, and a stack may have far more slices.
class SliceArrays {
 public:
  // Checks `outer`: a null one leaves NullPointerException "<function>:
  // <name> is null" pending, unless `optional` (then absent); one of another
  // length than shape.depth, a null inner array or one of another length
  // than shape.area() leave IllegalArgumentException pending, naming the
  // array, the slice and the lengths. Throws JavaExceptionPending for each.
  SliceArrays(JNIEnv* env, jobjectArray outer, const char* function, const char* name,
              const SliceShape& shape, bool optional);

  SliceArrays(const SliceArrays&) = delete;
  SliceArrays& operator=(const SliceArrays&) = delete;

  bool present() const noexcept { return !held.slices.empty(); }

  // Copies every slice into `volume`, shape.depth * shape.area() elements.
  template <typename Element>
  void gather(JNIEnv* env, Element* volume) const {
    forEachSlice([&](jarray slice, std::size_t at) {
      (env->*ArrayCalls<Element>::get)(static_cast<typename ArrayCalls<Element>::JavaArray>(slice),
                                       0, length(), volume + at);
      throwIfPending(env);
    });
  }

  // Copies `volume` out slice by slice, in slice order, so that an inner
  // array that stands for several slices ends with the last of them.
  template <typename Element>
  void scatter(JNIEnv* env, const Element* volume) const {
    forEachSlice([&](jarray slice, std::size_t at) {
      (env->*ArrayCalls<Element>::set)(static_cast<typename ArrayCalls<Element>::JavaArray>(slice),
                                       0, length(), volume + at);
    });
  }

  // Calls each(inner array, index of its first element in the volume) for
  // every slice in slice order.
  template <typename Each>
  void forEachSlice(Each&& each) const {
    for (std::size_t z = 0; z < held.slices.size(); ++z)
      each(held.slices[z], z * area);
  }

  jsize length() const noexcept { return static_cast<jsize>(area); }

 private:
  // Released however the constructor ends.
  struct GlobalSlices {
    JNIEnv* env;
    std::vector<jarray> slices;
    ~GlobalSlices() {
      for (const jarray slice : slices)
        env->DeleteGlobalRef(slice);
    }
  };
  GlobalSlices held;
  std::size_t area;
};

}  // namespace bridge

#endif
