// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardOpenOption;
import java.util.Arrays;
import java.util.List;

/**
 * A volume of more than 2^31 voxels, 2000 x 2000 x 540, passed slice by slice: more than one Java
 * array holds. Only its first and last slices and an island in the middle lie inside the mask, and
 * the slices outside share one array each, so that the Java heap stays small; the native side
 * holds about 9 GB. It waits for the other tests of its kind on this machine (the C++ huge tests
 * take the same lock file) and exits with 77, saying why, where memory is short.
 */
final class HugeVolumeTest {
  private static final int WIDTH = 2000;
  private static final int HEIGHT = 2000;
  private static final int DEPTH = 540;
  private static final int AREA = WIDTH * HEIGHT;
  private static final long NEEDED = 10L << 30;
  private static final int SKIPPED = 77;

  private HugeVolumeTest() {}

  public static void main(String[] args) throws IOException {
    Path lock = Paths.get("/tmp/tarnex-srg-huge-tests-" + ProcessUser.uid().orElse(-1) + ".lock");
    try (FileChannel channel = FileChannel.open(lock, StandardOpenOption.CREATE,
             StandardOpenOption.WRITE, LinkOption.NOFOLLOW_LINKS)) {
      // Held until the process ends, which releases it.
      FileLock held = channel.lock();
      long available = availableBytes();
      if (available < NEEDED) {
        System.out.println("SKIPPED: needs " + (NEEDED >> 30)
            + " GiB of memory, the kernel reports " + (available >> 20) + " MiB available");
        held.release();
        System.exit(SKIPPED);
      }
      TestRunner tests = new TestRunner();
      tests.run("the far corners of a volume past 2^31 voxels", HugeVolumeTest::farCorners);
      tests.finish();
    }
  }

  /** MemAvailable from /proc/meminfo in bytes, 0 where the kernel does not say. */
  private static long availableBytes() throws IOException {
    for (String line : Files.readAllLines(Paths.get("/proc/meminfo"))) {
      String[] fields = line.trim().split("\\s+");
      if (fields[0].equals("MemAvailable:")) {
        return Long.parseLong(fields[1]) * 1024;
      }
    }
    return 0;
  }

  private static int at(int x, int y) {
    return y * WIDTH + x;
  }

  /**
   * Slice 0 holds 50 everywhere and a seed of group 1 at (0, 0); the last slice 10 on its left
   * half, 200 on its right, with seeds of group 2 at its first voxel and group 3 at its last; the
   * island at (1000, 1000) of the middle slice has no seed.
   */
  private static void farCorners() {
    byte[] outside = new byte[AREA];
    byte[] first = new byte[AREA];
    Arrays.fill(first, (byte) 50);
    byte[] last = new byte[AREA];
    for (int y = 0; y < HEIGHT; y++) {
      Arrays.fill(last, at(0, y), at(WIDTH / 2, y), (byte) 10);
      Arrays.fill(last, at(WIDTH / 2, y), at(WIDTH, y), (byte) 200);
    }
    byte[] island = new byte[AREA];
    island[at(1000, 1000)] = 7;
    byte[][] samples = new byte[DEPTH][];
    Arrays.fill(samples, outside);
    samples[0] = first;
    samples[DEPTH - 1] = last;
    samples[DEPTH / 2] = island;
    // The samples are 0 exactly outside, so they serve as the mask too.
    byte[][] mask = samples.clone();

    int[] none = new int[AREA];
    int[][] markers = new int[DEPTH][];
    Arrays.fill(markers, none);
    markers[0] = new int[AREA];
    markers[0][at(0, 0)] = 1;
    markers[DEPTH - 1] = new int[AREA];
    markers[DEPTH - 1][at(0, 0)] = 2;
    markers[DEPTH - 1][at(WIDTH - 1, HEIGHT - 1)] = 3;

    int[] shared = new int[AREA];
    int[][] labels = new int[DEPTH][];
    Arrays.fill(labels, shared);
    labels[0] = new int[AREA];
    labels[DEPTH - 1] = new int[AREA];
    labels[DEPTH / 2] = new int[AREA];

    List<GreyRegionStatistics> regions =
        SrgSegmenter.segmentGrey(GreySlices.volume(samples, WIDTH, HEIGHT), markers, labels,
            SegmentOptions.defaults().withConnectivity(26).withSliceMask(mask));

    Expect.equal("regions", 3, regions.size());
    int[][] expected = {{1, AREA, 50}, {2, AREA / 2, 10}, {3, AREA / 2, 200}};
    for (int r = 0; r < 3; r++) {
      GreyRegionStatistics s = regions.get(r);
      Expect.equal("label", expected[r][0], s.label());
      Expect.equal("pixel count of " + s.label(), expected[r][1], s.pixelCount());
      Expect.equal("mean of " + s.label(), (float) expected[r][2], s.mean());
    }
    Expect.equal("(1999, 1999, 0)", 1, labels[0][at(WIDTH - 1, HEIGHT - 1)]);
    Expect.equal("(0, 1999, 539)", 2, labels[DEPTH - 1][at(0, HEIGHT - 1)]);
    Expect.equal("(999, 0, 539)", 2, labels[DEPTH - 1][at(WIDTH / 2 - 1, 0)]);
    Expect.equal("(1000, 1999, 539)", 3, labels[DEPTH - 1][at(WIDTH / 2, HEIGHT - 1)]);
    Expect.equal("(1999, 1999, 539)", 3, labels[DEPTH - 1][at(WIDTH - 1, HEIGHT - 1)]);
    Expect.equal("the island", 0, labels[DEPTH / 2][at(1000, 1000)]);
    Expect.equal("a slice outside", 0, shared[at(WIDTH - 1, HEIGHT - 1)]);
  }
}
