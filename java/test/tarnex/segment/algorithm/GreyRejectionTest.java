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

    Object image() {
      if (imageNull) {
        return null;
      }
      int n = imageLength >= 0 ? imageLength : shape.volume ? 27 : 9;
      return depth.array(new double[n]);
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
    tests.run("statistics without mean values", GreyRejectionTest::statisticsWithoutMeans);
    tests.finish();
  }

  private static List<BadCall> badCalls(Depth depth) {
    String g = "segmentGrey(): ";
    String v = "segmentGreyVolume(): ";
    List<BadCall> calls = new ArrayList<>();
    BadCall c;

    c = new BadCall("null image", g + "image is null").npe();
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
    c = new BadCall("null volume markers", v + "markers is null").volume().npe();
    c.markers = null;
    calls.add(c);

    c = new BadCall("width 0", g + "width must be at least 1, got 0");
    c.shape = new Shape(0, 3, 0);
    calls.add(c);
    c = new BadCall("height -1", g + "height must be at least 1, got -1");
    c.shape = new Shape(3, -1, 0);
    calls.add(c);
    c = new BadCall("depth 0", v + "depth must be at least 1, got 0").volume();
    c.shape = new Shape(3, 3, 0, true);
    calls.add(c);
    c = new BadCall("image beyond 2^31 - 1 pixels",
        g + "a 65536 x 32768 image has more than 2147483647 pixels");
    c.shape = new Shape(65536, 32768, 0);
    calls.add(c);
    c = new BadCall("volume beyond 2^31 - 1 voxels",
        v + "a 2048 x 1024 x 1024 volume has more than 2147483647 voxels")
            .volume();
    c.shape = new Shape(2048, 1024, 1024);
    calls.add(c);
    c = new BadCall("volume whose w * h alone overflows",
        v + "a 65536 x 65536 x 1 volume has more than 2147483647 voxels")
            .volume();
    c.shape = new Shape(65536, 65536, 1);
    calls.add(c);
    // 1024^3 voxels fit: the call goes on to the array lengths, before allocating anything.
    for (boolean allocating : new boolean[] {false, true}) {
      c = new BadCall("1024^3 fits" + (allocating ? ", allocating" : ""),
          v + "image has length 27, a 1024 x 1024 x 1024 volume needs 1073741824")
              .volume();
      c.shape = new Shape(1024, 1024, 1024);
      c.imageLength = 27;
      c.allocating = allocating;
      calls.add(c);
    }

    c = new BadCall("short image", g + "image has length 8, a 3 x 3 image needs 9");
    c.imageLength = 8;
    calls.add(c);
    c = new BadCall("short markers", g + "markers has length 8, a 3 x 3 image needs 9");
    c.markers = new int[8];
    calls.add(c);
    c = new BadCall("short labels", g + "labels has length 8, a 3 x 3 image needs 9");
    c.labels = filledInts(8, UNTOUCHED);
    calls.add(c);
    c = new BadCall("short means", g + "meanValues has length 8, a 3 x 3 image needs 9");
    c.means = filledMeans(8);
    calls.add(c);
    c = new BadCall("short volume labels", v + "labels has length 26, a 3 x 3 x 3 volume needs 27")
            .volume();
    c.labels = filledInts(26, UNTOUCHED);
    calls.add(c);
    for (boolean allocating : new boolean[] {false, true}) {
      c = new BadCall("short mask" + (allocating ? ", allocating" : ""),
          v + "mask has length 26, a 3 x 3 x 3 volume needs 27")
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
          v + "connectivity " + connectivity + " is not one of 6, 18 and 26 (or 0) for a volume")
              .volume();
      c.options = c.options.withConnectivity(connectivity);
      calls.add(c);
    }

    // The fill forms leave the markers to the native library, the allocating ones check them
    // first; the messages are the same.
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
          "marker outside the mask" + form, v + "marker 1 at index 0 lies outside the mask")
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
    for (boolean withMeans :
        call.allocating ? new boolean[] {false} : new boolean[] {false, true}) {
      int[] labelsBefore = call.labels == null ? null : call.labels.clone();
      float[] meansBefore = call.means.clone();
      try {
        if (call.allocating) {
          allocate(call);
        } else {
          GreyFixtures.fill(call.image(), call.markers, call.labels, withMeans ? call.means : null,
              call.shape, call.options);
        }
      } catch (Throwable thrown) {
        Expect.equal("exception", call.expected, thrown.getClass());
        Expect.equal("message", call.message, thrown.getMessage());
        MarkerFixtures.ints("labels", labelsBefore, call.labels);
        GreyFixtures.floats("means", meansBefore, call.means);
        continue;
      }
      // Only the form with means sees a bad meanValues array.
      if (withMeans || !call.message.contains("meanValues")) {
        throw new AssertionError("no exception" + (withMeans ? " with means" : ""));
      }
    }
    expectValidCallWorks(call.depth);
  }

  private static void allocate(BadCall call) {
    Object image = call.image();
    Shape s = call.shape;
    if (s.volume) {
      if (image instanceof byte[]) {
        SrgSegmenter.segmentGreyVolume(
            (byte[]) image, call.markers, s.width, s.height, s.depth, call.options);
      } else if (image instanceof short[]) {
        SrgSegmenter.segmentGreyVolume(
            (short[]) image, call.markers, s.width, s.height, s.depth, call.options);
      } else {
        SrgSegmenter.segmentGreyVolume(
            (float[]) image, call.markers, s.width, s.height, s.depth, call.options);
      }
    } else if (image instanceof byte[]) {
      SrgSegmenter.segmentGrey((byte[]) image, call.markers, s.width, s.height, call.options);
    } else if (image instanceof short[]) {
      SrgSegmenter.segmentGrey((short[]) image, call.markers, s.width, s.height, call.options);
    } else {
      SrgSegmenter.segmentGrey((float[]) image, call.markers, s.width, s.height, call.options);
    }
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

  /** The options refuse what no grid takes, when they are made. */
  private static void badOptions() {
    SegmentOptions o = SegmentOptions.defaults();
    for (int c : new int[] {-8, 1, 5, 7, 27}) {
      expectThrows("connectivity " + c,
          "withConnectivity(): connectivity " + c
              + " is none of 4 and 8 (images), 6, 18 and 26 (volumes) and 0 (the default)",
          () -> o.withConnectivity(c));
    }
    for (double limit :
        new double[] {Double.NaN, -1, -Double.MIN_VALUE, Double.NEGATIVE_INFINITY}) {
      expectThrows("limit " + limit,
          "withGrowthLimit(): the growth limit must be a number of at least 0, got " + limit,
          () -> o.withGrowthLimit(limit));
    }
    Expect.equal("-0 is a limit", -0.0, o.withGrowthLimit(-0.0).growthLimit().getAsDouble());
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
        "segmentGrey(): a grey image must be of TYPE_USHORT_GRAY or TYPE_BYTE_GRAY, got type 1",
        () -> SrgSegmenter.segmentGrey(image, new int[4], SegmentOptions.defaults()));
  }

  private static void statisticsWithoutMeans() {
    Segmentation plain = SrgSegmenter.segmentGrey(
        new byte[] {1, 2, 3, 4}, new int[] {1, 0, 0, 2}, 2, 2, SegmentOptions.defaults());
    expectThrows("no means",
        "GreyRegionStatistics.of(): the segmentation has no mean values; ask for them with"
            + " withMeanColours(true)",
        () -> GreyRegionStatistics.of(plain));
  }
}
