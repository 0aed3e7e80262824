// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include <jni.h>

#include "bridge/LibraryVersion.h"

// The native method nativeVersion of tarnex.segment.algorithm.NativeLibrary:
// the loader compares it with the jar's version before any segmentation. A
// null return leaves the JVM's OutOfMemoryError pending.
extern "C" JNIEXPORT jstring JNICALL
Java_tarnex_segment_algorithm_NativeLibrary_nativeVersion(JNIEnv* env, jclass) {
  return env->NewStringUTF(srg_version());
}
