// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import static tarnex.segment.algorithm.GreyFixtures.Depth;
import static tarnex.segment.algorithm.GreyFixtures.Shape;

import java.util.List;

/**
 * The z extent of a region's bounding box in the grey statistics, on a column of four voxels
 * where one region lies in slice 0 only and the other starts at slice 1: its box must not reach
 * down to slice 0, nor stop before slice 3.
 */
public final class GreyStatisticsBoxTest {
  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    for (Depth depth : Depth.values()) {
      tests.run(depth + ": z extent of the boxes", () -> zExtent(depth));
    }
    tests.finish();
  }

  /** 1 x 1 x 4 voxels 1 9 9 9, group 1 at z 0, group 2 at z 2, 6 neighbours. */
  private static void zExtent(Depth depth) {
    Segmentation result = GreyFixtures.run(depth, new double[] {1, 9, 9, 9}, new int[] {1, 0, 2, 0},
        new Shape(1, 1, 4), SegmentOptions.defaults().withConnectivity(6).withMeanColours(true));
    MarkerFixtures.ints("labels", new int[] {1, 2, 2, 2}, result.labels());
    List<GreyRegionStatistics> regions = GreyRegionStatistics.of(result);
    Expect.equal("regions", 2, regions.size());
    GreyRegionStatistics first = regions.get(0);
    GreyRegionStatistics second = regions.get(1);
    Expect.equal("region 1 z", "0..0", first.minZ() + ".." + first.maxZ());
    Expect.equal("region 2 z", "1..3", second.minZ() + ".." + second.maxZ());
    Expect.equal("region 2 pixels and mean", "3 9.0", second.pixelCount() + " " + second.mean());
  }
}
