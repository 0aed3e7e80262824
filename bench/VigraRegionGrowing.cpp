// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "VigraRegionGrowing.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <vigra/inspectimage.hxx>
#include <vigra/multi_array.hxx>
#include <vigra/multi_pointoperators.hxx>
#include <vigra/seededregiongrowing3d.hxx>
#include <vigra/voxelneighborhood.hxx>

namespace bench {

namespace {

// A region's running mean, updated per joining voxel as the engine updates
// its own; the cost of a candidate is its value's distance to that mean.
class RunningMean {
 public:
  using argument_type = double;
  using result_type = double;
  using value_type = double;
  using cost_type = double;

  void operator()(argument_type value) {
    ++count;
    mean += (value - mean) / count;
  }
  result_type operator()() const { return mean; }
  cost_type cost(argument_type value) const { return std::abs(value - mean); }

 private:
  double mean = 0;
  double count = 0;
};

// The 18 offsets with at most two non-zero components, in the form of
// VIGRA's own direction codes: what seededRegionGrowing3D reads of one.
struct NeighborCode3DEighteen {
  enum Direction { DirectionCount = 18 };

  static const vigra::Diff3D& diff(Direction code) { return offsets()[code]; }

 private:
  struct Table {
    vigra::Diff3D at[DirectionCount];
    Table() {
      int next = 0;
      for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int spread = std::abs(dx) + std::abs(dy) + std::abs(dz);
            if (spread == 1 || spread == 2) at[next++] = vigra::Diff3D(dx, dy, dz);
          }
    }
  };
  static const vigra::Diff3D* offsets() {
    static const Table table;
    return table.at;
  }
};

template <typename Neighborhood>
void grow(const SyntheticVolume& volume, std::vector<int>& labels, Neighborhood neighborhood) {
  const vigra::Shape3 shape(volume.side, volume.side, volume.side);
  const vigra::MultiArrayView<3, const std::uint16_t> values(shape, volume.values.data());
  const vigra::MultiArrayView<3, const int> seeds(shape, volume.markers.data());
  vigra::MultiArrayView<3, int> out(shape, labels.data());
  vigra::ArrayOfRegionStatistics<RunningMean> statistics(static_cast<unsigned>(volume.groups));
  vigra::inspectTwoMultiArrays(vigra::srcMultiArrayRange(values), vigra::srcMultiArray(seeds),
                               statistics);
  vigra::seededRegionGrowing3D(values, seeds, out, statistics, vigra::CompleteGrow, neighborhood);
}

}  // namespace

void vigraRegionGrowing(const SyntheticVolume& volume, int connectivity, std::vector<int>& labels) {
  labels.resize(volume.voxels());
  switch (connectivity) {
    case 6:
      grow(volume, labels, vigra::NeighborCode3DSix());
      return;
    case 18:
      grow(volume, labels, NeighborCode3DEighteen());
      return;
    case 26:
      grow(volume, labels, vigra::NeighborCode3DTwentySix());
      return;
    default:
      throw std::invalid_argument("vigraRegionGrowing: connectivity " +
                                  std::to_string(connectivity) + "; 6, 18 or 26");
  }
}

}  // namespace bench
