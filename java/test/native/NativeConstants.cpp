// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The C++ side's constants by name, for the test that Java states the same
// numbers: NativeConstantsTest.nativeConstant(name). An unknown name throws
// IllegalArgumentException.
#include <jni.h>

#include <cstring>

#include "bridge/JavaSrgSegmenter.h"
#include "bridge/MarkerLabels.h"
#include "bridge/SizeLimits.h"
#include "engine/Controls.h"

namespace {

struct Constant {
  const char* name;
  jlong value;
};

constexpr Constant constants[] = {
    {"luvMode", luvMode},
    {"rgbMode", rgbMode},
    {"grayMode", grayMode},
    {"markerLabels::unreached", srg::markerLabels::unreached},
    {"markerLabels::boundary", srg::markerLabels::boundary},
    {"minImageSide", minImageSide},
    {"maxPackedImageBytes", maxPackedImageBytes},
    {"srg::maxGridElements", srg::maxGridElements},
};

}  // namespace

extern "C" JNIEXPORT jlong JNICALL Java_tarnex_segment_algorithm_NativeConstantsTest_nativeConstant(
    JNIEnv* env, jclass, jstring name) {
  const char* text = env->GetStringUTFChars(name, nullptr);
  if (text == nullptr) return 0;  // OutOfMemoryError pending
  for (const Constant& c : constants) {
    if (std::strcmp(c.name, text) == 0) {
      env->ReleaseStringUTFChars(name, text);
      return c.value;
    }
  }
  env->ReleaseStringUTFChars(name, text);
  jclass type = env->FindClass("java/lang/IllegalArgumentException");
  if (type != nullptr) env->ThrowNew(type, "no such native constant");
  return 0;
}
