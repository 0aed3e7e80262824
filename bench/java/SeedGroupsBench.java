// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.bench;

import java.io.File;
import java.io.IOException;
import tarnex.segment.algorithm.RgbPacking;
import tarnex.segment.algorithm.SegmentOptions;
import tarnex.segment.algorithm.SrgSegmenter;

/**
 * How the number of seed groups weighs on a Java call: SrgSegmenter.segmentMarkers with the
 * default options (L*u*v*, nearest value) on the benchmark photo, with 2, 10,000 and 100,000
 * groups of one seed pixel each, placed on a lattice as srg_bench's seedGroups/N places them. Each
 * round calls every group count once, one after the other, so that a slow spell of the machine
 * weighs on all of them alike; each count's time is then set against the two-group time of the
 * same round. Arguments: the photo folder, and optionally the number of rounds (default 7), which
 * follow one untimed call per count.
 */
public final class SeedGroupsBench {
  private static final int[] GROUP_COUNTS = {2, 10_000, 100_000};

  private SeedGroupsBench() {}

  public static void main(String[] args) throws IOException {
    if (args.length < 1 || args.length > 2) {
      System.err.println("usage: SeedGroupsBench PHOTO_FOLDER [ROUNDS]");
      System.exit(2);
    }
    BenchPhoto photo = BenchPhoto.read(new File(args[0]));
    int rounds = args.length == 2 ? Integer.parseInt(args[1]) : 7;
    int width = photo.width();
    int height = photo.height();
    byte[] rgb = RgbPacking.pack(photo.picture);
    int[] labels = new int[width * height];
    Runnable[] calls = new Runnable[GROUP_COUNTS.length];
    CallTimes[] times = new CallTimes[GROUP_COUNTS.length];
    for (int c = 0; c < GROUP_COUNTS.length; c++) {
      int[] markers = latticeMarkers(GROUP_COUNTS[c], width, height);
      calls[c] = ()
          -> SrgSegmenter.segmentMarkers(
              rgb, markers, labels, width, height, SegmentOptions.defaults());
      calls[c].run();
      times[c] = new CallTimes(rounds);
    }
    for (int round = 0; round < rounds; round++) {
      for (int c = 0; c < GROUP_COUNTS.length; c++) {
        times[c].record(round, calls[c]);
      }
    }
    System.out.printf("Java segmentMarkers, L*u*v*, %dx%d, %d rounds%n", width, height, rounds);
    System.out.printf("%8s %10s %10s %12s%n", "groups", "best ms", "median ms", "x 2 groups");
    for (int c = 0; c < GROUP_COUNTS.length; c++) {
      double[] ratios = new double[rounds];
      for (int round = 0; round < rounds; round++) {
        ratios[round] = times[c].at(round) / times[0].at(round);
      }
      System.out.printf("%8d %10.1f %10.1f %12.2f%n", GROUP_COUNTS[c], times[c].best(),
          times[c].median(), CallTimes.medianOf(ratios));
    }
    System.out.println("x 2 groups: the median over rounds of the call's time over the same"
        + " round's two-group time");
  }

  /**
   * Group i + 1's seed at the centre of cell i of a lattice of ceil(sqrt(groups)) columns and as
   * many rows as needed.
   */
  private static int[] latticeMarkers(int groups, int width, int height) {
    int[] markers = new int[width * height];
    int columns = (int) Math.ceil(Math.sqrt(groups));
    int rows = (groups + columns - 1) / columns;
    for (int i = 0; i < groups; i++) {
      long column = i % columns;
      long row = i / columns;
      int x = (int) ((2 * column + 1) * width / (2 * columns));
      int y = (int) ((2 * row + 1) * height / (2 * rows));
      markers[y * width + x] = i + 1;
    }
    return markers;
  }
}
