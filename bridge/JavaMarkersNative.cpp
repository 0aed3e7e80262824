// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The native method behind SrgSegmenter.segmentMarkers and the segment forms
// with markers: runs segmentMarkers() on copies of the arrays (see
// bridge/JavaArrays.h), with the listener as its progress callback and the
// labels in the copy of the markers. The Java caller names its entry point,
// which starts the messages of the exceptions raised here.

#include <jni.h>

#include "bridge/JavaArrays.h"
#include "bridge/JavaGrowthControls.h"
#include "bridge/NamedEntries.h"

extern "C" JNIEXPORT void JNICALL Java_tarnex_segment_algorithm_SrgSegmenter_segmentMarkersNative(
    JNIEnv* env, jclass, jstring javaFunction, jbyteArray image, jintArray markers,
    jintArray labels, jbyteArray meanColours, jint width, jint height, jint mode,
    jboolean boundaries, jint connectivity, jbyteArray mask, jboolean limited, jdouble limit,
    jobject listener) {
  const bridge::FunctionName function(env, javaFunction, "segmentMarkers()");
  using bridge::ArrayUse;
  bridge::CopiedArray<jbyte> rgb(image, "image", 3, ArrayUse::input);
  bridge::CopiedArray<jint> marks(markers, "markers", 1, ArrayUse::input);
  bridge::CopiedArray<jbyte> inside(mask, "mask", 1, ArrayUse::optionalInput);
  // The labels are written over the copy of the markers, which the entry
  // reads whole before it writes any label: 4 bytes a pixel less.
  bridge::CopiedArray<jint> regions(labels, "labels", 1, marks);
  bridge::CopiedArray<jbyte> colours(meanColours, "meanColours", 3, ArrayUse::optionalOutput);
  bridge::callWithCopies(
      env, function.text, width, height,
      [&] {
        MarkerOptions options;
        options.mode = mode;
        bridge::setGrowthControls(options, env, boundaries, connectivity, inside.bytes(), limited,
                                  limit, listener);
        options.meanColours = colours.bytes();
        // jint has int's size everywhere but is long on Windows.
        static_assert(sizeof(jint) == sizeof(int), "jint is a 32-bit int");
        bridge::segmentMarkers(function.text, rgb.bytes(),
                               reinterpret_cast<const int*>(marks.data()),
                               reinterpret_cast<int*>(regions.data()), width, height, options);
      },
      rgb, marks, inside, regions, colours);
}
