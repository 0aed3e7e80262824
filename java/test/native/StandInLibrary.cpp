// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Stand-ins for a native library of another version, for the tests that the
// loader refuses them: built with REPORTED_VERSION it reports that version,
// built without it reports none, as libraries before 0.2.0 did.
#include <jni.h>

#ifdef REPORTED_VERSION
extern "C" JNIEXPORT jstring JNICALL
Java_tarnex_segment_algorithm_NativeLibrary_nativeVersion(JNIEnv* env, jclass) {
  return env->NewStringUTF(REPORTED_VERSION);
}
#endif
