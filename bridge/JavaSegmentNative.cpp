// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The native method segment of tarnex.segment.algorithm.SrgSegmenter: runs
// segment() on copies of the three arrays (see bridge/JavaArrays.h).

#include <jni.h>

#include "bridge/JavaArrays.h"
#include "bridge/JavaSrgSegmenter.h"

extern "C" JNIEXPORT void JNICALL Java_tarnex_segment_algorithm_SrgSegmenter_segment(
    JNIEnv* env, jclass, jbyteArray image, jbyteArray mask, jbyteArray output, jint width,
    jint height, jint mode) {
  using bridge::ArrayUse;
  bridge::CopiedArray<jbyte> rgb(image, "image", 3, ArrayUse::input);
  bridge::CopiedArray<jbyte> seeds(mask, "mask", 1, ArrayUse::input);
  bridge::CopiedArray<jbyte> labels(output, "output", 1, ArrayUse::output);
  bridge::callWithCopies(
      env, "segment()", width, height,
      [&] { segment(rgb.bytes(), seeds.bytes(), labels.bytes(), width, height, mode); }, rgb, seeds,
      labels);
}
