// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The native method behind SrgSegmenter's grey volume entries that take one
// array per slice (byte[][], short[][] or float[][] samples, int[][]
// markers and labels, optional float[][] mean values and byte[][] mask):
// checks every slice (bridge/JavaSlices.h), gathers the slices into native
// buffers of the whole volume, runs the grey volume entry's run on them and
// writes the labels (and means) back slice by slice, only once the run and
// its statistics have succeeded. Returns the region statistics. The Java
// caller names its entry point, which starts the messages raised here.
//
// Memory a call holds beside the engine's own (a label a voxel, 1, 2 or 4
// bytes, and its queue; bridge/SegmentGrey.h): the samples, 1, 2 or 4 bytes a
// voxel; the markers, 1 byte a voxel while every marker is 0 to 253, else 4
// (for a moment 5, while the bytes read so far are widened), which then hold
// the labels; the mask if given, 1 byte a voxel, which the engine shares
// rather than copies; the mean values if asked for, 4 bytes a voxel; and a
// global reference per slice and array. So 8-bit samples with up to 253
// groups and no mask need 2 bytes a voxel here, 16-bit ones 3.

#include <jni.h>

#include <cstddef>
#include <type_traits>

#include "bridge/GreyEntryRun.h"
#include "bridge/GreyStatistics.h"
#include "bridge/ImageSize.h"
#include "bridge/JavaArrays.h"
#include "bridge/JavaGreyElements.h"
#include "bridge/JavaGreyStatistics.h"
#include "bridge/JavaGrowthControls.h"
#include "bridge/JavaSlices.h"
#include "bridge/JniSupport.h"
#include "bridge/RegionStatistics.h"
#include "bridge/SliceMarks.h"
#include "img/Image.h"

namespace {

// The arguments of one call beside the arrays.
struct SliceCall {
  const char* function;
  jint width;
  jint height;
  jboolean boundaries;
  jint connectivity;
  jboolean limited;
  jdouble limit;
  jobject listener;
};

// The outer arrays of one call.
struct SliceArguments {
  jobjectArray samples;
  jobjectArray markers;
  jobjectArray labels;
  jobjectArray meanValues;
  jobjectArray mask;
};

template <typename Element>
jintArray segmentSlices(JNIEnv* env, const SliceCall& call, const SliceArguments& arrays) {
  using Value = bridge::GreyValue<Element>;
  static_assert(sizeof(Value) == sizeof(Element));
  const char* function = call.function;
  jintArray packed = nullptr;
  try {
    bridge::requireArray(env, arrays.samples, function, "samples");
    const bridge::SliceShape shape{call.width, call.height, env->GetArrayLength(arrays.samples)};
    const auto count = static_cast<std::size_t>(
        bridge::checkedElementCount(function, call.width, call.height, shape.depth, true));
    using bridge::SliceArrays;
    const SliceArrays samples(env, arrays.samples, function, "samples", shape, false);
    const SliceArrays markers(env, arrays.markers, function, "markers", shape, false);
    const SliceArrays labels(env, arrays.labels, function, "labels", shape, false);
    const SliceArrays means(env, arrays.meanValues, function, "meanValues", shape, true);
    const SliceArrays mask(env, arrays.mask, function, "mask", shape, true);

    support::BlockVector<Value> values(count);
    samples.gather(env, reinterpret_cast<Element*>(values.data()));
    bridge::SliceMarks marks(env, markers, count);
    img::Image<unsigned char> inside;
    if (mask.present()) {
      inside = img::Image<unsigned char>(call.width, call.height * shape.depth, img::forOverwrite);
      mask.gather(env, reinterpret_cast<jbyte*>(inside.getWritableData()));
    }
    GrowthOptions options;
    bridge::setGrowthControls(options, env, call.boundaries, call.connectivity,
                              mask.present() ? inside.getData() : nullptr, call.limited, call.limit,
                              call.listener);
    const bridge::EntryGrid grid{call.width, call.height, shape.depth, true, false};
    marks.visit([&](auto* seeds) {
      using Mark = std::remove_pointer_t<decltype(seeds)>;
      const bridge::EntryBuffers<Mark> buffers{
          values.data(), seeds, seeds, "markers", "labels", mask.present() ? &inside : nullptr};
      bridge::runGreyEntry(function, values.data(), buffers, grid, options, [&](SRG<float>& srg) {
        // Everything that allocates comes before the first slice is written.
        img::Image<float> meanImage;
        if (means.present()) meanImage = srg.getColorTesselation();
        bridge::GreyStatistics<GreyRegionStatistics> statistics(srg.getRegionCount() - 1);
        marks.writeLabels(env, srg, labels, [&](const auto* regions) {
          // Byte labels 254 and 255 (boundary, unreached) lie above every
          // region of a run whose groups fit in bytes, so the scan passes
          // over them as it does over marker labels 0 and -1.
          const auto found = statistics.scan(
              regions, grid.width, grid.height, grid.depth, [](int, std::size_t) {},
              [&](int region, std::int64_t) { return srg.getRegionMean(region); });
          packed = bridge::newGreyStatisticsArray(env, found);
        });
        if (means.present())
          means.scatter(env, reinterpret_cast<const jfloat*>(meanImage.getData()));
      });
    });
  } catch (...) {
    bridge::translateToJava(env, function);
    return nullptr;
  }
  return packed;
}

}  // namespace

// The samples are a byte[][], short[][] or float[][]; anything else is
// refused.
extern "C" JNIEXPORT jintArray JNICALL
Java_tarnex_segment_algorithm_SrgSegmenter_segmentGreySlicesNative(
    JNIEnv* env, jclass, jstring javaFunction, jobject samples, jobjectArray markers,
    jobjectArray labels, jobjectArray meanValues, jint width, jint height, jboolean boundaries,
    jint connectivity, jobjectArray mask, jboolean limited, jdouble limit, jobject listener) {
  const bridge::FunctionName function(env, javaFunction, "segmentGrey()");
  if (function.missing) return nullptr;
  const SliceCall call{function.text, width,   height, boundaries,
                       connectivity,  limited, limit,  listener};
  const SliceArguments arrays{static_cast<jobjectArray>(samples), markers, labels, meanValues,
                              mask};
  return bridge::visitGreyElement(env, samples, bridge::greySliceArrays, function.text,
                                  [&](auto element) -> jintArray {
                                    return segmentSlices<decltype(element)>(env, call, arrays);
                                  });
}
