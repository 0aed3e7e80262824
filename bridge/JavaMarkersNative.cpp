// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The native method behind SrgSegmenter.segmentMarkers and the segment forms
// with markers: runs segmentMarkers() on copies of the arrays (see
// bridge/JavaArrays.h), with the listener as its progress callback. The Java
// caller names its entry point, which starts the messages of the exceptions
// raised here.

#include <jni.h>

#include "bridge/JavaArrays.h"
#include "bridge/JniSupport.h"
#include "bridge/SegmentMarkers.h"

namespace {

// Calls listener.progress(fraction) on the calling thread; a Java exception it
// throws unwinds the run and stays pending for the caller.
ProgressCallback listenerCallback(JNIEnv* env, jobject listener) {
  if (listener == nullptr) return ProgressCallback();
  jclass type = env->GetObjectClass(listener);
  const jmethodID progress = env->GetMethodID(type, "progress", "(D)Z");
  env->DeleteLocalRef(type);
  if (progress == nullptr) throw bridge::JavaExceptionPending{};
  return [env, listener, progress](double fraction) {
    const jboolean goOn =
        env->CallBooleanMethod(listener, progress, static_cast<jdouble>(fraction));
    bridge::throwIfPending(env);
    return goOn == JNI_TRUE;
  };
}

// The name of the Java entry point that called, such as "segment()", read
// without allocating so that it can name any failure; a name that does not
// fit keeps the default.
struct FunctionName {
  char text[32] = "segmentMarkers()";

  FunctionName(JNIEnv* env, jstring name) {
    const jsize bytes = env->GetStringUTFLength(name);
    if (bytes >= static_cast<jsize>(sizeof text)) return;
    env->GetStringUTFRegion(name, 0, env->GetStringLength(name), text);
    text[bytes] = '\0';
  }
};

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_tarnex_segment_algorithm_SrgSegmenter_segmentMarkersNative(
    JNIEnv* env, jclass, jstring javaFunction, jbyteArray image, jintArray markers,
    jintArray labels, jbyteArray meanColours, jint width, jint height, jint mode,
    jboolean boundaries, jobject listener) {
  const FunctionName function(env, javaFunction);
  using bridge::ArrayUse;
  bridge::CopiedArray<jbyte> rgb(image, "image", 3, ArrayUse::input);
  bridge::CopiedArray<jint> marks(markers, "markers", 1, ArrayUse::input);
  bridge::CopiedArray<jint> regions(labels, "labels", 1, ArrayUse::output);
  bridge::CopiedArray<jbyte> colours(meanColours, "meanColours", 3, ArrayUse::optionalOutput);
  bridge::callWithCopies(
      env, function.text, width, height,
      [&] {
        MarkerOptions options;
        options.mode = mode;
        options.boundaries = boundaries == JNI_TRUE;
        options.progress = listenerCallback(env, listener);
        options.meanColours = colours.bytes();
        // jint has int's size everywhere but is long on Windows.
        static_assert(sizeof(jint) == sizeof(int), "jint is a 32-bit int");
        segmentMarkers(rgb.bytes(), reinterpret_cast<const int*>(marks.data()),
                       reinterpret_cast<int*>(regions.data()), width, height, options);
      },
      rgb, marks, regions, colours);
}
