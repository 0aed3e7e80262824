// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_LABELS_H
#define ENGINE_LABELS_H

namespace srg {

// The states of a pixel's label besides a region index (0 or more). Results
// show `unassigned` for `queued` too: a queued pixel that no region took is
// just as unassigned, only it can never be queued again.
enum Label : int {
  unassigned = -1,  // no region, never queued
  boundary = -2,    // touched two regions when taken (boundary mode only)
  queued = -3,      // in the queue, or taken without a region to join
};

}  // namespace srg

#endif
