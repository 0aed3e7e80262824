// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.List;
import java.util.Random;

/**
 * Region statistics: the hand example the C++ test checks too (same values, to the bit), a real
 * run against a scan per region, and the calls refused.
 */
public final class RegionStatisticsTest {
  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    tests.run("hand example", RegionStatisticsTest::handExample);
    tests.run("no region gives nothing", RegionStatisticsTest::noRegion);
    tests.run("a run against a scan per region", RegionStatisticsTest::scanPerRegion);
    tests.run("refused calls", RegionStatisticsTest::refused);
    tests.finish();
  }

  // 4 x 3: region 1 on the left, region 3 an L on the right, a boundary pixel and an unreached
  // one, no pixel of label 2 (so it is left out). Pixel i has the colour (10 i, 255 - 10 i, 7).
  private static void handExample() {
    int[] labels = {1, 1, -1, 3, 1, 0, 3, 3, 1, 1, 1, 3};
    byte[] image = new byte[36];
    for (int i = 0; i < 12; i++) {
      image[3 * i] = (byte) (10 * i);
      image[3 * i + 1] = (byte) (255 - 10 * i);
      image[3 * i + 2] = 7;
    }
    List<RegionStatistics> regions =
        RegionStatistics.of(new Segmentation(4, 3, labels, null), image);
    Expect.equal("regions", 2, regions.size());
    expect(regions.get(0), 1, 6, 320.0 / 6, 1210.0 / 6, 7, 0, 0, 2, 2);
    expect(regions.get(1), 3, 4, 270.0 / 4, 750.0 / 4, 7, 2, 0, 3, 2);
  }

  private static void noRegion() {
    Segmentation none = new Segmentation(2, 2, new int[] {0, 0, -1, 0}, null);
    Expect.equal("regions", 0, RegionStatistics.of(none, new byte[12]).size());
  }

  private static void scanPerRegion() {
    int width = 53;
    int height = 37;
    int n = width * height;
    Random random = new Random(7);
    byte[] image = Fixtures.randomImage(random, n);
    int[] markers = MarkerFixtures.randomMarkers(random, n, 9, 60);
    Segmentation result = SrgSegmenter.segment(
        image, markers, width, height, SegmentOptions.defaults().withBoundaries(true));
    int[] labels = result.labels();
    List<RegionStatistics> regions = RegionStatistics.of(result, image);
    int next = 0;
    for (int k = 1; k <= 9; k++) {
      int count = 0;
      long[] sum = new long[3];
      int minX = width;
      int minY = height;
      int maxX = -1;
      int maxY = -1;
      for (int i = 0; i < n; i++) {
        if (labels[i] == k) {
          count++;
          for (int c = 0; c < 3; c++) {
            sum[c] += image[3 * i + c] & 0xff;
          }
          minX = Math.min(minX, i % width);
          maxX = Math.max(maxX, i % width);
          minY = Math.min(minY, i / width);
          maxY = Math.max(maxY, i / width);
        }
      }
      if (count > 0) {
        expect(regions.get(next++), k, count, (double) sum[0] / count, (double) sum[1] / count,
            (double) sum[2] / count, minX, minY, maxX, maxY);
      }
    }
    Expect.equal("regions", next, regions.size());
  }

  private static void refused() {
    Segmentation valid = new Segmentation(3, 2, new int[] {1, 0, 2, -1, 1, 2}, null);
    Object[][] cases = {
        {valid, new byte[17], "RegionStatistics.of(): image has length 17, a 3 x 2 image needs 18"},
        {new Segmentation(3, 2, new int[] {1, 0, -2, 0, 0, 0}, null), new byte[18],
            "RegionStatistics.of(): label -2 at index 2 is neither a region (1 to 6) nor 0 or -1"},
        {new Segmentation(3, 2, new int[] {0, 0, 0, 0, 0, 7}, null), new byte[18],
            "RegionStatistics.of(): label 7 at index 5 is neither a region (1 to 6) nor 0 or -1"},
        // A grey volume's labels: the RGB statistics would read slice 0 alone.
        {new Segmentation(3, 2, 2, new int[12], null, new float[12], null), new byte[36],
            "RegionStatistics.of(): segmentation is a volume of depth 2, but an RGB image has"
                + " depth 1"},
    };
    for (Object[] c : cases) {
      try {
        RegionStatistics.of((Segmentation) c[0], (byte[]) c[1]);
        throw new AssertionError("not refused: " + c[2]);
      } catch (IllegalArgumentException e) {
        Expect.equal("message", c[2], e.getMessage());
      }
    }
    try {
      RegionStatistics.of(valid, null);
      throw new AssertionError("null image accepted");
    } catch (NullPointerException e) {
      Expect.equal("message", "RegionStatistics.of(): image is null", e.getMessage());
    }
  }

  private static void expect(RegionStatistics region, int label, int count, double red,
      double green, double blue, int minX, int minY, int maxX, int maxY) {
    String what = "label " + label;
    Expect.equal(what, label, region.label());
    Expect.equal(what + " pixels", count, region.pixelCount());
    // Bit patterns: the means are one division each, rounded once.
    Expect.equal(what + " red", Double.doubleToRawLongBits(red),
        Double.doubleToRawLongBits(region.meanRed()));
    Expect.equal(what + " green", Double.doubleToRawLongBits(green),
        Double.doubleToRawLongBits(region.meanGreen()));
    Expect.equal(what + " blue", Double.doubleToRawLongBits(blue),
        Double.doubleToRawLongBits(region.meanBlue()));
    Expect.equal(what + " box", minX + "," + minY + " " + maxX + "," + maxY,
        region.minX() + "," + region.minY() + " " + region.maxX() + "," + region.maxY());
  }
}
