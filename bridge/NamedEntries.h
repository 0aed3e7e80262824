// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_NAMEDENTRIES_H
#define BRIDGE_NAMEDENTRIES_H

#include <cstdint>

#include "bridge/SegmentGrey.h"
#include "bridge/SegmentMarkers.h"

// The markers entries with messages that start with `function` instead of
// their own names, for callers that name themselves: the JNI methods, whose
// messages name the Java method called. Everything else is the entry's
// (bridge/SegmentMarkers.h, bridge/SegmentGrey.h); the grey form takes an
// image (volume false, depth 1) or a volume.
namespace bridge {

void segmentMarkers(const char* function, const unsigned char* image, const int* markers,
                    int* labels, int width, int height, const MarkerOptions& options);

void segmentGrey(const char* function, const unsigned char* samples, const int* markers,
                 int* labels, int width, int height, int depth, bool volume,
                 const GreyOptions& options);
void segmentGrey(const char* function, const std::uint16_t* samples, const int* markers,
                 int* labels, int width, int height, int depth, bool volume,
                 const GreyOptions& options);
void segmentGrey(const char* function, const float* samples, const int* markers, int* labels,
                 int width, int height, int depth, bool volume, const GreyOptions& options);

}  // namespace bridge

#endif
