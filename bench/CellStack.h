// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_CELLSTACK_H
#define BENCH_CELLSTACK_H

#include "DenseVolume.h"

namespace bench {

// A synthetic fluorescence stack of side^3 voxels: cells as bright
// axis-aligned ellipsoids of their own radii and brightness on a dim
// background, placed where a fixed-seed generator puts them (some
// touching, some overlapping), each voxel a photon count drawn from the
// Poisson distribution of its brightness and scaled to 16 bits; seeded by
// seedDensely() with the background below a third of the dimmest cell.
// The same side gives the same volume with the same standard library.
DenseVolume makeCellStack(int side);

}  // namespace bench

#endif
