// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/JavaGrowthControls.h"

#include <cstdio>
#include <cstring>

#include "bridge/JniSupport.h"

namespace bridge {

// Works in the fixed buffer alone, fallback first, so `text` is a terminated string on each way
// out, including the early returns.
FunctionName::FunctionName(JNIEnv* env, jstring name, const char* fallback) {
  std::strncpy(text, fallback, sizeof text - 1);
  // strncpy() writes no terminator when the fallback fills the space it is given.
  text[sizeof text - 1] = '\0';
  if (name == nullptr) {
    missing = true;
    char message[sizeof text + 24];
    std::snprintf(message, sizeof message, "%s: function is null", text);
    throwJava(env, "java/lang/NullPointerException", message);
    return;
  }
  const jsize bytes = env->GetStringUTFLength(name);
  // The length is in modified UTF-8 bytes without a terminator: 31 bytes still fit the 32 of
  // `text`, 32 keep the fallback.
  if (bytes >= static_cast<jsize>(sizeof text)) return;
  // The region is counted in UTF-16 units, not in the bytes measured above.
  env->GetStringUTFRegion(name, 0, env->GetStringLength(name), text);
  text[bytes] = '\0';
}

namespace {

ProgressCallback listenerCallback(JNIEnv* env, jobject listener) {
  if (listener == nullptr) return ProgressCallback();
  jclass type = env->GetObjectClass(listener);
  const jmethodID progress = env->GetMethodID(type, "progress", "(D)Z");
  env->DeleteLocalRef(type);
  if (progress == nullptr) throw JavaExceptionPending{};
  // Captures `env` and the listener reference as they are, so the callback is good only on this
  // thread and during this native call.
  return [env, listener, progress](double fraction) {
    const jboolean goOn =
        env->CallBooleanMethod(listener, progress, static_cast<jdouble>(fraction));
    // After a Java exception the returned value means nothing, so this check comes before it is
    // read.
    throwIfPending(env);
    return goOn == JNI_TRUE;
  };
}

}  // namespace

void setGrowthControls(GrowthOptions& options, JNIEnv* env, jboolean boundaries, jint connectivity,
                       const unsigned char* mask, jboolean limited, jdouble limit,
                       jobject listener) {
  options.boundaries = boundaries == JNI_TRUE;
  options.connectivity = connectivity;
  options.mask = mask;
  if (limited == JNI_TRUE) options.growthLimit = limit;
  options.progress = listenerCallback(env, listener);
}

}  // namespace bridge
