// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The JNI method behind SrgSegmenter.segmentMarkers: checks what only Java can
// get wrong (null and short arrays), copies the arrays in, runs
// segmentMarkers() with the listener as its progress callback, and copies the
// outputs out once the run has succeeded. Nothing is pinned, so the JVM is
// never held in a critical region while the engine runs.

#include <jni.h>

#include <cstddef>

#include "bridge/ImageSize.h"
#include "bridge/JniSupport.h"
#include "bridge/SegmentMarkers.h"
#include "img/BlockMemory.h"

namespace {

constexpr const char* function = "segmentMarkers()";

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

void segmentJavaArrays(JNIEnv* env, jbyteArray image, jintArray markers, jintArray labels,
                       jbyteArray meanColours, int width, int height, int mode, bool boundaries,
                       jobject listener) {
  bridge::requireArray(env, image, function, "image");
  bridge::requireArray(env, markers, function, "markers");
  bridge::requireArray(env, labels, function, "labels");
  const int pixelCount = bridge::checkedPixelCount(function, width, height);
  bridge::requireLength(env, image, 3 * pixelCount, function, "image", width, height);
  bridge::requireLength(env, markers, pixelCount, function, "markers", width, height);
  bridge::requireLength(env, labels, pixelCount, function, "labels", width, height);
  if (meanColours != nullptr) {
    bridge::requireLength(env, meanColours, 3 * pixelCount, function, "meanColours", width, height);
  }

  const auto size = static_cast<std::size_t>(pixelCount);
  // Image-sized copies, in huge-page blocks as in the segment() call.
  img::detail::BlockVector<jbyte> rgb(3 * size);
  // The engine takes int; jint has its size everywhere but is long on Windows,
  // so the Java arrays are copied through a cast (the JVM copies bytes).
  static_assert(sizeof(jint) == sizeof(int), "jint is a 32-bit int");
  img::detail::BlockVector<int> marks(size), regions(size);
  img::detail::BlockVector<jbyte> colours(meanColours != nullptr ? 3 * size : 0);
  env->GetByteArrayRegion(image, 0, 3 * pixelCount, rgb.data());
  bridge::throwIfPending(env);
  env->GetIntArrayRegion(markers, 0, pixelCount, reinterpret_cast<jint*>(marks.data()));
  bridge::throwIfPending(env);

  MarkerOptions options;
  options.mode = mode;
  options.boundaries = boundaries;
  options.progress = listenerCallback(env, listener);
  if (meanColours != nullptr)
    options.meanColours = reinterpret_cast<unsigned char*>(colours.data());
  segmentMarkers(reinterpret_cast<const unsigned char*>(rgb.data()), marks.data(), regions.data(),
                 width, height, options);

  env->SetIntArrayRegion(labels, 0, pixelCount, reinterpret_cast<const jint*>(regions.data()));
  if (meanColours != nullptr)
    env->SetByteArrayRegion(meanColours, 0, 3 * pixelCount, colours.data());
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_tarnex_segment_algorithm_SrgSegmenter_segmentMarkersNative(
    JNIEnv* env, jclass, jbyteArray image, jintArray markers, jintArray labels,
    jbyteArray meanColours, jint width, jint height, jint mode, jboolean boundaries,
    jobject listener) {
  try {
    segmentJavaArrays(env, image, markers, labels, meanColours, width, height, mode,
                      boundaries == JNI_TRUE, listener);
  } catch (...) {
    bridge::translateToJava(env, function);
  }
}
