// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import static tarnex.segment.algorithm.GreyFixtures.Depth;
import static tarnex.segment.algorithm.MarkerFixtures.UNTOUCHED;

import java.lang.reflect.Array;
import java.util.Arrays;
import java.util.List;
import java.util.Random;

/**
 * The grey volume entries that take one array per slice: their labels, means and statistics are
 * those of the one-array entry on the same volume, bit for bit, in every value depth, with and
 * without a mask, over 6 and 26 neighbours, with byte-sized and int-sized markers; slices may
 * share arrays; and every refusal names its value and leaves the outputs untouched.
 */
public final class GreySlicesTest {
  private static final float UNTOUCHED_MEAN = -42f;
  private static final String G = "segmentGrey(): ";

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    for (Depth depth : Depth.values()) {
      for (int connectivity : new int[] {6, 26}) {
        for (boolean masked : new boolean[] {false, true}) {
          String name = depth + ", " + connectivity + (masked ? ", masked" : "");
          tests.run(name + ": slices are the one array",
              () -> slicesAreOneArray(depth, connectivity, masked));
        }
      }
    }
    tests.run("markers around the byte limit", GreySlicesTest::markersAroundByteLimit);
    tests.run("shared slices", GreySlicesTest::sharedSlices);
    tests.run("beyond the element limit", GreySlicesTest::beyondElementLimit);
    tests.run("refusals leave the outputs untouched", GreySlicesTest::refusals);
    tests.run("shapes refused when the slices are made", GreySlicesTest::badShapes);
    tests.run("masks of the other shape refused", GreySlicesTest::otherMaskShape);
    tests.run("the native method refuses other samples", GreySlicesTest::otherSamples);
    tests.finish();
  }

  /** A volume's one-array form and its slices. */
  private static final class Volume {
    final int width;
    final int height;
    final int depth;
    final Object flat;
    final int[] markers;

    Volume(int width, int height, int depth, Object flat, int[] markers) {
      this.width = width;
      this.height = height;
      this.depth = depth;
      this.flat = flat;
      this.markers = markers;
    }

    int count() {
      return width * height * depth;
    }

    GreySamples samples() {
      Object a = flat;
      if (a instanceof short[]) {
        return GreySamples.volume((short[]) a, width, height, depth);
      }
      if (a instanceof float[]) {
        return GreySamples.volume((float[]) a, width, height, depth);
      }
      return GreySamples.volume((byte[]) a, width, height, depth);
    }

    GreySlices slices() {
      Object s = sliced(flat, width * height);
      if (s instanceof short[][]) {
        return GreySlices.volume((short[][]) s, width, height);
      }
      if (s instanceof float[][]) {
        return GreySlices.volume((float[][]) s, width, height);
      }
      return GreySlices.volume((byte[][]) s, width, height);
    }
  }

  /** A one-array volume cut into slices of `area` elements: byte[][], int[][] and so on. */
  private static Object sliced(Object flat, int area) {
    int depth = Array.getLength(flat) / area;
    Object slices = Array.newInstance(flat.getClass().getComponentType(), depth, area);
    for (int z = 0; z < depth; z++) {
      System.arraycopy(flat, z * area, Array.get(slices, z), 0, area);
    }
    return slices;
  }

  private static int[] joined(int[][] slices) {
    return Arrays.stream(slices).flatMapToInt(Arrays::stream).toArray();
  }

  private static float[] joined(float[][] slices) {
    float[] out = new float[slices.length * slices[0].length];
    for (int z = 0; z < slices.length; z++) {
      System.arraycopy(slices[z], 0, out, z * slices[z].length, slices[z].length);
    }
    return out;
  }

  private static int[][] untouchedLabels(int depth, int area) {
    int[][] labels = new int[depth][area];
    for (int[] slice : labels) {
      Arrays.fill(slice, UNTOUCHED);
    }
    return labels;
  }

  private static float[][] untouchedMeans(int depth, int area) {
    float[][] means = new float[depth][area];
    for (float[] slice : means) {
      Arrays.fill(slice, UNTOUCHED_MEAN);
    }
    return means;
  }

  /**
   * Runs the one-array entry and both slice forms on the volume and expects the same labels,
   * means (by their bits) and statistics.
   */
  private static void expectSameAsOneArray(String what, Volume v, SegmentOptions options) {
    byte[] mask = options.mask();
    Segmentation expected =
        SrgSegmenter.segmentGrey(v.samples(), v.markers, options.withMeanColours(true));
    SegmentOptions sliceOptions =
        mask == null ? options : options.withSliceMask((byte[][]) sliced(mask, v.width * v.height));
    int area = v.width * v.height;
    int[][] markers = (int[][]) sliced(v.markers, area);
    int[][] labels = untouchedLabels(v.depth, area);
    float[][] means = untouchedMeans(v.depth, area);
    List<GreyRegionStatistics> withMeans =
        SrgSegmenter.segmentGrey(v.slices(), markers, labels, means, sliceOptions);
    MarkerFixtures.ints(what + ": labels", expected.labels(), joined(labels));
    GreyFixtures.floats(what + ": means", expected.meanValues(), joined(means));
    String statistics = GreyFixtures.describe(GreyRegionStatistics.of(expected));
    Expect.equal(what + ": statistics", statistics, GreyFixtures.describe(withMeans));
    int[][] plainLabels = untouchedLabels(v.depth, area);
    List<GreyRegionStatistics> plain =
        SrgSegmenter.segmentGrey(v.slices(), markers, plainLabels, sliceOptions);
    MarkerFixtures.ints(what + ": labels without means", expected.labels(), joined(plainLabels));
    Expect.equal(what + ": statistics without means", statistics, GreyFixtures.describe(plain));
  }

  private static Volume randomVolume(Random random, Depth depth, int maxMarker) {
    int w = 1 + random.nextInt(7);
    int h = 1 + random.nextInt(7);
    int d = 1 + random.nextInt(5);
    int n = w * h * d;
    double[] values = new double[n];
    for (int i = 0; i < n; i++) {
      values[i] = random.nextInt(depth == Depth.BYTES ? 256 : 4000);
    }
    int[] markers = MarkerFixtures.randomMarkers(random, n, Math.min(maxMarker, n), 6);
    return new Volume(w, h, d, depth.array(values), markers);
  }

  /**
   * Random volumes and options (boundaries, a growth limit some of the time, so that unreached
   * and boundary voxels occur): the slice entries give the one-array entry's results.
   */
  private static void slicesAreOneArray(Depth depth, int connectivity, boolean masked) {
    Random random = new Random(31L * connectivity + depth.ordinal() + (masked ? 7 : 0));
    for (int round = 0; round < 30; round++) {
      Volume v = randomVolume(random, depth, 5);
      SegmentOptions options = SegmentOptions.defaults()
                                   .withConnectivity(connectivity)
                                   .withBoundaries(random.nextBoolean());
      if (random.nextBoolean()) {
        options = options.withGrowthLimit(random.nextInt(depth == Depth.BYTES ? 40 : 600));
      }
      if (masked) {
        byte[] mask = new byte[v.count()];
        for (int i = 0; i < mask.length; i++) {
          mask[i] = (byte) (v.markers[i] != 0 || random.nextInt(4) != 0 ? 1 : 0);
        }
        options = options.withMask(mask);
      }
      expectSameAsOneArray("round " + round, v, options);
    }
  }

  /**
   * Markers up to 253 are gathered as bytes and give byte labels; 254 and above, or a negative
   * one refused, as ints, also when the first such marker comes late in the volume. Each volume
   * has a seed of every group up to its largest, so that the run has that many regions.
   */
  private static void markersAroundByteLimit() {
    Random random = new Random(253);
    int w = 9;
    int h = 8;
    int d = 5; // 360 voxels
    for (int largest : new int[] {1, 253, 254, 255, 300, 360}) {
      for (boolean lateLargest : new boolean[] {false, true}) {
        for (boolean boundaries : new boolean[] {false, true}) {
          int n = w * h * d;
          int[] markers = new int[n];
          for (int k = 1; k <= largest; k++) {
            markers[(k * 7919) % n] = k;
          }
          if (lateLargest) {
            // The largest moves to the last voxel, where gathering has filled every byte before.
            markers[(largest * 7919) % n] = 0;
            markers[n - 1] = largest;
          }
          double[] values = new double[n];
          for (int i = 0; i < n; i++) {
            values[i] = random.nextInt(6);
          }
          Volume v = new Volume(w, h, d, Depth.SHORTS.array(values), markers);
          SegmentOptions options =
              SegmentOptions.defaults().withBoundaries(boundaries).withGrowthLimit(3);
          expectSameAsOneArray("largest " + largest + (lateLargest ? " last" : "")
                  + (boundaries ? ", boundaries" : ""),
              v, options);
        }
      }
    }
  }

  /**
   * A tall volume of one shared empty slice (samples, markers, mask), but for one slice with the
   * seeds and a last mask slice that keeps half of it; one shared label slice and one shared mean
   * slice receive the last slice's results, not the first's.
   */
  private static void sharedSlices() {
    int w = 4;
    int h = 3;
    int d = 40;
    int area = w * h;
    short[] empty = new short[area];
    short[] bumpy = {5, 5, 9, 9, 5, 5, 9, 9, 5, 5, 9, 9};
    short[][] samples = new short[d][];
    int[] noSeeds = new int[area];
    int[] seeds = new int[area];
    seeds[0] = 1;
    seeds[3] = 2;
    int[][] markers = new int[d][];
    byte[] inside = new byte[area];
    Arrays.fill(inside, (byte) 1);
    byte[] half = {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0};
    byte[][] mask = new byte[d][];
    short[] flat = new short[d * area];
    int[] flatMarkers = new int[d * area];
    byte[] flatMask = new byte[d * area];
    for (int z = 0; z < d; z++) {
      samples[z] = z == 17 ? bumpy : empty;
      markers[z] = z == 17 ? seeds : noSeeds;
      mask[z] = z == d - 1 ? half : inside;
      System.arraycopy(samples[z], 0, flat, z * area, area);
      System.arraycopy(markers[z], 0, flatMarkers, z * area, area);
      System.arraycopy(mask[z], 0, flatMask, z * area, area);
    }
    int[] sharedLabels = MarkerFixtures.filledInts(area, UNTOUCHED);
    int[][] labels = new int[d][];
    Arrays.fill(labels, sharedLabels);
    float[] sharedMeans = new float[area];
    float[][] means = new float[d][];
    Arrays.fill(means, sharedMeans);
    SegmentOptions options = SegmentOptions.defaults().withConnectivity(6);
    List<GreyRegionStatistics> statistics = SrgSegmenter.segmentGrey(
        GreySlices.volume(samples, w, h), markers, labels, means, options.withSliceMask(mask));
    Segmentation expected = SrgSegmenter.segmentGrey(GreySamples.volume(flat, w, h, d), flatMarkers,
        options.withMask(flatMask).withMeanColours(true));
    int last = (d - 1) * area;
    Expect.equal("the first and last slices differ", false,
        Arrays.equals(Arrays.copyOfRange(expected.labels(), 0, area),
            Arrays.copyOfRange(expected.labels(), last, last + area)));
    MarkerFixtures.ints("last slice's labels",
        Arrays.copyOfRange(expected.labels(), last, last + area), sharedLabels);
    GreyFixtures.floats("last slice's means",
        Arrays.copyOfRange(expected.meanValues(), last, last + area), sharedMeans);
    Expect.equal("statistics", GreyFixtures.describe(GreyRegionStatistics.of(expected)),
        GreyFixtures.describe(statistics));
  }

  /**
   * A volume of one shared 1024 x 1024 slice just beyond the native element limit, refused by its
   * size before anything is gathered; the shared label slice stays untouched.
   */
  private static void beyondElementLimit() {
    int side = 1024;
    int area = side * side;
    long limit = ImageSize.MAX_GRID_ELEMENTS;
    int depth = (int) (limit / area + 1);
    byte[][] samples = new byte[depth][];
    Arrays.fill(samples, new byte[area]);
    int[][] markers = new int[depth][];
    Arrays.fill(markers, new int[area]);
    int[] shared = MarkerFixtures.filledInts(area, UNTOUCHED);
    int[][] labels = new int[depth][];
    Arrays.fill(labels, shared);
    expectThrows("beyond the limit", IllegalArgumentException.class,
        G + "a 1024 x 1024 x " + depth + " volume has more than " + limit + " voxels",
        ()
            -> SrgSegmenter.segmentGrey(GreySlices.volume(samples, side, side), markers, labels,
                SegmentOptions.defaults()));
    MarkerFixtures.ints("labels", MarkerFixtures.filledInts(area, UNTOUCHED), shared);
  }

  /** One call outside the contract: its arrays, the exception and message it must end with. */
  private static final class BadCall {
    final String name;
    final String message;
    Class<? extends Throwable> expected = IllegalArgumentException.class;
    short[][] samples = new short[3][6];
    int[][] markers = new int[3][6];
    int[][] labels = untouchedLabels(3, 6);
    float[][] means = untouchedMeans(3, 6);
    SegmentOptions options = SegmentOptions.defaults();
    boolean ofMeans; // a fault of the mean values, which only the form with means sees

    BadCall(String name, String message) {
      this.name = name;
      this.message = message;
      markers[0][0] = 1;
      markers[2][5] = 2;
    }

    BadCall npe() {
      expected = NullPointerException.class;
      return this;
    }

    BadCall ofMeans() {
      ofMeans = true;
      return this;
    }
  }

  /** Every refusal of the call on a 3 x 2 x 3 volume, its outputs checked after it. */
  private static void refusals() {
    for (boolean withMeans : new boolean[] {false, true}) {
      for (BadCall call : badCalls()) {
        if (call.ofMeans && !withMeans) {
          continue;
        }
        String what = call.name + (withMeans ? ", with means" : "");
        int[][] labelsBefore = copy(call.labels);
        float[][] meansBefore = call.means == null ? null : call.means.clone();
        Throwable thrown = null;
        try {
          GreySlices samples = GreySlices.volume(call.samples, 3, 2);
          if (withMeans) {
            SrgSegmenter.segmentGrey(samples, call.markers, call.labels, call.means, call.options);
          } else {
            SrgSegmenter.segmentGrey(samples, call.markers, call.labels, call.options);
          }
        } catch (RuntimeException e) {
          thrown = e;
        }
        if (thrown == null || thrown.getClass() != call.expected) {
          throw new AssertionError(what + ": expected " + call.expected.getSimpleName() + " \""
                  + call.message + "\", got " + thrown,
              thrown);
        }
        Expect.equal(what + ": message", call.message, thrown.getMessage());
        if (call.labels != null) {
          for (int z = 0; z < call.labels.length; z++) {
            MarkerFixtures.ints(what + ": labels[" + z + "]", labelsBefore[z], call.labels[z]);
          }
        }
        if (call.means != null) {
          for (int z = 0; z < call.means.length; z++) {
            if (call.means[z] != null) {
              GreyFixtures.floats(what + ": meanValues[" + z + "]",
                  untouchedMeans(1, call.means[z].length)[0], call.means[z]);
            }
          }
        }
        Expect.equal(what + ": mean slices",
            meansBefore == null ? null : Arrays.asList(meansBefore),
            call.means == null ? null : Arrays.asList(call.means));
      }
    }
  }

  private static int[][] copy(int[][] slices) {
    if (slices == null) {
      return null;
    }
    int[][] out = new int[slices.length][];
    for (int z = 0; z < slices.length; z++) {
      out[z] = slices[z] == null ? null : slices[z].clone();
    }
    return out;
  }

  private static BadCall[] badCalls() {
    BadCall c;
    java.util.List<BadCall> calls = new java.util.ArrayList<>();
    c = new BadCall("null markers", G + "markers is null").npe();
    c.markers = null;
    calls.add(c);
    c = new BadCall("null labels", G + "labels is null").npe();
    c.labels = null;
    calls.add(c);
    c = new BadCall("null options", G + "options is null").npe();
    c.options = null;
    calls.add(c);
    c = new BadCall("null mean values", G + "meanValues is null").npe().ofMeans();
    c.means = null;
    calls.add(c);

    c = new BadCall("null sample slice", G + "samples[1] is null");
    c.samples[1] = null;
    calls.add(c);
    c = new BadCall("null marker slice", G + "markers[2] is null");
    c.markers[2] = null;
    calls.add(c);
    c = new BadCall("null label slice", G + "labels[0] is null");
    c.labels[0] = null;
    calls.add(c);
    c = new BadCall("null mean slice", G + "meanValues[1] is null").ofMeans();
    c.means[1] = null;
    calls.add(c);
    c = new BadCall("null mask slice", G + "mask[2] is null");
    c.options = c.options.withSliceMask(new byte[][] {new byte[6], new byte[6], null});
    calls.add(c);

    c = new BadCall("short sample slice", G + "samples[2] has length 5, a 3 x 2 slice needs 6");
    c.samples[2] = new short[5];
    calls.add(c);
    c = new BadCall("long marker slice", G + "markers[1] has length 7, a 3 x 2 slice needs 6");
    c.markers[1] = new int[7];
    calls.add(c);
    c = new BadCall("short label slice", G + "labels[2] has length 0, a 3 x 2 slice needs 6");
    c.labels[2] = new int[0];
    calls.add(c);
    c = new BadCall("long mean slice", G + "meanValues[0] has length 12, a 3 x 2 slice needs 6")
            .ofMeans();
    c.means[0] = untouchedMeans(1, 12)[0];
    calls.add(c);
    c = new BadCall("short mask slice", G + "mask[1] has length 3, a 3 x 2 slice needs 6");
    c.options = c.options.withSliceMask(new byte[][] {new byte[6], new byte[3], new byte[6]});
    calls.add(c);

    c = new BadCall("fewer marker slices", G + "markers has 2 slices, samples has 3");
    c.markers = new int[2][6];
    calls.add(c);
    c = new BadCall("more label slices", G + "labels has 4 slices, samples has 3");
    c.labels = untouchedLabels(4, 6);
    calls.add(c);
    c = new BadCall("fewer mean slices", G + "meanValues has 1 slices, samples has 3").ofMeans();
    c.means = untouchedMeans(1, 6);
    calls.add(c);
    c = new BadCall("more mask slices", G + "mask has 5 slices, samples has 3");
    c.options = c.options.withSliceMask(new byte[5][6]);
    calls.add(c);

    c = new BadCall("negative marker", G + "marker -3 at index 8 is negative");
    c.markers[1][2] = -3;
    calls.add(c);
    c = new BadCall(
        "marker above the count", G + "marker 19 at index 17 exceeds the pixel count 18");
    c.markers[2][5] = 19;
    calls.add(c);
    c = new BadCall("marker outside the mask", G + "marker 2 at index 17 lies outside the mask");
    byte[] inside = {1, 1, 1, 1, 1, 1};
    c.options = c.options.withSliceMask(new byte[][] {inside, inside, new byte[6]});
    calls.add(c);
    c = new BadCall(
        "2D connectivity", G + "connectivity 4 is not one of 6, 18 and 26 (or 0) for a volume");
    c.options = c.options.withConnectivity(4);
    calls.add(c);
    c = new BadCall(
        "negative growth limit", G + "the growth limit must be a number of at least 0, got -1");
    c.options = c.options.withGrowthLimit(-1);
    calls.add(c);
    return calls.toArray(new BadCall[0]);
  }

  private static void expectThrows(
      String what, Class<? extends Throwable> type, String message, TestRunner.Case call) {
    try {
      call.run();
    } catch (Throwable e) {
      if (e.getClass() != type) {
        throw new AssertionError(what + ": expected " + type.getSimpleName() + ", got " + e, e);
      }
      Expect.equal(what + ": message", message, e.getMessage());
      return;
    }
    throw new AssertionError(what + ": expected " + type.getSimpleName() + " \"" + message + "\"");
  }

  private static void badShapes() {
    String v = "GreySlices.volume(): ";
    Class<IllegalArgumentException> iae = IllegalArgumentException.class;
    expectThrows("null", NullPointerException.class, v + "slices is null",
        () -> GreySlices.volume((byte[][]) null, 2, 2));
    expectThrows("width 0", iae, v + "width must be at least 1, got 0",
        () -> GreySlices.volume(new byte[1][0], 0, 2));
    expectThrows("height -1", iae, v + "height must be at least 1, got -1",
        () -> GreySlices.volume(new short[1][0], 2, -1));
    expectThrows("no slice", iae, v + "depth must be at least 1, got 0",
        () -> GreySlices.volume(new float[0][], 2, 2));
    expectThrows("slice beyond a Java array", iae,
        v + "a 65536 x 32768 slice has more than 2147483647 elements, the longest Java array",
        () -> GreySlices.volume(new byte[1][0], 65536, 32768));
  }

  /** A mask of the other shape is refused before anything runs, by every entry. */
  private static void otherMaskShape() {
    int[] labels = MarkerFixtures.filledInts(4, UNTOUCHED);
    expectThrows("slice mask, one-array entry", IllegalArgumentException.class,
        G + "the mask is given slice by slice (SegmentOptions.withSliceMask), which only a volume"
            + " given slice by slice takes; give it as one array (withMask)",
        ()
            -> SrgSegmenter.segmentGrey(GreySamples.volume(new byte[4], 2, 2, 1), new int[4],
                labels, SegmentOptions.defaults().withSliceMask(new byte[1][4])));
    MarkerFixtures.ints("labels", MarkerFixtures.filledInts(4, UNTOUCHED), labels);
    expectThrows("slice mask, allocating markers entry", IllegalArgumentException.class,
        "segment(): the mask is given slice by slice (SegmentOptions.withSliceMask), which only a"
            + " volume given slice by slice takes; give it as one array (withMask)",
        ()
            -> SrgSegmenter.segment(new byte[12], new int[4], 2, 2,
                SegmentOptions.defaults().withSliceMask(new byte[1][4])));
    int[][] sliceLabels = untouchedLabels(1, 4);
    expectThrows("one-array mask, slice entry", IllegalArgumentException.class,
        G + "a volume given slice by slice takes its mask slice by slice too"
            + " (SegmentOptions.withSliceMask), not as one array",
        ()
            -> SrgSegmenter.segmentGrey(GreySlices.volume(new byte[1][4], 2, 2), new int[1][4],
                sliceLabels, SegmentOptions.defaults().withMask(new byte[4])));
    MarkerFixtures.ints("slice labels", MarkerFixtures.filledInts(4, UNTOUCHED), sliceLabels[0]);
    SegmentOptions both =
        SegmentOptions.defaults().withMask(new byte[4]).withSliceMask(new byte[2][4]);
    Expect.equal("a slice mask replaces the one-array mask", null, both.mask());
    Expect.equal("and the other way", null, both.withMask(new byte[4]).sliceMask());
    Expect.contains("described", "mask=2 slices", both.toString());
  }

  /** What Java's types never pass: samples that are not byte[][], short[][] or float[][]. */
  private static void otherSamples() {
    int[][] labels = untouchedLabels(1, 4);
    for (Object[] samples : new Object[][] {new int[1][4], new Object[1], new double[1][4]}) {
      expectThrows(samples.getClass().getSimpleName(), IllegalArgumentException.class,
          "caller(): samples is not a byte[][], short[][] or float[][]",
          ()
              -> SrgSegmenter.segmentGreySlicesNative("caller()", samples, new int[1][4], labels,
                  null, 2, 2, false, 0, null, false, 0, null));
    }
    MarkerFixtures.ints("labels", MarkerFixtures.filledInts(4, UNTOUCHED), labels[0]);
  }
}
