// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import tarnex.segment.algorithm.GreyRegionStatistics;
import tarnex.segment.algorithm.RegionStatistics;

/**
 * One row of the region table: a region of one run, its pixel count, its mean (grey, or the three
 * channels of RGB) and its bounding box in pixel indices, z from 0.
 */
final class RegionRow {
  final int label;
  final int count;
  final double[] means;
  final int[] box;

  private RegionRow(int label, int count, double[] means, int[] box) {
    this.label = label;
    this.count = count;
    this.means = means;
    this.box = box;
  }

  /** A grey region; z is the slice of a slice-by-slice run, 0 for an image or a volume. */
  static RegionRow of(GreyRegionStatistics region, int z) {
    return new RegionRow(region.label(), region.pixelCount(), new double[] {region.mean()},
        new int[] {region.minX(), region.minY(), region.minZ() + z, region.maxX(), region.maxY(),
            region.maxZ() + z});
  }

  /** An RGB region of slice z. */
  static RegionRow of(RegionStatistics region, int z) {
    return new RegionRow(region.label(), region.pixelCount(),
        new double[] {region.meanRed(), region.meanGreen(), region.meanBlue()},
        new int[] {region.minX(), region.minY(), z, region.maxX(), region.maxY(), z});
  }
}
