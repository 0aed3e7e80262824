// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/JavaSlices.h"

#include <string>

namespace bridge {

namespace {

// Leaves the Java exception pending and unwinds the C++ frames with JavaExceptionPending.
[[noreturn]] void refuse(JNIEnv* env, const std::string& message) {
  throwJava(env, "java/lang/IllegalArgumentException", message.c_str());
  throw JavaExceptionPending{};
}

}  // namespace

// `held` is complete before the body runs, so its destructor releases the references gathered so
// far if a later slice is refused.
SliceArrays::SliceArrays(JNIEnv* env, jobjectArray outer, const char* function, const char* name,
                         const SliceShape& shape, bool optional)
    : held{env, {}}, area(shape.area()) {
  if (outer == nullptr && optional) return;
  requireArray(env, outer, function, name);
  const std::string named = std::string(function) + ": " + name;
  const jsize depth = env->GetArrayLength(outer);
  if (depth != shape.depth) {
    refuse(env, named + " has " + std::to_string(depth) + " slices, samples has " +
                    std::to_string(shape.depth));
  }
  // Reserved up front so that push_back() below cannot fail between making a global reference and
  // storing it, which would leak it.
  held.slices.reserve(static_cast<std::size_t>(depth));
  for (jsize z = 0; z < depth; ++z) {
    const auto local = static_cast<jarray>(env->GetObjectArrayElement(outer, z));
    throwIfPending(env);
    const std::string element = named + "[" + std::to_string(z) + "]";
    if (local == nullptr) refuse(env, element + " is null");
    const auto slice = static_cast<jarray>(env->NewGlobalRef(local));
    // Dropped in each round, so the loop holds one local reference to a slice at a time, whatever
    // the depth.
    env->DeleteLocalRef(local);
    if (slice == nullptr) {
      throwJava(env, "java/lang/OutOfMemoryError", (element + ": no global reference").c_str());
      throw JavaExceptionPending{};
    }
    // Stored before the length check, so that a refused slice is released too. For 4 x 3 slices
    // each inner array must have exactly 12 elements.
    held.slices.push_back(slice);
    const jsize length = env->GetArrayLength(slice);
    if (static_cast<std::size_t>(length) != area) {
      refuse(env, element + " has length " + std::to_string(length) + ", a " +
                      std::to_string(shape.width) + " x " + std::to_string(shape.height) +
                      " slice needs " + std::to_string(area));
    }
  }
}

}  // namespace bridge
