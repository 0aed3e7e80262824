// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_MARKERLABELS_H
#define BRIDGE_MARKERLABELS_H

#include "engine/Labels.h"

namespace srg {

// The labels of the markers entries (segmentMarkers(), segmentGrey(),
// segmentGreyVolume() and the Java markers entries), one int a pixel: group
// k >= 1 is region k, and group 0 has no seeds, so its 0 is free to mean
// that no region reached the pixel.
namespace markerLabels {
inline constexpr int unreached = 0;
inline constexpr int boundary = -1;

// The marker label of an engine label as the results show it.
constexpr int of(int label) {
  return label == srg::unassigned ? unreached : label == srg::boundary ? boundary : label;
}

// The same of an engine byte label (srg::byteLabels, SRG::writeLabelBytes()).
constexpr int ofByte(unsigned char label) {
  return label == srg::byteLabels::unassigned ? unreached
         : label == srg::byteLabels::boundary ? boundary
                                              : label;
}
}  // namespace markerLabels

}  // namespace srg

#endif
