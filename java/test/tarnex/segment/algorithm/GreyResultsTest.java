// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import static tarnex.segment.algorithm.GreyFixtures.Depth;
import static tarnex.segment.algorithm.GreyFixtures.Shape;

import java.awt.image.BufferedImage;
import java.util.List;
import java.util.Random;

/**
 * The grey entries and the controls of the markers entry, from Java, on the hand-checked fixtures
 * of the native tests (the same values, seeds and expected labels), in every value depth and in
 * the fill and allocating forms; and randomised checks that entries the rules make equal agree.
 */
public final class GreyResultsTest {
  private static final int[] FOUR_SIDES = {1, 3, 5, 7}; // N, W, E, S of the centre of 3 x 3

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    for (Depth depth : Depth.values()) {
      tests.run(depth + ": cube centre reaches by connectivity", () -> cubeByConnectivity(depth));
      tests.run(depth + ": one slice is not an image", () -> oneSliceIsNotAnImage(depth));
      tests.run(depth + ": 4-neighbour tie order", () -> fourNeighbourOrder(depth));
      tests.run(depth + ": mask wall", () -> maskWall(depth));
      tests.run(depth + ": limit met by a moving mean", () -> limitMetLater(depth));
      tests.run(depth + ": volume statistics", () -> volumeStatistics(depth));
    }
    tests.run("16-bit values are unsigned", GreyResultsTest::sixteenBitUnsigned);
    tests.run("float NaN and infinities", GreyResultsTest::nonFiniteFloats);
    tests.run("markers entry: mask wall and limit", GreyResultsTest::markersEntryControls);
    tests.run("depths agree", GreyResultsTest::depthsAgree);
    tests.run("one slice with 6 is the image with 4", GreyResultsTest::oneSliceSixIsImageFour);
    tests.run("grey mode is the grey entry", GreyResultsTest::greyModeIsGreyEntry);
    tests.run("16-bit BufferedImage", GreyResultsTest::sixteenBitBufferedImage);
    tests.run("8-bit grey BufferedImage", GreyResultsTest::eightBitBufferedImage);
    tests.run("options keep their settings", GreyResultsTest::optionsKeepSettings);
    tests.finish();
  }

  private static double[] filled(int n, double value) {
    double[] values = new double[n];
    java.util.Arrays.fill(values, value);
    return values;
  }

  private static int index(int x, int y, int z) {
    return (z * 3 + y) * 3 + x;
  }

  /**
   * A 3 x 3 x 3 volume of equal values, seeded at its centre, with a mask that keeps the centre, a
   * face neighbour (1, 1, 2), an edge neighbour (2, 1, 0) and a corner (0, 0, 0), none of them
   * touching another: 6 reaches the face, 18 the edge too, 26 (the default) the corner too.
   */
  private static void cubeByConnectivity(Depth depth) {
    int centre = index(1, 1, 1);
    int face = index(1, 1, 2);
    int edge = index(2, 1, 0);
    int corner = index(0, 0, 0);
    byte[] mask = new byte[27];
    for (int i : new int[] {centre, face, edge, corner}) {
      mask[i] = 1;
    }
    int[] markers = new int[27];
    markers[centre] = 1;
    int[][] cases = {{6, 1, 0, 0}, {18, 1, 1, 0}, {26, 1, 1, 1}, {0, 1, 1, 1}};
    for (int[] c : cases) {
      for (boolean boundaries : new boolean[] {false, true}) {
        SegmentOptions options =
            SegmentOptions.defaults().withConnectivity(c[0]).withMask(mask).withBoundaries(
                boundaries);
        int[] labels =
            GreyFixtures.run(depth, filled(27, 7), markers, new Shape(3, 3, 3), options).labels();
        int[] expected = new int[27];
        expected[centre] = 1;
        expected[face] = c[1];
        expected[edge] = c[2];
        expected[corner] = c[3];
        MarkerFixtures.ints("connectivity " + c[0], expected, labels);
      }
    }
    // Without the mask every voxel joins, whatever the connectivity.
    for (int c : new int[] {6, 18, 26}) {
      int[] labels = GreyFixtures
                         .run(depth, filled(27, 7), markers, new Shape(3, 3, 3),
                             SegmentOptions.defaults().withConnectivity(c))
                         .labels();
      MarkerFixtures.ints("unmasked, " + c, MarkerFixtures.filledInts(27, 1), labels);
    }
  }

  /**
   * 0 100 100 with group 1 at pixel 0 and group 2 at pixel 3: pixel 4 lies at distance 1 from
   * 2   1 100 both; the image's bottom row visits W first, a volume of one slice NW first.
   */
  private static void oneSliceIsNotAnImage(Depth depth) {
    double[] values = {0, 100, 100, 2, 1, 100};
    int[] markers = {1, 0, 0, 2, 0, 0};
    SegmentOptions options = SegmentOptions.defaults();
    MarkerFixtures.ints("image", new int[] {1, 2, 2, 2, 2, 2},
        GreyFixtures.run(depth, values, markers, new Shape(3, 2, 0), options).labels());
    MarkerFixtures.ints("volume of one slice", new int[] {1, 1, 1, 2, 1, 1},
        GreyFixtures.run(depth, values, markers, new Shape(3, 2, 1), options).labels());
  }

  /**
   * The centre of a 3 x 3 image (value 1) lies at distance 1 from two seeds of values 0 and 2 on
   * two of its 4 neighbours; it joins the one that comes first in N, W, E, S, here always group 2,
   * so the group numbers do not decide it.
   */
  private static void fourNeighbourOrder(Depth depth) {
    for (int earlier = 0; earlier < 4; earlier++) {
      for (int later = earlier + 1; later < 4; later++) {
        double[] values = filled(9, 100);
        values[4] = 1;
        values[FOUR_SIDES[earlier]] = 0;
        values[FOUR_SIDES[later]] = 2;
        int[] markers = new int[9];
        markers[FOUR_SIDES[later]] = 1;
        markers[FOUR_SIDES[earlier]] = 2;
        int[] labels = GreyFixtures
                           .run(depth, values, markers, new Shape(3, 3, 0),
                               SegmentOptions.defaults().withConnectivity(4))
                           .labels();
        Expect.equal("centre, sides " + earlier + " and " + later, 2, labels[4]);
      }
    }
  }

  /** A mask wall splits a 5 x 3 image; a gap at its bottom lets the region through. */
  private static void maskWall(Depth depth) {
    double[] values = {0, 2, 4, 1, 3, 0, 2, 4, 1, 3, 0, 2, 4, 1, 3};
    int[] markers = new int[15];
    markers[5] = 1;
    byte[] wall = {1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
    for (boolean boundaries : new boolean[] {false, true}) {
      Segmentation result = GreyFixtures.run(depth, values, markers, new Shape(5, 3, 0),
          SegmentOptions.defaults().withMask(wall).withBoundaries(boundaries));
      MarkerFixtures.ints(
          "wall", new int[] {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0}, result.labels());
      Expect.equal("mean of a pixel in no region", 0f, result.meanValues()[2]);
    }
    byte[] gap = {1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    MarkerFixtures.ints("gap", new int[] {1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1},
        GreyFixtures
            .run(
                depth, values, markers, new Shape(5, 3, 0), SegmentOptions.defaults().withMask(gap))
            .labels());
  }

  /**
   * S=0 P=4  4 neighbours, limit 4, seed S: S queues P (at the limit) but not X (6); P joins (mean
   * X=6 Q=4  2) and queues Q; Q joins (mean 8/3) and reaches X again at 10/3, so X joins last
   * (mean 3.5). Just below 4 nothing is queued.
   */
  private static void limitMetLater(Depth depth) {
    double[] values = {0, 4, 6, 4};
    int[] markers = {1, 0, 0, 0};
    Shape square = new Shape(2, 2, 0);
    for (boolean boundaries : new boolean[] {false, true}) {
      SegmentOptions options =
          SegmentOptions.defaults().withConnectivity(4).withBoundaries(boundaries);
      Segmentation met =
          GreyFixtures.run(depth, values, markers, square, options.withGrowthLimit(4));
      MarkerFixtures.ints("limit 4", new int[] {1, 1, 1, 1}, met.labels());
      Expect.equal("mean", 3.5f, met.meanValues()[0]);
      MarkerFixtures.ints("just below 4", new int[] {1, 0, 0, 0},
          GreyFixtures
              .run(depth, values, markers, square, options.withGrowthLimit(Math.nextDown(4.0)))
              .labels());
      MarkerFixtures.ints("limit removed", new int[] {1, 1, 1, 1},
          GreyFixtures
              .run(depth, values, markers, square, options.withGrowthLimit(0).withoutGrowthLimit())
              .labels());
    }
  }

  /** slice 0: 1 1 / 1 9, slice 1: 1 9 / 9 9; group 1 at (0, 0, 0), group 2 at (1, 1, 1), 6. */
  private static void volumeStatistics(Depth depth) {
    double[] values = {1, 1, 1, 9, 1, 9, 9, 9};
    int[] markers = {1, 0, 0, 0, 0, 0, 0, 2};
    Segmentation result = GreyFixtures.run(
        depth, values, markers, new Shape(2, 2, 2), SegmentOptions.defaults().withConnectivity(6));
    MarkerFixtures.ints("labels", new int[] {1, 1, 1, 2, 1, 2, 2, 2}, result.labels());
    Expect.equal("depth", 2, result.depth());
    List<GreyRegionStatistics> regions = GreyRegionStatistics.of(result);
    Expect.equal("regions", 2, regions.size());
    String box = "x=0..1, y=0..1, z=0..1]";
    Expect.equal("region 1", "GreyRegionStatistics[label=1, pixels=4, mean=1.0, " + box,
        regions.get(0).toString());
    Expect.equal("region 2", "GreyRegionStatistics[label=2, pixels=4, mean=9.0, " + box,
        regions.get(1).toString());
  }

  private static void sixteenBitUnsigned() {
    for (Depth depth : new Depth[] {Depth.SHORTS, Depth.FLOATS}) {
      Segmentation result = GreyFixtures.run(depth, new double[] {1000, 30000, 40000},
          new int[] {1, 0, 2}, new Shape(3, 1, 0), SegmentOptions.defaults());
      MarkerFixtures.ints(depth + " labels", new int[] {1, 2, 2}, result.labels());
      Expect.equal(depth + " mean", 35000f, result.meanValues()[2]);
      GreyFixtures.floats(depth + " ends", new float[] {0, 65535},
          GreyFixtures
              .run(depth, new double[] {0, 65535}, new int[] {1, 2}, new Shape(2, 1, 0),
                  SegmentOptions.defaults())
              .meanValues());
    }
  }

  /**
   * NaN and infinite floats take the engine's rules in every form (run() compares them), and the
   * rule that makes a volume of one slice with 6 neighbours the image with 4 holds with them too;
   * a NaN key is above every limit, +infinity included.
   */
  private static void nonFiniteFloats() {
    float nan = Float.NaN;
    float inf = Float.POSITIVE_INFINITY;
    double[] values = {0, nan, 3, inf, -inf, 2, nan, 1, 5};
    int[] markers = {1, 0, 0, 0, 0, 0, 0, 0, 2};
    for (boolean boundaries : new boolean[] {false, true}) {
      SegmentOptions options = SegmentOptions.defaults().withBoundaries(boundaries);
      Segmentation flat = GreyFixtures.run(
          Depth.FLOATS, values, markers, new Shape(3, 3, 0), options.withConnectivity(4));
      Segmentation slice = GreyFixtures.run(
          Depth.FLOATS, values, markers, new Shape(3, 3, 1), options.withConnectivity(6));
      MarkerFixtures.ints("labels", flat.labels(), slice.labels());
      GreyFixtures.floats("means", flat.meanValues(), slice.meanValues());
      GreyFixtures.run(Depth.FLOATS, values, markers, new Shape(3, 1, 3), options);
    }
    int[] limited =
        GreyFixtures
            .run(Depth.FLOATS, new double[] {0, nan, 0}, new int[] {1, 0, 0}, new Shape(3, 1, 0),
                SegmentOptions.defaults().withGrowthLimit(Double.POSITIVE_INFINITY))
            .labels();
    MarkerFixtures.ints("NaN key above an infinite limit", new int[] {1, 0, 0}, limited);
    // Regions of one NaN each, with payloads, signalling ones among them (the engine's mean is
    // their quiet form): the statistics carry the mean's bits unchanged, payload and sign
    // (GreyFixtures compares them with the mean values).
    float[] nans = new float[4];
    int[] bits = {0x7fa00001, 0xff800001, 0x7fc00123, 0xffc00000};
    for (int i = 0; i < bits.length; i++) {
      nans[i] = Float.intBitsToFloat(bits[i]);
    }
    GreyFixtures.run("one NaN a region", GreySamples.image(nans, 4, 1), new int[] {1, 2, 3, 4},
        SegmentOptions.defaults());
  }

  /** The markers entry takes the mask wall and the limit as the grey entry does. */
  private static void markersEntryControls() {
    int[] values = {0, 2, 4, 1, 3, 0, 2, 4, 1, 3, 0, 2, 4, 1, 3};
    int[] markers = new int[15];
    markers[5] = 1;
    byte[] wall = {1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
    for (Mode mode : Mode.values()) {
      SegmentOptions options = SegmentOptions.defaults().withMode(mode).withMask(wall);
      MarkerFixtures.ints(mode + " wall", new int[] {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0},
          MarkerFixtures.run(Fixtures.grey(values), markers, 5, 3, options).labels);
      MarkerFixtures.ints(mode + " wall, allocating",
          new int[] {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0},
          SrgSegmenter.segment(Fixtures.grey(values), markers, 5, 3, options).labels());
    }
    SegmentOptions grey = SegmentOptions.defaults().withMode(Mode.GRAY).withConnectivity(4);
    byte[] square = Fixtures.grey(0, 4, 6, 4);
    int[] seed = {1, 0, 0, 0};
    MarkerFixtures.ints("limit 4", new int[] {1, 1, 1, 1},
        MarkerFixtures.run(square, seed, 2, 2, grey.withGrowthLimit(4)).labels);
    MarkerFixtures.ints("just below 4", new int[] {1, 0, 0, 0},
        MarkerFixtures.run(square, seed, 2, 2, grey.withGrowthLimit(Math.nextDown(4.0))).labels);
  }

  private static double[] randomValues(Random random, int n, int range) {
    double[] values = new double[n];
    for (int i = 0; i < n; i++) {
      values[i] = random.nextInt(range);
    }
    return values;
  }

  private static byte[] randomMask(Random random, int[] markers) {
    byte[] mask = new byte[markers.length];
    for (int i = 0; i < mask.length; i++) {
      mask[i] = (byte) (markers[i] != 0 || random.nextInt(5) != 0 ? 1 : 0);
    }
    return mask;
  }

  /** Random options: boundaries, maybe a mask, maybe a limit. */
  private static SegmentOptions randomOptions(Random random, int[] markers) {
    SegmentOptions options = SegmentOptions.defaults().withBoundaries(random.nextBoolean());
    if (random.nextBoolean()) {
      options = options.withMask(randomMask(random, markers));
    }
    if (random.nextBoolean()) {
      options = options.withGrowthLimit(random.nextInt(60));
    }
    return options;
  }

  /** The three depths give the same labels and means for values that all of them hold. */
  private static void depthsAgree() {
    Random random = new Random(1742);
    for (int round = 0; round < 60; round++) {
      Shape shape = new Shape(
          1 + random.nextInt(8), 1 + random.nextInt(8), round % 2 == 0 ? 0 : 1 + random.nextInt(5));
      int n = shape.count();
      double[] values = randomValues(random, n, 256);
      int[] markers = MarkerFixtures.randomMarkers(random, n, Math.min(4, n), 6);
      SegmentOptions options = randomOptions(random, markers);
      Segmentation bytes = GreyFixtures.run(Depth.BYTES, values, markers, shape, options);
      for (Depth depth : new Depth[] {Depth.SHORTS, Depth.FLOATS}) {
        Segmentation other = GreyFixtures.run(depth, values, markers, shape, options);
        MarkerFixtures.ints(depth + " labels, round " + round, bytes.labels(), other.labels());
        GreyFixtures.floats(
            depth + " means, round " + round, bytes.meanValues(), other.meanValues());
      }
    }
  }

  /** A volume of one slice with 6 neighbours gives the image's results with 4. */
  private static void oneSliceSixIsImageFour() {
    Random random = new Random(1706);
    for (int round = 0; round < 100; round++) {
      int width = 1 + random.nextInt(9);
      int height = 1 + random.nextInt(9);
      int n = width * height;
      double[] values = randomValues(random, n, round % 2 == 0 ? 3 : 1000);
      int[] markers = MarkerFixtures.randomMarkers(random, n, Math.min(4, n), 5);
      SegmentOptions options = randomOptions(random, markers);
      Segmentation flat = GreyFixtures.run(
          Depth.SHORTS, values, markers, new Shape(width, height, 0), options.withConnectivity(4));
      Segmentation slice = GreyFixtures.run(
          Depth.SHORTS, values, markers, new Shape(width, height, 1), options.withConnectivity(6));
      MarkerFixtures.ints("labels, round " + round, flat.labels(), slice.labels());
      GreyFixtures.floats("means, round " + round, flat.meanValues(), slice.meanValues());
    }
  }

  /** The markers entry in grey mode, on equal channels, gives the grey entry's labels. */
  private static void greyModeIsGreyEntry() {
    Random random = new Random(99);
    for (int round = 0; round < 40; round++) {
      int width = 1 + random.nextInt(12);
      int height = 1 + random.nextInt(12);
      int n = width * height;
      int[] grey = new int[n];
      double[] values = new double[n];
      for (int i = 0; i < n; i++) {
        grey[i] = random.nextInt(5) * 40;
        values[i] = grey[i];
      }
      int[] markers = MarkerFixtures.randomMarkers(random, n, Math.min(3, n), 6);
      SegmentOptions options =
          randomOptions(random, markers).withConnectivity(random.nextBoolean() ? 4 : 8);
      int[] fromColour =
          MarkerFixtures
              .run(Fixtures.grey(grey), markers, width, height, options.withMode(Mode.GRAY))
              .labels;
      MarkerFixtures.ints("round " + round,
          GreyFixtures.run(Depth.BYTES, values, markers, new Shape(width, height, 0), options)
              .labels(),
          fromColour);
    }
  }

  /**
   * A TYPE_USHORT_GRAY image goes to the 16-bit path, from segment() too: 1000 and 1200 differ in
   * 16 bits, and its mean values come back where an RGB result has mean colours.
   */
  private static void sixteenBitBufferedImage() {
    BufferedImage image = new BufferedImage(3, 2, BufferedImage.TYPE_USHORT_GRAY);
    short[] samples = {1000, 1200, (short) 60000, 1100, (short) 59000, (short) 65535};
    for (int i = 0; i < samples.length; i++) {
      image.getRaster().setSample(i % 3, i / 3, 0, samples[i] & 0xffff);
    }
    int[] markers = {1, 0, 2, 0, 0, 0};
    SegmentOptions options = SegmentOptions.defaults().withMeanColours(true).withConnectivity(4);
    Segmentation expected =
        SrgSegmenter.segmentGrey(GreySamples.image(samples, 3, 2), markers, options);
    MarkerFixtures.ints("labels", new int[] {1, 1, 2, 1, 2, 2}, expected.labels());
    for (Segmentation result :
        new Segmentation[] {SrgSegmenter.segmentGrey(GreySamples.of(image), markers, options),
            SrgSegmenter.segment(image, markers, options)}) {
      MarkerFixtures.ints("labels", expected.labels(), result.labels());
      GreyFixtures.floats("means", expected.meanValues(), result.meanValues());
      Expect.equal("mean colours", null, result.meanColours());
    }
  }

  private static void eightBitBufferedImage() {
    BufferedImage image = new BufferedImage(2, 2, BufferedImage.TYPE_BYTE_GRAY);
    byte[] samples = {10, (byte) 200, 12, (byte) 250};
    for (int i = 0; i < samples.length; i++) {
      image.getRaster().setSample(i % 2, i / 2, 0, samples[i] & 0xff);
    }
    int[] markers = {1, 2, 0, 0};
    SegmentOptions options = SegmentOptions.defaults().withMeanColours(true);
    Segmentation expected =
        SrgSegmenter.segmentGrey(GreySamples.image(samples, 2, 2), markers, options);
    Segmentation result = SrgSegmenter.segmentGrey(GreySamples.of(image), markers, options);
    MarkerFixtures.ints("labels", expected.labels(), result.labels());
    GreyFixtures.floats("means", expected.meanValues(), result.meanValues());
    GreyFixtures.floats("means by hand", new float[] {11, 225, 11, 225}, result.meanValues());
  }

  /** Each with method changes its own setting and keeps the others. */
  private static void optionsKeepSettings() {
    byte[] mask = new byte[4];
    ProgressListener listener = fraction -> true;
    SegmentOptions all = SegmentOptions.defaults()
                             .withMode(Mode.RGB)
                             .withBoundaries(true)
                             .withProgressListener(listener)
                             .withMeanColours(true)
                             .withConnectivity(18)
                             .withMask(mask)
                             .withGrowthLimit(2.5);
    SegmentOptions changed = all.withMode(Mode.GRAY).withConnectivity(4).withMask(null);
    Expect.equal("mode", Mode.GRAY, changed.mode());
    Expect.equal("boundaries", true, changed.boundaries());
    Expect.equal("listener", listener, changed.progressListener());
    Expect.equal("mean colours", true, changed.meanColours());
    Expect.equal("connectivity", 4, changed.connectivity());
    Expect.equal("mask", null, changed.mask());
    Expect.equal("limit", 2.5, changed.growthLimit().getAsDouble());
    Expect.equal("original connectivity", 18, all.connectivity());
    Expect.equal("original mask", mask, all.mask());
    Expect.equal("defaults",
        "SegmentOptions[mode=LUV, boundaries=false, progressListener=null,"
            + " meanColours=false, connectivity=0, mask=none, growthLimit=none]",
        SegmentOptions.defaults().toString());
  }
}
