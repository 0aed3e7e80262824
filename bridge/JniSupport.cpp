// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/JniSupport.h"

#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "engine/RunProgress.h"

namespace bridge {

// Carries failures from native code to Java and checks Java arrays before native code uses them.
// The require functions make a Java exception pending and then throw JavaExceptionPending, which
// unwinds the C++ frames. translateToJava(), called from a catch block, turns whatever arrives
// there into a pending Java exception, or keeps the one already pending. Java sees that exception
// only once the native method returns.
void throwJava(JNIEnv* env, const char* className, const char* message) {
  jclass type = env->FindClass(className);
  if (type != nullptr) env->ThrowNew(type, message);
}

bool isArrayOf(JNIEnv* env, jobject array, const char* className) {
  // FindClass must not be called with an exception pending. Returning false here lets a caller
  // chain several type tests and call throwIfPending() once after them.
  if (env->ExceptionCheck()) return false;  // an earlier lookup failed
  jclass type = env->FindClass(className);
  if (type == nullptr) return false;  // the JVM's error is pending
  const bool is = env->IsInstanceOf(array, type) == JNI_TRUE;
  env->DeleteLocalRef(type);
  return is;
}

void throwIfPending(JNIEnv* env) {
  if (env->ExceptionCheck()) throw JavaExceptionPending{};
}

void requireArray(JNIEnv* env, jarray array, const char* function, const char* name) {
  if (array != nullptr) return;
  throwJava(env, "java/lang/NullPointerException",
            (std::string(function) + ": " + name + " is null").c_str());
  throw JavaExceptionPending{};
}

void requireLength(JNIEnv* env, jarray array, int needed, const char* function, const char* name,
                   int width, int height, int depth) {
  // GetArrayLength needs a real array, so requireArray() has to come first.
  const jsize length = env->GetArrayLength(array);
  if (length >= needed) return;
  // Width 4, height 3 and depth 0 give "4 x 3 image"; depth 2 gives "4 x 3 x 2 volume".
  const std::string grid =
      std::to_string(width) + " x " + std::to_string(height) +
      (depth > 0 ? " x " + std::to_string(depth) + " volume" : std::string(" image"));
  throwJava(env, "java/lang/IllegalArgumentException",
            (std::string(function) + ": " + name + " has length " + std::to_string(length) +
             ", a " + grid + " needs " + std::to_string(needed))
                .c_str());
  throw JavaExceptionPending{};
}

namespace {

// Throws "<function>: <text>" without allocating, so that it also works when
// memory has run out.
void throwPrefixed(JNIEnv* env, const char* className, const char* function, const char* text) {
  char message[256];
  // Cuts a long text at 255 characters and still ends it with a null.
  std::snprintf(message, sizeof message, "%s: %s", function, text);
  throwJava(env, className, message);
}

}  // namespace

void translateToJava(JNIEnv* env, const char* function) {
  try {
    // Rethrows the exception being handled so that the handlers below can sort it by type; with
    // none in flight this ends the process. The std::exception handler must stay behind those for
    // its subclasses, or it would take their exceptions first.
    throw;
  } catch (const JavaExceptionPending&) {
  } catch (const std::invalid_argument& e) {
    throwJava(env, "java/lang/IllegalArgumentException", e.what());
  } catch (const RunCancelled&) {
    throwPrefixed(env, "java/util/concurrent/CancellationException", function,
                  "cancelled by the progress listener");
  } catch (const std::bad_alloc&) {
    throwPrefixed(env, "java/lang/OutOfMemoryError", function, "out of native memory");
  } catch (const std::exception& e) {
    throwJava(env, "java/lang/RuntimeException", e.what());
  } catch (...) {
    throwPrefixed(env, "java/lang/RuntimeException", function, "unknown native failure");
  }
}

}  // namespace bridge
