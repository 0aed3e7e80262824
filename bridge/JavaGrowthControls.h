// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_JAVAGROWTHCONTROLS_H
#define BRIDGE_JAVAGROWTHCONTROLS_H

#include <jni.h>

#include "bridge/GrowthOptions.h"

// What the native methods with markers share: the name of the Java entry
// point that called, and the growth controls of SegmentOptions.
namespace bridge {

// The name of the Java entry point that called, such as "segment()", read
// without allocating so that it can name any failure; a name that does not
// fit keeps the default. A null name leaves a NullPointerException pending
// ("<fallback>: function is null") and `missing` set: the caller returns.
struct FunctionName {
  char text[32];
  bool missing = false;

  FunctionName(JNIEnv* env, jstring name, const char* fallback);
};

// The growth controls as the Java caller passed them: the mask is the
// native copy of the caller's (or null), the limit counts only if `limited`,
// and the listener (or null) becomes the progress callback, called on the
// calling thread; a Java exception it throws unwinds the run and stays
// pending for the caller. The C++ entry checks the values.
void setGrowthControls(GrowthOptions& options, JNIEnv* env, jboolean boundaries, jint connectivity,
                       const unsigned char* mask, jboolean limited, jdouble limit,
                       jobject listener);

}  // namespace bridge

#endif
