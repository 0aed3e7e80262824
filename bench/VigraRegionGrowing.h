// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_VIGRAREGIONGROWING_H
#define BENCH_VIGRAREGIONGROWING_H

#include <vector>

#include "SyntheticVolume.h"

namespace bench {

// VIGRA's seededRegionGrowing3D on the volume with its markers as the seed
// labels, growing by the distance of a voxel's value to its region's running
// mean, to a complete tessellation, with 6-, 18- or 26-connectivity. VIGRA
// offers the 6- and 26-neighbourhoods; the 18-neighbourhood is a direction
// code of the same form, which its algorithm takes as a type parameter.
// `labels` (one int per voxel) receives each voxel's region marker.
// Everything the job needs is made inside the call: the region statistics
// from the seeds (VIGRA's inspectTwoMultiArrays) and the growing.
void vigraRegionGrowing(const SyntheticVolume& volume, int connectivity, std::vector<int>& labels);

}  // namespace bench

#endif
