// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_ITKWATERSHED_H
#define BENCH_ITKWATERSHED_H

#include <cstdint>
#include <memory>

namespace bench {

// The labels one call of ITK's watershed made, held until destroyed.
class ItkLabels {
 public:
  virtual ~ItkLabels() = default;
  virtual const int* data() const = 0;
};

// ITK's MorphologicalWatershedFromMarkersImageFilter on 16-bit values and int
// markers of width x height pixels (depth 0) or width x height x depth
// voxels, index order as the engine's, without watershed lines, so that every
// pixel gets a label as in a complete tessellation. `fullyConnected` chooses 8
// (2D) or 26 (3D) neighbours over 4 or 6. The caller's buffers are read in
// place; the labels are ITK's own output image, returned. One thread, as one
// call of the engine has.
std::unique_ptr<ItkLabels> itkWatershed(const std::uint16_t* values, const int* markers, int width,
                                        int height, int depth, bool fullyConnected);

}  // namespace bench

#endif
