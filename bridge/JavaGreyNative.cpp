// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The native method behind SrgSegmenter's grey entries, for byte[], short[]
// and float[] samples, images and volumes: runs segmentGrey() or
// segmentGreyVolume() on copies of the arrays (see bridge/JavaArrays.h), the
// labels in the copy of the markers, and returns the region statistics if
// asked for. Beside the entry's own memory a call holds one copy of the
// samples (1, 2 or 4 bytes an element), one of the markers (4) and those of
// the mask and mean values if given. The Java caller names its entry point,
// which starts the messages of the exceptions raised here.

#include <jni.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "bridge/ImageSize.h"
#include "bridge/JavaArrays.h"
#include "bridge/JavaGrowthControls.h"
#include "bridge/JniSupport.h"
#include "bridge/NamedEntries.h"
#include "bridge/SegmentGrey.h"

namespace {

// The C++ element of each Java one: a Java byte or short is read as
// unsigned, 0 to 255 or 0 to 65535.
template <typename Element>
using GreyValue =
    std::conditional_t<std::is_same_v<Element, jbyte>, unsigned char,
                       std::conditional_t<std::is_same_v<Element, jshort>, std::uint16_t, float>>;

// The fields of one region as Java's GreyRegionStatistics reads them: label,
// pixel count, the bits of the mean, then minX, minY, minZ, maxX, maxY, maxZ.
constexpr int statisticsFields = 9;

// A Java int holds the pixel count of every region of a volume in one Java
// array; a volume given slice by slice may hold more.
void writeFields(const GreyRegionStatistics& s, jint* out) {
  static_assert(sizeof(jint) == sizeof(float));
  if (s.pixelCount > INT32_MAX) {
    throw std::overflow_error("region " + std::to_string(s.label) + " has " +
                              std::to_string(s.pixelCount) +
                              " voxels, more than the statistics' int holds");
  }
  jint meanBits;
  std::memcpy(&meanBits, &s.mean, sizeof meanBits);
  const jint fields[statisticsFields] = {
      s.label, static_cast<jint>(s.pixelCount), meanBits, s.minX, s.minY, s.minZ, s.maxX, s.maxY,
      s.maxZ};
  std::memcpy(out, fields, sizeof fields);
}

// The entry point that called and the grid it states: an image (volume
// false, depth 1) or a volume.
struct GreyCall {
  const bridge::FunctionName& function;
  bridge::GridSize grid;
};

template <typename Element>
jintArray segmentGreyNative(JNIEnv* env, const GreyCall& call,
                            typename bridge::ArrayCalls<Element>::JavaArray samples,
                            jintArray markers, jintArray labels, jfloatArray meanValues,
                            jboolean boundaries, jint connectivity, jbyteArray mask,
                            jboolean limited, jdouble limit, jobject listener,
                            jboolean statistics) {
  const char* function = call.function.text;
  const bridge::GridSize& grid = call.grid;
  using bridge::ArrayUse;
  bridge::CopiedArray<Element> values(samples, "samples", 1, ArrayUse::input);
  bridge::CopiedArray<jint> marks(markers, "markers", 1, ArrayUse::input);
  bridge::CopiedArray<jbyte> inside(mask, "mask", 1, ArrayUse::optionalInput);
  // The labels are written over the copy of the markers, which the entry
  // reads whole before it writes any label: 4 bytes an element less.
  bridge::CopiedArray<jint> regions(labels, "labels", 1, marks);
  bridge::CopiedArray<jfloat> means(meanValues, "meanValues", 1, ArrayUse::optionalOutput);
  jintArray packed = nullptr;
  bridge::callWithCopies(
      env, function, grid,
      [&] {
        return bridge::checkedElementCount(function, grid.width, grid.height, grid.depth,
                                           grid.volume);
      },
      [&] {
        GreyOptions options;
        bridge::setGrowthControls(options, env, boundaries, connectivity, inside.bytes(), limited,
                                  limit, listener);
        options.meanValues = means.data();
        std::vector<GreyRegionStatistics> found;
        if (statistics == JNI_TRUE) options.statistics = &found;
        // jint has int's size everywhere but is long on Windows; a Java short
        // and a uint16_t share their size, as do jfloat and float.
        static_assert(sizeof(jint) == sizeof(int), "jint is a 32-bit int");
        static_assert(sizeof(GreyValue<Element>) == sizeof(Element));
        const auto* greys = reinterpret_cast<const GreyValue<Element>*>(values.data());
        const auto* seeds = reinterpret_cast<const int*>(marks.data());
        auto* out = reinterpret_cast<int*>(regions.data());
        bridge::segmentGrey(function, greys, seeds, out, grid.width, grid.height, grid.depth,
                            grid.volume, options);
        // Made before any output array is written, so that a failure here
        // leaves them untouched too.
        if (statistics == JNI_TRUE)
          packed = bridge::newRecordArray<jint>(env, found, statisticsFields, writeFields);
      },
      values, marks, inside, regions, means);
  return packed;
}

bool isArrayOf(JNIEnv* env, jobject array, const char* className) {
  if (env->ExceptionCheck()) return false;  // an earlier lookup failed
  jclass type = env->FindClass(className);
  if (type == nullptr) return false;  // the JVM's error is pending
  const bool is = env->IsInstanceOf(array, type) == JNI_TRUE;
  env->DeleteLocalRef(type);
  return is;
}

}  // namespace

// The samples are a byte[], short[] or float[]; anything else is refused.
extern "C" JNIEXPORT jintArray JNICALL Java_tarnex_segment_algorithm_SrgSegmenter_segmentGreyNative(
    JNIEnv* env, jclass, jstring javaFunction, jobject samples, jintArray markers, jintArray labels,
    jfloatArray meanValues, jint width, jint height, jint depth, jboolean volume,
    jboolean boundaries, jint connectivity, jbyteArray mask, jboolean limited, jdouble limit,
    jobject listener, jboolean statistics) {
  const bool isVolume = volume == JNI_TRUE;
  const bridge::FunctionName function(env, javaFunction, "segmentGrey()");
  if (function.missing) return nullptr;
  const GreyCall call{function, {width, height, isVolume ? depth : 1, isVolume}};
  // A null array is reported as a missing byte[] (the JNI counts null as an
  // instance of every class).
  if (samples == nullptr || isArrayOf(env, samples, "[B")) {
    return segmentGreyNative<jbyte>(env, call, static_cast<jbyteArray>(samples), markers, labels,
                                    meanValues, boundaries, connectivity, mask, limited, limit,
                                    listener, statistics);
  }
  if (isArrayOf(env, samples, "[S")) {
    return segmentGreyNative<jshort>(env, call, static_cast<jshortArray>(samples), markers, labels,
                                     meanValues, boundaries, connectivity, mask, limited, limit,
                                     listener, statistics);
  }
  if (isArrayOf(env, samples, "[F")) {
    return segmentGreyNative<jfloat>(env, call, static_cast<jfloatArray>(samples), markers, labels,
                                     meanValues, boundaries, connectivity, mask, limited, limit,
                                     listener, statistics);
  }
  if (!env->ExceptionCheck()) {
    char message[96];
    std::snprintf(message, sizeof message, "%s: samples is not a byte[], short[] or float[]",
                  function.text);
    bridge::throwJava(env, "java/lang/IllegalArgumentException", message);
  }
  return nullptr;
}
