// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_SLICEMARKS_H
#define BRIDGE_SLICEMARKS_H

#include <jni.h>

#include <cstddef>

#include "bridge/JavaSlices.h"
#include "engine/SRG.h"
#include "support/BlockMemory.h"

// The markers of a volume passed slice by slice, gathered into one native
// buffer that later holds the labels: a byte a voxel while every marker is
// 0 to maxByteMarker, so that the run's regions fit in byte labels too
// (SRG::writeLabelBytes()), else an int a voxel. Each Java marker is read
// once, so markers changed by another thread meanwhile cannot make the
// bytes disagree with what was read.
namespace bridge {

class SliceMarks {
 public:
  // Group maxByteMarker + 1 is the last that byte labels hold.
  static constexpr int maxByteMarker = SRG<float>::maxByteRegions - 1;

  // Reads the markers of `slices` (int[] slices of `count` voxels in all):
  // into bytes first, widened to ints, once for all, at the first marker
  // that bytes do not hold (the bytes and ints are held together then).
  SliceMarks(JNIEnv* env, const SliceArrays& slices, std::size_t count);

  // Calls visit(marks), marks the unsigned char* or the int* of the buffer.
  template <typename Visit>
  void visit(Visit&& visit) {
    if (ints.empty())
      visit(bytes.data());
    else
      visit(ints.data());
  }

  // Turns the buffer into the labels of the finished run `srg` (byte or
  // marker labels, bridge/MarkerLabels.h) and writes them to `slices`,
  // int[] slices of the volume, after `beforeWriting(labels)` has seen them
  // (the labels as unsigned char* engine byte labels or int* marker labels)
  // and done what may fail. Nothing is written if it throws.
  template <typename BeforeWriting>
  void writeLabels(JNIEnv* env, const SRG<float>& srg, const SliceArrays& slices,
                   BeforeWriting&& beforeWriting) {
    if (ints.empty()) {
      srg.writeLabelBytes(bytes.data());
      beforeWriting(static_cast<const unsigned char*>(bytes.data()));
      scatterByteLabels(env, slices);
    } else {
      writeIntLabels(srg);
      beforeWriting(static_cast<const int*>(ints.data()));
      slices.scatter(env, reinterpret_cast<const jint*>(ints.data()));
    }
  }

 private:
  void widen(std::size_t filled);
  void writeIntLabels(const SRG<float>& srg);
  void scatterByteLabels(JNIEnv* env, const SliceArrays& slices) const;

  support::BlockVector<unsigned char> bytes;
  support::BlockVector<int> ints;
};

}  // namespace bridge

#endif
