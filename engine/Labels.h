// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_LABELS_H
#define ENGINE_LABELS_H

namespace srg {

// The states of a pixel's label besides a region index (0 or more). Results
// show `unassigned` for `queued` and `outside` too: a queued pixel that no
// region took is just as unassigned, only it can never be queued again, and
// a pixel outside the mask is never queued at all.
enum Label : int {
  unassigned = -1,  // no region, never queued
  boundary = -2,    // touched two regions when taken (boundary mode only)
  queued = -3,      // in the queue, or taken without a region to join
  outside = -4,     // outside the run's mask (SRG::setMask)
};

// The same states as the label outputs outside the engine spell them.
//
// One byte a pixel, SRG::writeLabelBytes() and segment(): the label's low
// byte, so region r reads r for the regions below the first state byte (254,
// SRG::maxByteRegions), and a Java byte reads the two states as -1 and -2.
namespace byteLabels {
inline constexpr unsigned char unassigned = 255;
inline constexpr unsigned char boundary = 254;
static_assert(static_cast<unsigned char>(srg::unassigned) == unassigned &&
                  static_cast<unsigned char>(srg::boundary) == boundary,
              "a byte label is the label's low byte");
}  // namespace byteLabels

// The markers entries' int labels are theirs: bridge/MarkerLabels.h.

}  // namespace srg

#endif
