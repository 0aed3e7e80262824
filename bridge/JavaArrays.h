// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_JAVAARRAYS_H
#define BRIDGE_JAVAARRAYS_H

#include <jni.h>

#include <cstddef>
#include <type_traits>

#include "bridge/ImageSize.h"
#include "bridge/JniSupport.h"
#include "img/BlockMemory.h"

// The skeleton of every JNI method that segments: its Java arrays are checked,
// copied in, handed to the C++ entry point and copied out, and every C++
// exception becomes a Java one.
namespace bridge {

enum class ArrayUse {
  input,           // copied in before the call
  output,          // copied out after it
  optionalOutput,  // the same, or null for an output the caller does not want
};

// The JNI calls that copy the elements of the two array types used.
inline void getElements(JNIEnv* env, jbyteArray array, jsize n, jbyte* to) {
  env->GetByteArrayRegion(array, 0, n, to);
}
inline void getElements(JNIEnv* env, jintArray array, jsize n, jint* to) {
  env->GetIntArrayRegion(array, 0, n, to);
}
inline void setElements(JNIEnv* env, jbyteArray array, jsize n, const jbyte* from) {
  env->SetByteArrayRegion(array, 0, n, from);
}
inline void setElements(JNIEnv* env, jintArray array, jsize n, const jint* from) {
  env->SetIntArrayRegion(array, 0, n, from);
}

// A Java array argument, byte[] or int[] of `perPixel` elements a pixel, and
// its native copy for one call. The arrays are copied rather than pinned, so
// the JVM is never held in a critical region while the engine runs, and all
// inputs are copied in before any output is written, so an output array that
// is also an input gets the same result as a separate one. The copies are
// image-sized, so in huge-page blocks: fresh small pages cost more to fault
// in than the copy itself.
template <typename Element>
class CopiedArray {
 public:
  static_assert(std::is_same_v<Element, jbyte> || std::is_same_v<Element, jint>);
  using JavaArray = std::conditional_t<std::is_same_v<Element, jbyte>, jbyteArray, jintArray>;

  CopiedArray(JavaArray array, const char* name, int perPixel, ArrayUse use) noexcept
      : array(array), name(name), perPixel(perPixel), use(use) {}

  // The native copy, null for an absent optional output.
  Element* data() noexcept { return array != nullptr ? copy.data() : nullptr; }
  unsigned char* bytes() noexcept { return reinterpret_cast<unsigned char*>(data()); }

  void requirePresent(JNIEnv* env, const char* function) const {
    if (use != ArrayUse::optionalOutput) requireArray(env, array, function, name);
  }

  // checkedPixelCount() keeps 3 * pixelCount within an int.
  void requireLength(JNIEnv* env, const char* function, int pixelCount, int width,
                     int height) const {
    if (array != nullptr)
      bridge::requireLength(env, array, perPixel * pixelCount, function, name, width, height);
  }

  void allocate(int pixelCount) {
    length = perPixel * pixelCount;
    if (array != nullptr) copy.resize(static_cast<std::size_t>(length));
  }

  void copyIn(JNIEnv* env) {
    if (use != ArrayUse::input) return;
    getElements(env, array, length, copy.data());
    throwIfPending(env);
  }

  void copyOut(JNIEnv* env) const {
    if (use != ArrayUse::input && array != nullptr) setElements(env, array, length, copy.data());
  }

  void release() noexcept { img::detail::BlockVector<Element>().swap(copy); }

 private:
  JavaArray array;
  const char* name;
  int perPixel;
  ArrayUse use;
  jsize length = 0;
  img::detail::BlockVector<Element> copy;
};

// The whole JNI method around `call`, which runs the C++ entry point on the
// arrays' copies: checks that the required arrays are present, the image
// size (messages start with `function`) and every present array's length;
// copies the arrays in, calls, and copies them out once the call has
// succeeded. No C++ exception reaches the JVM: each becomes the matching Java
// exception, pending when this returns, with no output array written and the
// copies already freed.
template <typename Call, typename... Arrays>
void callWithCopies(JNIEnv* env, const char* function, int width, int height, Call&& call,
                    Arrays&... arrays) noexcept {
  try {
    (arrays.requirePresent(env, function), ...);
    const int pixelCount = checkedPixelCount(function, width, height);
    (arrays.requireLength(env, function, pixelCount, width, height), ...);
    (arrays.allocate(pixelCount), ...);
    (arrays.copyIn(env), ...);
    call();
    (arrays.copyOut(env), ...);
  } catch (...) {
    (arrays.release(), ...);
    translateToJava(env, function);
  }
}

}  // namespace bridge

#endif
