// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import static tarnex.segment.algorithm.Fixtures.grey;
import static tarnex.segment.algorithm.MarkerFixtures.ints;
import static tarnex.segment.algorithm.MarkerFixtures.run;

import java.awt.image.BufferedImage;
import java.util.Random;

/**
 * What the markers entry returns: labels in both growing modes, any number of groups, the two-group
 * case against {@code segment}, mean colours, the options type and the BufferedImage forms.
 */
public final class MarkersResultsTest {
  private static final SegmentOptions GREY = SegmentOptions.defaults().withMode(Mode.GRAY);

  // A 3 x 2 grey job that can be followed by hand: pixels leave the queue as 3, 1, 5, 4.
  private static final byte[] HAND_IMAGE = grey(10, 12, 50, 11, 40, 52);
  private static final int[] HAND_MARKERS = {1, 0, 2, 0, 0, 0};

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    tests.run("hand example in both modes", MarkersResultsTest::handExample);
    tests.run("no marker leaves every pixel at 0", MarkersResultsTest::noMarker);
    tests.run("every pixel its own group", MarkersResultsTest::everyPixelItsOwnGroup);
    tests.run("two groups equal segment()", MarkersResultsTest::twoGroupsEqualSegment);
    tests.run("flat regions show their colour", MarkersResultsTest::flatRegionsShowTheirColour);
    tests.run("options: defaults and copies", MarkersResultsTest::options);
    tests.run("allocating forms equal the filling one", MarkersResultsTest::allocatingForms);
    tests.run("packing BufferedImages of several types", MarkersResultsTest::packing);
    tests.run("BufferedImage overload", MarkersResultsTest::bufferedImageOverload);
    tests.finish();
  }

  private static void handExample() {
    ints("nearest", new int[] {1, 1, 2, 1, 2, 2}, run(HAND_IMAGE, HAND_MARKERS, 3, 2, GREY).labels);
    ints("boundaries", new int[] {1, -1, 2, 1, -1, 2},
        run(HAND_IMAGE, HAND_MARKERS, 3, 2, GREY.withBoundaries(true)).labels);
  }

  private static void noMarker() {
    MarkerFixtures.Outputs out = run(HAND_IMAGE, new int[6], 3, 2, SegmentOptions.defaults());
    ints("labels", new int[6], out.labels);
    Expect.bytes("colours", new byte[18], out.colours);
  }

  private static void everyPixelItsOwnGroup() {
    int width = 100;
    int height = 100;
    int[] markers = new int[width * height];
    for (int i = 0; i < markers.length; i++) {
      markers[i] = markers.length - i;
    }
    byte[] image = Fixtures.randomImage(new Random(3), markers.length);
    MarkerFixtures.Outputs out = run(image, markers, width, height,
        SegmentOptions.defaults().withMode(Mode.RGB).withBoundaries(true));
    ints("labels", markers, out.labels);
    Expect.bytes("colours", image, out.colours);
  }

  private static void twoGroupsEqualSegment() {
    Random random = new Random(5);
    for (int trial = 0; trial < 30; trial++) {
      int width = 1 + random.nextInt(40);
      int height = 1 + random.nextInt(40);
      int n = width * height;
      byte[] image = Fixtures.randomImage(random, n);
      int[] markers = MarkerFixtures.randomMarkers(random, n, 2, 1 + trial);
      byte[] mask = new byte[n];
      for (int i = 0; i < n; i++) {
        mask[i] = (byte) markers[i];
      }
      for (int mode : new int[] {SrgSegmenter.MODE_LUV, SrgSegmenter.MODE_RGB, 2, 7}) {
        byte[] bytes = Fixtures.run(image, mask, width, height, mode);
        int[] expected = new int[n];
        for (int i = 0; i < n; i++) {
          expected[i] = bytes[i] == -1 ? 0 : bytes[i];
        }
        int[] labels = run(image, markers, width, height, GREY.withMode(Mode.of(mode))).labels;
        ints("trial " + trial + " mode " + mode, expected, labels);
      }
    }
  }

  // Two flat patches, each grown from one seed: a region's mean is its colour.
  private static void flatRegionsShowTheirColour() {
    byte[] a = Fixtures.bytes(200, 30, 91);
    byte[] b = Fixtures.bytes(4, 250, 128);
    byte[] image = new byte[24];
    byte[] greyMeans = new byte[24];
    for (int i = 0; i < 8; i++) {
      boolean left = i % 4 < 2;
      System.arraycopy(left ? a : b, 0, image, 3 * i, 3);
      java.util.Arrays.fill(greyMeans, 3 * i, 3 * i + 3, (byte) (left ? 107 : 127));
    }
    int[] markers = {1, 0, 0, 0, 0, 0, 0, 2};
    for (int mode : new int[] {SrgSegmenter.MODE_LUV, SrgSegmenter.MODE_RGB}) {
      Expect.bytes(
          "mode " + mode, image, run(image, markers, 4, 2, GREY.withMode(Mode.of(mode))).colours);
    }
    Expect.bytes("grey", greyMeans, run(image, markers, 4, 2, GREY).colours);
  }

  private static void options() {
    SegmentOptions defaults = SegmentOptions.defaults();
    Expect.equal("default mode", Mode.LUV, defaults.mode());
    Expect.equal("default boundaries", false, defaults.boundaries());
    Expect.equal("default listener", null, defaults.progressListener());
    Expect.equal("default mean colours", false, defaults.meanColours());
    ProgressListener listener = fraction -> true;
    SegmentOptions changed = defaults.withMode(Mode.RGB)
                                 .withBoundaries(true)
                                 .withProgressListener(listener)
                                 .withMeanColours(true);
    Expect.equal("mode", Mode.RGB, changed.mode());
    Expect.equal("boundaries", true, changed.boundaries());
    Expect.equal("listener", listener, changed.progressListener());
    Expect.equal("mean colours", true, changed.meanColours());
    Expect.equal("defaults unchanged", false, SegmentOptions.defaults().boundaries());
    try {
      defaults.withMode(null);
      throw new AssertionError("null mode accepted");
    } catch (NullPointerException expected) {
      // a mode is required
    }
    // The numbers of the modes are the int constants; any other number means L*u*v*.
    int[][] codes = {{SrgSegmenter.MODE_LUV, 0}, {SrgSegmenter.MODE_RGB, 1},
        {SrgSegmenter.MODE_GRAY, 2}, {7, 0}, {-1, 0}, {Integer.MIN_VALUE, 0}};
    for (int[] code : codes) {
      Expect.equal("Mode.of(" + code[0] + ")", Mode.values()[code[1]], Mode.of(code[0]));
    }
    for (Mode mode : Mode.values()) {
      Expect.equal("code of " + mode, mode, Mode.of(mode.code()));
    }
  }

  private static void allocatingForms() {
    Random random = new Random(9);
    int width = 31;
    int height = 23;
    byte[] image = Fixtures.randomImage(random, width * height);
    int[] markers = MarkerFixtures.randomMarkers(random, width * height, 40, 9);
    SegmentOptions options = SegmentOptions.defaults().withBoundaries(true);
    MarkerFixtures.Outputs filled = run(image, markers, width, height, options);

    Segmentation plain = SrgSegmenter.segment(image, markers, width, height, options);
    ints("labels", filled.labels, plain.labels());
    Expect.equal("no mean colours unless asked", null, plain.meanColours());
    Expect.equal("size", width + " x " + height, plain.width() + " x " + plain.height());

    Segmentation coloured =
        SrgSegmenter.segment(image, markers, width, height, options.withMeanColours(true));
    Expect.bytes("mean colours", filled.colours, coloured.meanColours());

    int[] labelsOnly = MarkerFixtures.filledInts(width * height, 5);
    SrgSegmenter.segmentMarkers(image, markers, labelsOnly, width, height, options);
    ints("labels without colours", filled.labels, labelsOnly);
  }

  private static void packing() {
    int[][] argb = {{0xff102030, 0x00fefdfc, 0x7f000000}, {0x80ffffff, 0xff0a0b0c, 0x12345678}};
    byte[] expected = Fixtures.bytes(0x10, 0x20, 0x30, 0xfe, 0xfd, 0xfc, 0, 0, 0, 0xff, 0xff, 0xff,
        0x0a, 0x0b, 0x0c, 0x34, 0x56, 0x78);
    for (int type : new int[] {BufferedImage.TYPE_INT_RGB, BufferedImage.TYPE_INT_ARGB,
             BufferedImage.TYPE_INT_BGR, BufferedImage.TYPE_3BYTE_BGR,
             BufferedImage.TYPE_4BYTE_ABGR}) {
      BufferedImage image = new BufferedImage(3, 2, type);
      for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 3; x++) {
          // Opaque colours, so that no type premultiplies or drops them.
          image.setRGB(x, y, argb[y][x] | 0xff000000);
        }
      }
      Expect.bytes("type " + type, expected, RgbPacking.pack(image));
      Expect.bytes("round trip, type " + type, expected,
          RgbPacking.pack(RgbPacking.unpack(RgbPacking.pack(image), 3, 2)));
    }
    BufferedImage translucent = new BufferedImage(1, 1, BufferedImage.TYPE_INT_ARGB);
    translucent.setRGB(0, 0, 0x01a0b0c0);
    Expect.bytes("alpha ignored", Fixtures.bytes(0xa0, 0xb0, 0xc0), RgbPacking.pack(translucent));
    BufferedImage gray = new BufferedImage(2, 1, BufferedImage.TYPE_BYTE_GRAY);
    byte[] greyPacked = RgbPacking.pack(gray);
    Expect.bytes("grey image", new byte[6], greyPacked);
  }

  private static void bufferedImageOverload() {
    Random random = new Random(11);
    int width = 27;
    int height = 19;
    byte[] packed = Fixtures.randomImage(random, width * height);
    BufferedImage image = RgbPacking.unpack(packed, width, height);
    int[] markers = MarkerFixtures.randomMarkers(random, width * height, 6, 20);
    SegmentOptions options = GREY.withMeanColours(true);
    Segmentation result = SrgSegmenter.segment(image, markers, options);
    MarkerFixtures.Outputs expected = run(packed, markers, width, height, options);
    ints("labels", expected.labels, result.labels());
    Expect.bytes("mean colours", expected.colours, result.meanColours());
  }
}
