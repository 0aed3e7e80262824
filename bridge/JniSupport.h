// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_JNISUPPORT_H
#define BRIDGE_JNISUPPORT_H

#include <jni.h>

// What the JNI methods share: raising Java exceptions, checking Java arrays,
// and turning the C++ exception in flight into a Java one.
namespace bridge {

// Thrown through native code when a Java exception is already pending (a
// failed array copy, an exception from a Java callback): it unwinds the C++
// side and leaves that exception to the caller.
struct JavaExceptionPending {};

// Leaves a Java exception pending; if the class cannot be found, the JVM's own
// error is pending instead.
void throwJava(JNIEnv* env, const char* className, const char* message);

// Whether `array` is an instance of the class `className` ("[B" for byte[]);
// false if a Java exception is pending, before or from the lookup.
bool isArrayOf(JNIEnv* env, jobject array, const char* className);

// Throws JavaExceptionPending if a Java exception is pending (after a JNI
// call that can fail, such as an array copy).
void throwIfPending(JNIEnv* env);

// Throws NullPointerException "<function>: <name> is null" through
// JavaExceptionPending if `array` is null.
void requireArray(JNIEnv* env, jarray array, const char* function, const char* name);

// Throws IllegalArgumentException through JavaExceptionPending if `array` is
// shorter than `needed`; the message names the array, its length, the image
// size (a volume's if depth is above 0) and what that size needs.
void requireLength(JNIEnv* env, jarray array, int needed, const char* function, const char* name,
                   int width, int height, int depth = 0);

// Call inside a catch (...) block: leaves the Java exception that matches the
// C++ exception being handled pending. std::invalid_argument becomes
// IllegalArgumentException, RunCancelled CancellationException, bad_alloc
// OutOfMemoryError, anything else RuntimeException; JavaExceptionPending
// leaves the pending exception as it is.
void translateToJava(JNIEnv* env, const char* function);

}  // namespace bridge

#endif
