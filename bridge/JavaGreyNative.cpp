// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The native methods behind SrgSegmenter's grey entries, one per Java
// element type (byte[], short[], float[]), each for images and volumes: run
// segmentGrey() or segmentGreyVolume() on copies of the arrays (see
// bridge/JavaArrays.h), the labels in the copy of the markers. Beside the
// entry's own memory a call holds one copy of the image (1, 2 or 4 bytes an
// element), one of the markers (4) and those of the mask and mean values if
// given. The Java caller names its entry point, which starts the messages
// of the exceptions raised here.

#include <jni.h>

#include <cstdint>
#include <type_traits>

#include "bridge/ImageSize.h"
#include "bridge/JavaArrays.h"
#include "bridge/JavaGrowthControls.h"
#include "bridge/SegmentGrey.h"

namespace {

// The C++ element of each Java one: a Java byte or short is read as
// unsigned, 0 to 255 or 0 to 65535.
template <typename Element>
using GreyValue =
    std::conditional_t<std::is_same_v<Element, jbyte>, unsigned char,
                       std::conditional_t<std::is_same_v<Element, jshort>, std::uint16_t, float>>;

template <typename Element, typename JavaArray>
void segmentGreyNative(JNIEnv* env, jstring javaFunction, JavaArray image, jintArray markers,
                       jintArray labels, jfloatArray meanValues, jint width, jint height,
                       jint depth, jboolean volume, jboolean boundaries, jint connectivity,
                       jbyteArray mask, jboolean limited, jdouble limit, jobject listener) {
  const bool isVolume = volume == JNI_TRUE;
  const bridge::FunctionName function(env, javaFunction,
                                      isVolume ? "segmentGreyVolume()" : "segmentGrey()");
  if (function.missing) return;
  const bridge::GridSize grid{width, height, isVolume ? depth : 1, isVolume};
  using bridge::ArrayUse;
  bridge::CopiedArray<Element> values(image, "image", 1, ArrayUse::input);
  bridge::CopiedArray<jint> marks(markers, "markers", 1, ArrayUse::input);
  bridge::CopiedArray<jbyte> inside(mask, "mask", 1, ArrayUse::optionalInput);
  // The labels are written over the copy of the markers, which the entry
  // reads whole before it writes any label: 4 bytes an element less.
  bridge::CopiedArray<jint> regions(labels, "labels", 1, marks);
  bridge::CopiedArray<jfloat> means(meanValues, "meanValues", 1, ArrayUse::optionalOutput);
  bridge::callWithCopies(
      env, function.text, grid,
      [&] {
        return bridge::checkedElementCount(function.text, grid.width, grid.height, grid.depth,
                                           grid.volume);
      },
      [&] {
        GreyOptions options;
        bridge::setGrowthControls(options, env, boundaries, connectivity, inside.bytes(), limited,
                                  limit, listener);
        options.meanValues = means.data();
        // jint has int's size everywhere but is long on Windows; a Java short
        // and a uint16_t share their size, as do jfloat and float.
        static_assert(sizeof(jint) == sizeof(int), "jint is a 32-bit int");
        static_assert(sizeof(GreyValue<Element>) == sizeof(Element));
        const auto* greys = reinterpret_cast<const GreyValue<Element>*>(values.data());
        const auto* seeds = reinterpret_cast<const int*>(marks.data());
        auto* out = reinterpret_cast<int*>(regions.data());
        if (isVolume) {
          segmentGreyVolume(greys, seeds, out, width, height, depth, options);
        } else {
          segmentGrey(greys, seeds, out, width, height, options);
        }
      },
      values, marks, inside, regions, means);
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_tarnex_segment_algorithm_SrgSegmenter_segmentBytesNative(
    JNIEnv* env, jclass, jstring function, jbyteArray image, jintArray markers, jintArray labels,
    jfloatArray meanValues, jint width, jint height, jint depth, jboolean volume,
    jboolean boundaries, jint connectivity, jbyteArray mask, jboolean limited, jdouble limit,
    jobject listener) {
  segmentGreyNative<jbyte>(env, function, image, markers, labels, meanValues, width, height, depth,
                           volume, boundaries, connectivity, mask, limited, limit, listener);
}

extern "C" JNIEXPORT void JNICALL Java_tarnex_segment_algorithm_SrgSegmenter_segmentShortsNative(
    JNIEnv* env, jclass, jstring function, jshortArray image, jintArray markers, jintArray labels,
    jfloatArray meanValues, jint width, jint height, jint depth, jboolean volume,
    jboolean boundaries, jint connectivity, jbyteArray mask, jboolean limited, jdouble limit,
    jobject listener) {
  segmentGreyNative<jshort>(env, function, image, markers, labels, meanValues, width, height, depth,
                            volume, boundaries, connectivity, mask, limited, limit, listener);
}

extern "C" JNIEXPORT void JNICALL Java_tarnex_segment_algorithm_SrgSegmenter_segmentFloatsNative(
    JNIEnv* env, jclass, jstring function, jfloatArray image, jintArray markers, jintArray labels,
    jfloatArray meanValues, jint width, jint height, jint depth, jboolean volume,
    jboolean boundaries, jint connectivity, jbyteArray mask, jboolean limited, jdouble limit,
    jobject listener) {
  segmentGreyNative<jfloat>(env, function, image, markers, labels, meanValues, width, height, depth,
                            volume, boundaries, connectivity, mask, limited, limit, listener);
}
