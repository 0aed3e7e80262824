// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_JAVAGREYSTATISTICS_H
#define BRIDGE_JAVAGREYSTATISTICS_H

#include <jni.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/JavaArrays.h"
#include "bridge/RegionStatistics.h"

namespace bridge {

// The grey entries' region statistics as a new int[] of the fields that
// Java's GreyRegionStatistics reads, 9 a region: label, pixel count, the
// bits of the mean, then minX, minY, minZ, maxX, maxY, maxZ. Throws as
// newRecordArray() does, and std::overflow_error for a region of more
// pixels than a Java int holds, which a volume passed slice by slice may
// have.
inline jintArray newGreyStatisticsArray(JNIEnv* env,
                                        const std::vector<GreyRegionStatistics>& regions) {
  constexpr int fields = 9;
  return newRecordArray<jint>(env, regions, fields, [](const GreyRegionStatistics& s, jint* out) {
    static_assert(sizeof(jint) == sizeof(float));
    if (s.pixelCount > INT32_MAX) {
      throw std::overflow_error("region " + std::to_string(s.label) + " has " +
                                std::to_string(s.pixelCount) +
                                " voxels, more than the statistics' int holds");
    }
    jint meanBits;
    std::memcpy(&meanBits, &s.mean, sizeof meanBits);
    const jint values[fields] = {
        s.label, static_cast<jint>(s.pixelCount), meanBits, s.minX, s.minY, s.minZ, s.maxX, s.maxY,
        s.maxZ};
    std::memcpy(out, values, sizeof values);
  });
}

}  // namespace bridge

#endif
