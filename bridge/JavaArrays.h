// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_JAVAARRAYS_H
#define BRIDGE_JAVAARRAYS_H

#include <jni.h>

#include <climits>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/ImageSize.h"
#include "bridge/JniSupport.h"
#include "support/BlockMemory.h"

// The skeleton of every JNI method that segments: its Java arrays are checked,
// copied in, handed to the C++ entry point and copied out, and every C++
// exception becomes a Java one.
namespace bridge {

enum class ArrayUse {
  input,           // copied in before the call
  optionalInput,   // the same, or null for an input the caller does not give
  output,          // copied out after it
  optionalOutput,  // the same, or null for an output the caller does not want
};

// The Java array type of each element type used, and the JNI calls that copy
// its elements (and make an array, for the types native methods return).
template <typename Element>
struct ArrayCalls;
template <>
struct ArrayCalls<jbyte> {
  using JavaArray = jbyteArray;
  static constexpr auto get = &JNIEnv::GetByteArrayRegion;
  static constexpr auto set = &JNIEnv::SetByteArrayRegion;
};
template <>
struct ArrayCalls<jshort> {
  using JavaArray = jshortArray;
  static constexpr auto get = &JNIEnv::GetShortArrayRegion;
  static constexpr auto set = &JNIEnv::SetShortArrayRegion;
};
template <>
struct ArrayCalls<jint> {
  using JavaArray = jintArray;
  static constexpr auto get = &JNIEnv::GetIntArrayRegion;
  static constexpr auto set = &JNIEnv::SetIntArrayRegion;
  static constexpr auto make = &JNIEnv::NewIntArray;
};
template <>
struct ArrayCalls<jfloat> {
  using JavaArray = jfloatArray;
  static constexpr auto get = &JNIEnv::GetFloatArrayRegion;
  static constexpr auto set = &JNIEnv::SetFloatArrayRegion;
};
template <>
struct ArrayCalls<jdouble> {
  using JavaArray = jdoubleArray;
  static constexpr auto set = &JNIEnv::SetDoubleArrayRegion;
  static constexpr auto make = &JNIEnv::NewDoubleArray;
};

// A new Java array of `fields` elements per record, record r's at r *
// fields, written by write(record, its elements): how a native method
// returns a list of structs. Throws JavaExceptionPending if the JVM cannot
// make the array, bad_alloc if it would exceed the longest Java array.
template <typename Element, typename Record, typename Write>
typename ArrayCalls<Element>::JavaArray newRecordArray(JNIEnv* env,
                                                       const std::vector<Record>& records,
                                                       int fields, Write&& write) {
  if (records.size() > static_cast<std::size_t>(INT_MAX / fields)) throw std::bad_alloc();
  const jsize length = static_cast<jsize>(records.size()) * fields;
  std::vector<Element> elements(static_cast<std::size_t>(length));
  for (std::size_t r = 0; r < records.size(); ++r)
    write(records[r], &elements[r * static_cast<std::size_t>(fields)]);
  const auto array = (env->*ArrayCalls<Element>::make)(length);
  if (array == nullptr) throw JavaExceptionPending{};
  (env->*ArrayCalls<Element>::set)(array, 0, length, elements.data());
  return array;
}

// The size of the grid a call segments: an image (depth 1, volume false) or
// a volume; it names the grid in the messages.
struct GridSize {
  int width;
  int height;
  int depth = 1;
  bool volume = false;
};

// A Java array argument, byte[], short[], int[] or float[] of `perPixel`
// elements a pixel, and its native copy for one call. The arrays are copied
// rather than pinned, so the JVM is never held in a critical region while the
// engine runs, and all inputs are copied in before any output is written, so
// an output array that is also an input gets the same result as a separate
// one. The copies are image-sized, so in huge-page blocks: fresh small pages
// cost more to fault in than the copy itself.
template <typename Element>
class CopiedArray {
 public:
  using JavaArray = typename ArrayCalls<Element>::JavaArray;

  CopiedArray(JavaArray array, const char* name, int perPixel, ArrayUse use) noexcept
      : array(array), name(name), perPixel(perPixel), use(use) {}

  // A required output written in the copy of `input`, an input of as many
  // elements, instead of a copy of its own: for entry points that read that
  // input whole before they write any output, so that one native buffer
  // serves both. `input` must outlive this array and come before it in
  // callWithCopies().
  CopiedArray(JavaArray array, const char* name, int perPixel, CopiedArray& input) noexcept
      : array(array), name(name), perPixel(perPixel), use(ArrayUse::output), shared(&input) {}

  // The native copy, null for an absent optional array.
  Element* data() noexcept {
    if (array == nullptr) return nullptr;
    return shared != nullptr ? shared->data() : copy.data();
  }
  unsigned char* bytes() noexcept { return reinterpret_cast<unsigned char*>(data()); }

  void requirePresent(JNIEnv* env, const char* function) const {
    if (use == ArrayUse::input || use == ArrayUse::output) requireArray(env, array, function, name);
  }

  // The element counts are checked to keep perPixel * pixelCount within an
  // int.
  void requireLength(JNIEnv* env, const char* function, int pixelCount,
                     const GridSize& grid) const {
    if (array != nullptr)
      bridge::requireLength(env, array, perPixel * pixelCount, function, name, grid.width,
                            grid.height, grid.volume ? grid.depth : 0);
  }

  void allocate(int pixelCount) {
    length = perPixel * pixelCount;
    if (array != nullptr && shared == nullptr) copy.resize(static_cast<std::size_t>(length));
  }

  void copyIn(JNIEnv* env) {
    if (array == nullptr || !isInput()) return;
    (env->*ArrayCalls<Element>::get)(array, 0, length, copy.data());
    throwIfPending(env);
  }

  void copyOut(JNIEnv* env) {
    if (array != nullptr && !isInput()) (env->*ArrayCalls<Element>::set)(array, 0, length, data());
  }

  void release() noexcept { support::BlockVector<Element>().swap(copy); }

 private:
  bool isInput() const noexcept { return use == ArrayUse::input || use == ArrayUse::optionalInput; }

  JavaArray array;
  const char* name;
  int perPixel;
  ArrayUse use;
  CopiedArray* shared = nullptr;
  jsize length = 0;
  support::BlockVector<Element> copy;
};

// An element count that one Java array holds: the grids an entry point
// checks may be larger than that.
inline int oneArrayCount(const char* function, std::size_t count) {
  if (count > static_cast<std::size_t>(INT_MAX)) {
    throw std::invalid_argument(std::string(function) + ": " + std::to_string(count) +
                                " elements are more than one Java array holds");
  }
  return static_cast<int>(count);
}

// The whole JNI method around `call`, which runs the C++ entry point on the
// arrays' copies: checks that the required arrays are present, the grid's
// size (messages start with `function`; `count` checks it and returns the
// element count) and every present array's length; copies the arrays in,
// calls, and copies them out once the call has succeeded. No C++ exception
// reaches the JVM: each becomes the matching Java exception, pending when
// this returns, with no output array written and the copies already freed.
template <typename Count, typename Call, typename... Arrays>
void callWithCopies(JNIEnv* env, const char* function, const GridSize& grid, Count&& count,
                    Call&& call, Arrays&... arrays) noexcept {
  try {
    (arrays.requirePresent(env, function), ...);
    const int pixelCount = oneArrayCount(function, count());
    (arrays.requireLength(env, function, pixelCount, grid), ...);
    (arrays.allocate(pixelCount), ...);
    (arrays.copyIn(env), ...);
    call();
    (arrays.copyOut(env), ...);
  } catch (...) {
    (arrays.release(), ...);
    translateToJava(env, function);
  }
}

// The same for packed RGB images, whose size checkedPixelCount() checks.
template <typename Call, typename... Arrays>
void callWithCopies(JNIEnv* env, const char* function, int width, int height, Call&& call,
                    Arrays&... arrays) noexcept {
  callWithCopies(
      env, function, GridSize{width, height},
      [=] { return checkedPixelCount(function, width, height); }, call, arrays...);
}

}  // namespace bridge

#endif
