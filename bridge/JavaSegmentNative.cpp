// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include <jni.h>

#include <cstddef>

#include "bridge/ImageSize.h"
#include "bridge/JavaSrgSegmenter.h"
#include "bridge/JniSupport.h"
#include "img/BlockMemory.h"

namespace {

constexpr const char* function = "segment()";

// Checks what only Java can get wrong (null arrays, short arrays), copies the
// inputs in, runs segment() and copies the labels out. The inputs are copied
// before anything is written, so an output array that is also an input gets
// the same result as a separate one.
void segmentJavaArrays(JNIEnv* env, jbyteArray image, jbyteArray mask, jbyteArray output, int width,
                       int height, int mode) {
  bridge::requireArray(env, image, function, "image");
  bridge::requireArray(env, mask, function, "mask");
  bridge::requireArray(env, output, function, "output");
  // checkedPixelCount() guarantees 3 * pixelCount <= INT_MAX.
  const int pixelCount = bridge::checkedPixelCount(function, width, height);
  bridge::requireLength(env, image, 3 * pixelCount, function, "image", width, height);
  bridge::requireLength(env, mask, pixelCount, function, "mask", width, height);
  bridge::requireLength(env, output, pixelCount, function, "output", width, height);

  // Image-sized copies, so in huge-page blocks: fresh small pages cost more
  // to fault in than the copy itself.
  using Bytes = img::detail::BlockVector<unsigned char>;
  const auto size = static_cast<std::size_t>(pixelCount);
  Bytes rgb(3 * size), seeds(size), labels(size);
  env->GetByteArrayRegion(image, 0, 3 * pixelCount, reinterpret_cast<jbyte*>(rgb.data()));
  bridge::throwIfPending(env);
  env->GetByteArrayRegion(mask, 0, pixelCount, reinterpret_cast<jbyte*>(seeds.data()));
  bridge::throwIfPending(env);
  segment(rgb.data(), seeds.data(), labels.data(), width, height, mode);
  env->SetByteArrayRegion(output, 0, pixelCount, reinterpret_cast<const jbyte*>(labels.data()));
}

}  // namespace

// The native method of tarnex.segment.algorithm.SrgSegmenter. The arrays are
// copied in and out rather than pinned, so the JVM is never held in a critical
// region while the engine runs. No C++ exception reaches the JVM: each becomes
// the matching Java exception, pending when this returns.
extern "C" JNIEXPORT void JNICALL Java_tarnex_segment_algorithm_SrgSegmenter_segment(
    JNIEnv* env, jclass, jbyteArray image, jbyteArray mask, jbyteArray output, jint width,
    jint height, jint mode) {
  try {
    segmentJavaArrays(env, image, mask, output, width, height, mode);
  } catch (...) {
    bridge::translateToJava(env, function);
  }
}
