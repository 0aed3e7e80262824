// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The native method behind Java's RegionStatistics.of: regionStatistics() on
// copies of the labels and the packed RGB image (see bridge/JavaArrays.h),
// returned as one double[] of 9 fields a region (label, pixel count, mean
// red, green and blue, minX, minY, maxX, maxY), each exact in a double.

#include <jni.h>

#include <algorithm>
#include <vector>

#include "bridge/JavaArrays.h"
#include "bridge/MarkerStatistics.h"
#include "bridge/RegionStatistics.h"

namespace {

constexpr const char* function = "RegionStatistics.of()";

constexpr int statisticsFields = 9;

void writeFields(const RegionStatistics& s, jdouble* out) {
  const jdouble fields[statisticsFields] = {
      jdouble(s.label), jdouble(s.pixelCount), s.meanRed,       s.meanGreen,    s.meanBlue,
      jdouble(s.minX),  jdouble(s.minY),       jdouble(s.maxX), jdouble(s.maxY)};
  std::copy(fields, fields + statisticsFields, out);
}

}  // namespace

extern "C" JNIEXPORT jdoubleArray JNICALL
Java_tarnex_segment_algorithm_SrgSegmenter_regionStatisticsNative(JNIEnv* env, jclass,
                                                                  jintArray labels,
                                                                  jbyteArray image, jint width,
                                                                  jint height) {
  using bridge::ArrayUse;
  bridge::CopiedArray<jint> regions(labels, "labels", 1, ArrayUse::input);
  bridge::CopiedArray<jbyte> rgb(image, "image", 3, ArrayUse::input);
  jdoubleArray packed = nullptr;
  bridge::callWithCopies(
      env, function, width, height,
      [&] {
        static_assert(sizeof(jint) == sizeof(int), "jint is a 32-bit int");
        const std::vector<RegionStatistics> found = bridge::regionStatistics(
            function, reinterpret_cast<const int*>(regions.data()), rgb.bytes(), width, height);
        packed = bridge::newRecordArray<jdouble>(env, found, statisticsFields, writeFields);
      },
      regions, rgb);
  return packed;
}
