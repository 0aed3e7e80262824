// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_JAVAGREYELEMENTS_H
#define BRIDGE_JAVAGREYELEMENTS_H

#include <jni.h>

#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "bridge/JniSupport.h"

// The three element types of Java grey samples, for the native methods that
// take them as an Object: byte[], short[] or float[], or slices of them.
namespace bridge {

// The C++ sample of each Java element: a Java byte or short is read as
// unsigned, 0 to 255 or 0 to 65535. Each has its Java element's size.
template <typename Element>
using GreyValue =
    std::conditional_t<std::is_same_v<Element, jbyte>, unsigned char,
                       std::conditional_t<std::is_same_v<Element, jshort>, std::uint16_t, float>>;

// The Java class names of the three array types, byte first.
struct GreyArrayClasses {
  const char* bytes;
  const char* shorts;
  const char* floats;
  const char* described;  // "byte[], short[] or float[]"
};

inline constexpr GreyArrayClasses greySampleArrays{"[B", "[S", "[F", "byte[], short[] or float[]"};
inline constexpr GreyArrayClasses greySliceArrays{"[[B", "[[S", "[[F",
                                                  "byte[][], short[][] or float[][]"};

// Calls visit(Element{}) for the element type of `samples`, returning what it
// returns, or leaves IllegalArgumentException "<function>: samples is not a
// <described>" pending and returns null for any other object. A null array
// is visited as bytes (the JNI counts null as an instance of every class), so
// that the visitor reports it.
template <typename Visit>
auto visitGreyElement(JNIEnv* env, jobject samples, const GreyArrayClasses& classes,
                      const char* function, Visit&& visit) -> decltype(visit(jbyte{})) {
  if (samples == nullptr || isArrayOf(env, samples, classes.bytes)) return visit(jbyte{});
  if (isArrayOf(env, samples, classes.shorts)) return visit(jshort{});
  if (isArrayOf(env, samples, classes.floats)) return visit(jfloat{});
  if (!env->ExceptionCheck()) {
    char message[128];
    std::snprintf(message, sizeof message, "%s: samples is not a %s", function, classes.described);
    throwJava(env, "java/lang/IllegalArgumentException", message);
  }
  return nullptr;
}

}  // namespace bridge

#endif
