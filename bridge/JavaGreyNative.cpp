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

#include <vector>

#include "bridge/ImageSize.h"
#include "bridge/JavaArrays.h"
#include "bridge/JavaGreyElements.h"
#include "bridge/JavaGreyStatistics.h"
#include "bridge/JavaGrowthControls.h"
#include "bridge/JniSupport.h"
#include "bridge/NamedEntries.h"
#include "bridge/SegmentGrey.h"

namespace {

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
        static_assert(sizeof(bridge::GreyValue<Element>) == sizeof(Element));
        const auto* greys = reinterpret_cast<const bridge::GreyValue<Element>*>(values.data());
        const auto* seeds = reinterpret_cast<const int*>(marks.data());
        auto* out = reinterpret_cast<int*>(regions.data());
        bridge::segmentGrey(function, greys, seeds, out, grid.width, grid.height, grid.depth,
                            grid.volume, options);
        // Made before any output array is written, so that a failure here
        // leaves them untouched too.
        if (statistics == JNI_TRUE) packed = bridge::newGreyStatisticsArray(env, found);
      },
      values, marks, inside, regions, means);
  return packed;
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
  return bridge::visitGreyElement(
      env, samples, bridge::greySampleArrays, function.text, [&](auto element) {
        using Element = decltype(element);
        return segmentGreyNative<Element>(
            env, call, static_cast<typename bridge::ArrayCalls<Element>::JavaArray>(samples),
            markers, labels, meanValues, boundaries, connectivity, mask, limited, limit, listener,
            statistics);
      });
}
