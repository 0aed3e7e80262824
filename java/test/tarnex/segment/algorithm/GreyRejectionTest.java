// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import static tarnex.segment.algorithm.GreyFixtures.Depth;
import static tarnex.segment.algorithm.GreyFixtures.Shape;
import static tarnex.segment.algorithm.MarkerFixtures.UNTOUCHED;
import static tarnex.segment.algorithm.MarkerFixtures.filledInts;

import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Calls of the grey entries, and of the markers entry with the growth controls, outside their
 * contract: each ends with the named exception and its message and writes no output, in every
 * value depth and form.
 */
public final class GreyRejectionTest {
  private static final float UNTOUCHED_MEAN = -42f;

  /** One call; the fields default to a valid 3 x 3 image with seeds of groups 1 and 2. */
  private static final class BadCall {
    final String name;
    final String message;
    Depth depth = Depth.BYTES;
    boolean imageNull;
    int imageLength = -1; // -1: one value per element of a 3 x 3 grid, 27 for a volume
    int[] markers = {1, 0, 0, 0, 0, 0, 0, 0, 2};
    int[] labels = filledInts(9, UNTOUCHED);
    float[] means = filledMeans(9);
    Shape shape = new Shape(3, 3, 0);
    SegmentOptions options = SegmentOptions.defaults();
    boolean allocating;
    boolean madeSamples = true; // false: the samples themselves are refused, with this message
    Class<? extends Throwable> expected = IllegalArgumentException.class;

    BadCall(String name, String message) {
      this.name = name;
      this.message = message;
    }

    BadCall volume() {
      shape = new Shape(3, 3, 3);
      markers = new int[27];
      markers[0] = 1;
      labels = filledInts(27, UNTOUCHED);
      means = filledMeans(27);
      return this;
    }

    BadCall npe() {
      expected = NullPointerException.class;
      return this;
    }

    /** A fault of the samples' own, found when they are made. */
    BadCall ofSamples() {
      madeSamples = false;
      return this;
    }

    GreySamples samples() {
      if (imageNull) {
        return null;
      }
      int n = imageLength >= 0 ? imageLength : shape.volume ? 27 : 9;
      return shape.samples(depth.array(new double[n]));
    }
  }

  private static float[] filledMeans(int n) {
    float[] means = new float[n];
    Arrays.fill(means, UNTOUCHED_MEAN);
    return means;
  }

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    for (Depth depth : Depth.values()) {
      for (BadCall call : badCalls(depth)) {
        tests.run(depth + ": " + call.name, () -> expectRejected(call));
      }
    }
    tests.run("bad options", GreyRejectionTest::badOptions);
    tests.run("markers entry: bad controls", GreyRejectionTest::markersEntryControls);
    tests.run("grey BufferedImage of another type", GreyRejectionTest::colourBufferedImage);
    tests.run("grey statistics of a colour result", GreyRejectionTest::statisticsOfColour);
    tests.run(
        "the native method refuses what Java never passes", GreyRejectionTest::nativeMethodRefuses);
    tests.finish();
  }

  private static List<BadCall> badCalls(Depth depth) {
    String g = "segmentGrey(): ";
    String i = "GreySamples.image(): ";
    String v = "GreySamples.volume(): ";
    List<BadCall> calls = new ArrayList<>();
    BadCall c;

    c = new BadCall("null samples", g + "samples is null").npe();
    c.imageNull = true;
    calls.add(c);
    c = new BadCall("null markers", g + "markers is null").npe();
    c.markers = null;
    calls.add(c);
    c = new BadCall("null labels", g + "labels is null").npe();
    c.labels = null;
    calls.add(c);
    c = new BadCall("null options", g + "options is null").npe();
    c.options = null;
    calls.add(c);
    c = new BadCall("null volume markers", g + "markers is null").volume().npe();
    c.markers = null;
    calls.add(c);

    c = new BadCall("width 0", i + "width must be at least 1, got 0").ofSamples();
    c.shape = new Shape(0, 3, 0);
    calls.add(c);
    c = new BadCall("height -1", i + "height must be at least 1, got -1").ofSamples();
    c.shape = new Shape(3, -1, 0);
    calls.add(c);
    c = new BadCall("depth 0", v + "depth must be at least 1, got 0").volume().ofSamples();
    c.shape = new Shape(3, 3, 0, true);
    calls.add(c);
    c = new BadCall(
        "image beyond 2^31 - 1 pixels", i + "a 65536 x 32768 image has more than 2147483647 pixels")
            .ofSamples();
    c.shape = new Shape(65536, 32768, 0);
    calls.add(c);
    c = new BadCall("volume beyond 2^31 - 1 voxels",
        v + "a 2048 x 1024 x 1024 volume has more than 2147483647 voxels")
            .volume()
            .ofSamples();
    c.shape = new Shape(2048, 1024, 1024);
    calls.add(c);
    c = new BadCall("volume whose w * h alone overflows",
        v + "a 65536 x 65536 x 1 volume has more than 2147483647 voxels")
            .volume()
            .ofSamples();
    c.shape = new Shape(65536, 65536, 1);
    calls.add(c);
    // 1024^3 voxels fit: the samples are refused only for their length.
    c = new BadCall(
        "1024^3 fits", v + "samples has length 27, a 1024 x 1024 x 1024 volume needs 1073741824")
            .volume()
            .ofSamples();
    c.shape = new Shape(1024, 1024, 1024);
    c.imageLength = 27;
    calls.add(c);
    c = new BadCall("short samples", i + "samples has length 8, a 3 x 3 image needs 9").ofSamples();
    c.imageLength = 8;
    calls.add(c);

    for (boolean allocating : new boolean[] {false, true}) {
      c = new BadCall("short markers" + (allocating ? ", allocating" : ""),
          g + "markers has length 8, a 3 x 3 image needs 9");
      c.markers = new int[8];
      c.allocating = allocating;
      calls.add(c);
    }
    c = new BadCall("short labels", g + "labels has length 8, a 3 x 3 image needs 9");
    c.labels = filledInts(8, UNTOUCHED);
    calls.add(c);
    c = new BadCall("short means", g + "meanValues has length 8, a 3 x 3 image needs 9");
    c.means = filledMeans(8);
    calls.add(c);
    c = new BadCall("short volume labels", g + "labels has length 26, a 3 x 3 x 3 volume needs 27")
            .volume();
    c.labels = filledInts(26, UNTOUCHED);
    calls.add(c);
    for (boolean allocating : new boolean[] {false, true}) {
      c = new BadCall("short mask" + (allocating ? ", allocating" : ""),
          g + "mask has length 26, a 3 x 3 x 3 volume needs 27")
              .volume();
      c.options = c.options.withMask(new byte[26]);
      c.allocating = allocating;
      calls.add(c);
    }

    for (int connectivity : new int[] {6, 18, 26}) {
      c = new BadCall("connectivity " + connectivity + " for an image",
          g + "connectivity " + connectivity + " is not one of 4 and 8 (or 0) for an image");
      c.options = c.options.withConnectivity(connectivity);
      calls.add(c);
    }
    for (int connectivity : new int[] {4, 8}) {
      c = new BadCall("connectivity " + connectivity + " for a volume",
          g + "connectivity " + connectivity + " is not one of 6, 18 and 26 (or 0) for a volume")
              .volume();
      c.options = c.options.withConnectivity(connectivity);
      calls.add(c);
    }

    // The native library checks the markers for every form.
    for (boolean allocating : new boolean[] {false, true}) {
      String form = allocating ? ", allocating" : "";
      c = new BadCall("negative marker" + form, g + "marker -1 at index 4 is negative");
      c.markers = new int[] {1, 0, 0, 0, -1, 0, 0, 0, 0};
      c.allocating = allocating;
      calls.add(c);
      c = new BadCall(
          "marker above the count" + form, g + "marker 10 at index 8 exceeds the pixel count 9");
      c.markers = new int[] {1, 0, 0, 0, 0, 0, 0, 0, 10};
      c.allocating = allocating;
      calls.add(c);
      c = new BadCall(
          "marker outside the mask" + form, g + "marker 1 at index 0 lies outside the mask")
              .volume();
      byte[] mask = new byte[27];
      Arrays.fill(mask, (byte) 1);
      mask[0] = 0;
      c.options = c.options.withMask(mask);
      c.allocating = allocating;
      calls.add(c);
    }
    for (BadCall call : calls) {
      call.depth = depth;
    }
    return calls;
  }

  private static void expectRejected(BadCall call) {
    if (!call.madeSamples) {
      expectThrown(call, call::samples);
    } else {
      GreySamples samples = call.samples();
      for (boolean withMeans :
          call.allocating ? new boolean[] {false} : new boolean[] {false, true}) {
        int[] labelsBefore = call.labels == null ? null : call.labels.clone();
        float[] meansBefore = call.means.clone();
        boolean thrown = expectThrown(call, () -> {
          if (call.allocating) {
            SrgSegmenter.segmentGrey(samples, call.markers, call.options);
          } else if (withMeans) {
            SrgSegmenter.segmentGrey(samples, call.markers, call.labels, call.means, call.options);
          } else {
            SrgSegmenter.segmentGrey(samples, call.markers, call.labels, call.options);
          }
        });
        if (thrown) {
          MarkerFixtures.ints("labels", labelsBefore, call.labels);
          GreyFixtures.floats("means", meansBefore, call.means);
        } else if (withMeans || !call.message.contains("meanValues")) {
          // Only the form with means sees a bad meanValues array.
          throw new AssertionError("no exception" + (withMeans ? " with means" : ""));
        }
      }
    }
    expectValidCallWorks(call.depth);
  }

  /** Whether the call threw; if it did, the exception must be the one the call names. */
  private static boolean expectThrown(BadCall call, Runnable run) {
    try {
      run.run();
    } catch (Throwable thrown) {
      Expect.equal("exception", call.expected, thrown.getClass());
      Expect.equal("message", call.message, thrown.getMessage());
      return true;
    }
    if (!call.madeSamples) {
      throw new AssertionError("samples made");
    }
    return false;
  }

  private static void expectValidCallWorks(Depth depth) {
    MarkerFixtures.ints("valid call afterwards", new int[] {1, 2, 1, 2},
        GreyFixtures
            .run(depth, new double[] {10, 90, 10, 90}, new int[] {1, 2, 0, 0}, new Shape(2, 2, 0),
                SegmentOptions.defaults())
            .labels());
  }

  private interface Call {
    void run();
  }

  private static void expectThrows(String what, String message, Call call) {
    try {
      call.run();
    } catch (IllegalArgumentException thrown) {
      Expect.equal(what, message, thrown.getMessage());
      return;
    }
    throw new AssertionError(what + ": no exception");
  }

  /**
   * The options take any number; a call refuses what no grid takes, before it writes anything, with
   * the native library's message.
   */
  private static void badOptions() {
    SegmentOptions o = SegmentOptions.defaults();
    GreySamples samples = GreySamples.image(new byte[] {1, 2, 3, 4}, 2, 2);
    int[] markers = {1, 0, 0, 2};
    String g = "segmentGrey(): ";
    Object[][] cases = {
        {o.withConnectivity(-8), g + "connectivity -8 is not one of 4 and 8 (or 0) for an image"},
        {o.withConnectivity(5), g + "connectivity 5 is not one of 4 and 8 (or 0) for an image"},
        {o.withConnectivity(27), g + "connectivity 27 is not one of 4 and 8 (or 0) for an image"},
        {o.withGrowthLimit(Double.NaN),
            g + "the growth limit must be a number of at least 0, got NaN"},
        {o.withGrowthLimit(-1), g + "the growth limit must be a number of at least 0, got -1"},
        {o.withGrowthLimit(Double.NEGATIVE_INFINITY),
            g + "the growth limit must be a number of at least 0, got -infinity"},
    };
    for (Object[] c : cases) {
      SegmentOptions options = (SegmentOptions) c[0];
      int[] labels = filledInts(4, UNTOUCHED);
      expectThrows(options.toString(), (String) c[1],
          () -> SrgSegmenter.segmentGrey(samples, markers, labels, options));
      MarkerFixtures.ints("labels", filledInts(4, UNTOUCHED), labels);
    }
    Expect.equal("-0 is a limit", -0.0, o.withGrowthLimit(-0.0).growthLimit().getAsDouble());
    MarkerFixtures.ints("a limit of -0", new int[] {1, 0, 0, 2},
        SrgSegmenter.segmentGrey(samples, markers, o.withGrowthLimit(-0.0)).labels());
  }

  /** The markers entry refuses the controls it cannot take, writing nothing. */
  private static void markersEntryControls() {
    byte[] image = Fixtures.grey(10, 12, 50, 11, 40, 52);
    int[] markers = {1, 0, 2, 0, 0, 0};
    byte[] outside = {0, 1, 1, 1, 1, 1};
    String f = "segmentMarkers(): ";
    Object[][] cases = {
        {SegmentOptions.defaults().withConnectivity(6),
            f + "connectivity 6 is not one of 4 and 8 (or 0) for an image"},
        {SegmentOptions.defaults().withMask(new byte[5]),
            f + "mask has length 5, a 3 x 2 image needs 6"},
        {SegmentOptions.defaults().withMask(outside),
            f + "marker 1 at index 0 lies outside the mask"},
    };
    for (Object[] c : cases) {
      SegmentOptions options = (SegmentOptions) c[0];
      int[] labels = filledInts(6, UNTOUCHED);
      expectThrows(options.toString(), (String) c[1],
          () -> SrgSegmenter.segmentMarkers(image, markers, labels, 3, 2, options));
      MarkerFixtures.ints("labels", filledInts(6, UNTOUCHED), labels);
      expectThrows(options + ", allocating", ((String) c[1]).replace(f, "segment(): "),
          () -> SrgSegmenter.segment(image, markers, 3, 2, options));
    }
  }

  private static void colourBufferedImage() {
    BufferedImage image = new BufferedImage(2, 2, BufferedImage.TYPE_INT_RGB);
    expectThrows("TYPE_INT_RGB",
        "GreySamples.of(): a grey image must be of TYPE_USHORT_GRAY or TYPE_BYTE_GRAY, got type 1",
        () -> GreySamples.of(image));
  }

  private static void statisticsOfColour() {
    Segmentation colour = SrgSegmenter.segment(
        Fixtures.grey(1, 2, 3, 4), new int[] {1, 0, 0, 2}, 2, 2, SegmentOptions.defaults());
    expectThrows("colour",
        "GreyRegionStatistics.of(): the segmentation is not of a grey image or"
            + " volume; RegionStatistics.of() gives the statistics of a colour one",
        () -> GreyRegionStatistics.of(colour));
  }

  /**
   * The native method that the grey entries share, called as reflection could call it, with what
   * the Java entries never pass: each fault is refused with an exception, no output written.
   */
  private static void nativeMethodRefuses() {
    Object[][] cases = {
        {"a string", "segmentGrey(): samples is not a byte[], short[] or float[]",
            IllegalArgumentException.class},
        {new int[9], "segmentGrey(): samples is not a byte[], short[] or float[]",
            IllegalArgumentException.class},
        {new short[8], "segmentGrey(): samples has length 8, a 3 x 3 image needs 9",
            IllegalArgumentException.class},
        {null, "segmentGrey(): samples is null", NullPointerException.class},
    };
    for (Object[] c : cases) {
      int[] labels = filledInts(9, UNTOUCHED);
      try {
        SrgSegmenter.segmentGreyNative("segmentGrey()", c[0], new int[9], labels, null, 3, 3, 1,
            false, false, 0, null, false, 0, null, true);
        throw new AssertionError("no exception for " + c[1]);
      } catch (RuntimeException thrown) {
        Expect.equal("exception", c[2], thrown.getClass());
        Expect.equal("message", c[1], thrown.getMessage());
      }
      MarkerFixtures.ints("labels", filledInts(9, UNTOUCHED), labels);
    }
  }
}
