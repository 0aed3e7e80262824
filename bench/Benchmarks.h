// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_BENCHMARKS_H
#define BENCH_BENCHMARKS_H

#include "DenseVolumeSet.h"
#include "PhotoSet.h"
#include "VolumeSet.h"

// Registration of each family of benchmarks with Google Benchmark. Names are
// "family/..." so that the summary can group them.
namespace bench {

// processImage/TYPE/TEXTURE/SIZE: the engine on synthetic pictures.
void registerProcessImageBenchmarks();

// photo/SIZE/MODE and photo/SIZE/watershed: segment() in each colour mode
// and cv::watershed on the photo at its own size, 1024 x 1024 and 4096 x 4096.
void registerPhotoBenchmarks(PhotoSet& photos);

// throughput/threads:N: N threads calling segment() at once on the photo at
// 1024 x 1024, for 1, 2, 4, 8 and as many threads as the machine has cores;
// resident/threads:6/calls:60: the memory resident after 60 such calls at
// 1000 x 1000 on 6 threads.
void registerThroughputBenchmarks(PhotoSet& photos);

// seedGroups/N: the L*u*v* engine on the photo with N one-pixel seed groups.
void registerSeedGroupBenchmarks(PhotoSet& photos);

// colour/every-colour/to_luv, colour/every-colour/to_rgb: the conversions of
// all 16,777,216 colours; with the photo, colour/photo/SIZE/to_luv at its own
// size and at 4096 x 4096.
void registerColourBenchmarks(PhotoSet* photos);

// grey/SIZE/DEPTH/CONNECTIVITY[/mask|/limit]: segmentGrey() on the photo's
// grey channel at 8 and 16 bits and as floats, with 8 or 4 neighbours, a
// mask of half the photo and a growth limit that leaves a third unreached;
// grey/SIZE/16bit/CONNECTIVITY/itk: ITK's watershed from the same markers,
// where built with ITK.
void registerGreyPhotoBenchmarks(PhotoSet& photos);

// volume/SIDE/CONNECTIVITY/{srg,vigra,skimage,itk}: the synthetic 16-bit
// volumes through segmentGreyVolume(), VIGRA's seededRegionGrowing3D,
// scikit-image's watershed and (with 6 and 26 neighbours, where built with
// ITK) ITK's morphological watershed from markers.
void registerVolumeBenchmarks(VolumeSet& volumes);

// volume/cells/SIDE/CONNECTIVITY/{srg,itk} and volume/t1/CONNECTIVITY/
// {srg,itk}: densely seeded cell stacks and a T1 MRI through
// segmentGreyVolume() and ITK's watershed (bench/DenseVolumeBench.cpp).
void registerDenseVolumeBenchmarks(DenseVolumeSet& volumes);

}  // namespace bench

#endif
