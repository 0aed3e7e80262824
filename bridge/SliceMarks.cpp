// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/SliceMarks.h"

#include <algorithm>

#include "bridge/MarkerLabels.h"

namespace bridge {

namespace {

// Markers are read, and byte labels written, through a buffer of this many
// ints, so that no int-per-voxel buffer is needed for them.
constexpr jsize chunkLength = 4096;

}  // namespace

SliceMarks::SliceMarks(JNIEnv* env, const SliceArrays& slices, std::size_t count) : bytes(count) {
  static_assert(sizeof(jint) == sizeof(int), "jint is a 32-bit int");
  jint chunk[chunkLength];
  const jsize length = slices.length();
  slices.forEachSlice([&](jarray slice, std::size_t at) {
    // Steps of the chunk just read, which never pass the slice's length.
    for (jsize start = 0, n = 0; start < length; start += n) {
      n = std::min(chunkLength, length - start);
      env->GetIntArrayRegion(static_cast<jintArray>(slice), start, n, chunk);
      throwIfPending(env);
      const std::size_t first = at + static_cast<std::size_t>(start);
      for (jsize i = 0; i < n; ++i) {
        const int m = chunk[i];
        if (ints.empty() && (m < 0 || m > maxByteMarker))
          widen(first + static_cast<std::size_t>(i));
        if (ints.empty())
          bytes[first + static_cast<std::size_t>(i)] = static_cast<unsigned char>(m);
        else
          ints[first + static_cast<std::size_t>(i)] = m;
      }
    }
  });
}

void SliceMarks::widen(std::size_t filled) {
  ints.resize(bytes.size());
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(filled), ints.begin());
  support::BlockVector<unsigned char>().swap(bytes);
}

void SliceMarks::writeIntLabels(const SRG<float>& srg) {
  srg.writeLabels(ints.data());
  for (int& label : ints)
    label = srg::markerLabels::of(label);
}

void SliceMarks::scatterByteLabels(JNIEnv* env, const SliceArrays& slices) const {
  jint chunk[chunkLength];
  const jsize length = slices.length();
  slices.forEachSlice([&](jarray slice, std::size_t at) {
    for (jsize start = 0, n = 0; start < length; start += n) {
      n = std::min(chunkLength, length - start);
      const unsigned char* labels = bytes.data() + at + static_cast<std::size_t>(start);
      for (jsize i = 0; i < n; ++i)
        chunk[i] = srg::markerLabels::ofByte(labels[i]);
      env->SetIntArrayRegion(static_cast<jintArray>(slice), start, n, chunk);
    }
  });
}

}  // namespace bridge
