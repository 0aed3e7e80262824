// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.awt.image.BufferedImage;
import java.util.concurrent.CancellationException;

/**
 * The forms of {@code segment} that allocate their results: every fault is refused under their own
 * name, the size and the arrays' lengths before anything image-sized is allocated (the
 * BufferedImage form checks them before it packs the image), and a cancellation from a call inside
 * a listener says whose run it ended.
 */
public final class AllocatingFormsTest {
  /** A valid 3 x 2 grey job with seeds of groups 1 and 2. */
  private static final byte[] IMAGE = Fixtures.grey(10, 12, 50, 11, 40, 52);

  private static final int[] MARKERS = {1, 0, 2, 0, 0, 0};

  /** One call of the packed-bytes form; the fields default to the valid job. */
  private static final class BadCall {
    final String name;
    final String message;
    byte[] image = IMAGE;
    int[] markers = MARKERS;
    int width = 3;
    int height = 2;
    SegmentOptions options = SegmentOptions.defaults().withMeanColours(true);
    Class<? extends Throwable> expected = IllegalArgumentException.class;

    BadCall(String name, String message) {
      this.name = name;
      this.message = message;
    }
  }

  /**
   * A picture whose size is what the test says, and which fails the test if it is read: a call
   * that packs it before it refuses the markers would throw this AssertionError instead.
   */
  private static final class UnreadablePicture extends BufferedImage {
    private final int width;
    private final int height;

    UnreadablePicture(int width, int height) {
      super(1, 1, BufferedImage.TYPE_INT_RGB);
      this.width = width;
      this.height = height;
    }

    @Override
    public int getWidth() {
      return width;
    }

    @Override
    public int getHeight() {
      return height;
    }

    @Override
    public int getRGB(int x, int y) {
      throw new AssertionError("the picture was read");
    }

    @Override
    public int[] getRGB(int x, int y, int w, int h, int[] rgb, int offset, int scansize) {
      throw new AssertionError("the picture was read");
    }
  }

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    for (BadCall call : badCalls()) {
      tests.run("bytes: " + call.name, () -> expectRefused(call));
    }
    tests.run(
        "BufferedImage: checked before it is packed", AllocatingFormsTest::checkedBeforePacking);
    tests.run("packing a picture too large names the limit", AllocatingFormsTest::packingTooLarge);
    tests.run("a listener may segment", AllocatingFormsTest::listenerMaySegment);
    tests.run("an inner call's cancellation names whose run it was",
        AllocatingFormsTest::innerCancellation);
    tests.run("a listener's own CancellationException is relayed",
        AllocatingFormsTest::listenerThrowsCancellation);
    tests.finish();
  }

  private static BadCall[] badCalls() {
    BadCall nullImage = new BadCall("null image", "segment(): image is null");
    nullImage.image = null;
    nullImage.expected = NullPointerException.class;

    BadCall nullMarkers = new BadCall("null markers", "segment(): markers is null");
    nullMarkers.markers = null;
    nullMarkers.expected = NullPointerException.class;

    BadCall nullOptions = new BadCall("null options", "segment(): options is null");
    nullOptions.options = null;
    nullOptions.expected = NullPointerException.class;

    BadCall shortImage =
        new BadCall("short image", "segment(): image has length 17, a 3 x 2 image needs 18");
    shortImage.image = new byte[17];

    BadCall shortMarkers =
        new BadCall("short markers", "segment(): markers has length 5, a 3 x 2 image needs 6");
    shortMarkers.markers = new int[5];

    BadCall zeroWidth = new BadCall("width 0", "segment(): width must be at least 1, got 0");
    zeroWidth.width = 0;

    BadCall negativeHeight =
        new BadCall("negative height", "segment(): height must be at least 1, got -4");
    negativeHeight.height = -4;

    // width * height fits an int, 3 * width * height does not: the mean colours once came to a
    // negative array size here.
    BadCall meanColoursBeyondInt = new BadCall("3 * width * height beyond int, w * h within",
        "segment(): a 40000 x 20000 image needs 2400000000 bytes, more than 2147483647");
    meanColoursBeyondInt.width = 40000;
    meanColoursBeyondInt.height = 20000;

    BadCall pixelsBeyondInt = new BadCall("width * height beyond int",
        "segment(): a 65536 x 65536 image needs 12884901888 bytes, more than 2147483647");
    pixelsBeyondInt.width = 65536;
    pixelsBeyondInt.height = 65536;

    BadCall negativeMarker =
        new BadCall("negative marker", "segment(): marker -1 at index 4 is negative");
    negativeMarker.markers = new int[] {1, 0, 2, 0, -1, 0};

    BadCall largeMarker = new BadCall(
        "marker above the pixel count", "segment(): marker 7 at index 5 exceeds the pixel count 6");
    largeMarker.markers = new int[] {1, 0, 2, 0, 0, 7};

    BadCall cancelling =
        new BadCall("listener that cancels", "segment(): cancelled by the progress listener");
    cancelling.options = cancelling.options.withProgressListener(fraction -> false);
    cancelling.expected = CancellationException.class;

    return new BadCall[] {nullImage, nullMarkers, nullOptions, shortImage, shortMarkers, zeroWidth,
        negativeHeight, meanColoursBeyondInt, pixelsBeyondInt, negativeMarker, largeMarker,
        cancelling};
  }

  private static void expectRefused(BadCall call) {
    Throwable thrown = thrownBy(()
                                    -> SrgSegmenter.segment(call.image, call.markers, call.width,
                                        call.height, call.options));
    Expect.equal("exception", call.expected, thrown.getClass());
    Expect.equal("message", call.message, thrown.getMessage());
  }

  private static void checkedBeforePacking() {
    SegmentOptions options = SegmentOptions.defaults();
    String[][] cases = {
        {"3", "2", "1", "segment(): markers has length 1, a 3 x 2 image needs 6"},
        {"20000", "20000", "1",
            "segment(): markers has length 1, a 20000 x 20000 image needs "
                + "400000000"},
        {"30000", "30000", "1",
            "segment(): a 30000 x 30000 image needs 2700000000 bytes, more "
                + "than 2147483647"},
    };
    for (String[] c : cases) {
      BufferedImage picture = new UnreadablePicture(Integer.parseInt(c[0]), Integer.parseInt(c[1]));
      int[] markers = new int[Integer.parseInt(c[2])];
      Throwable thrown = thrownBy(() -> SrgSegmenter.segment(picture, markers, options));
      Expect.equal(
          c[0] + " x " + c[1] + ": exception", IllegalArgumentException.class, thrown.getClass());
      Expect.equal(c[0] + " x " + c[1] + ": message", c[3], thrown.getMessage());
    }
    Throwable nullOptions =
        thrownBy(() -> SrgSegmenter.segment(new UnreadablePicture(3, 2), MARKERS, null));
    Expect.equal("null options", "segment(): options is null", nullOptions.getMessage());
  }

  private static void packingTooLarge() {
    Throwable thrown = thrownBy(() -> RgbPacking.pack(new UnreadablePicture(46341, 46341)));
    Expect.equal("exception", IllegalArgumentException.class, thrown.getClass());
    Expect.equal("message",
        "RgbPacking.pack(): a 46341 x 46341 image needs 6442464843 bytes, more than 2147483647",
        thrown.getMessage());
  }

  // The listener segments another image at each report; both results are those of calls alone.
  private static void listenerMaySegment() {
    int[] expectedInner =
        SrgSegmenter.segment(IMAGE, new int[] {0, 0, 0, 0, 0, 1}, 3, 2, SegmentOptions.defaults())
            .labels();
    int[] calls = {0};
    SegmentOptions outer = SegmentOptions.defaults().withProgressListener(fraction -> {
      Segmentation inner = SrgSegmenter.segment(
          IMAGE, new int[] {0, 0, 0, 0, 0, 1}, 3, 2, SegmentOptions.defaults());
      MarkerFixtures.ints("inner labels", expectedInner, inner.labels());
      calls[0]++;
      return true;
    });
    Segmentation result = SrgSegmenter.segment(IMAGE, MARKERS, 3, 2, outer);
    MarkerFixtures.ints("outer labels",
        SrgSegmenter.segment(IMAGE, MARKERS, 3, 2, SegmentOptions.defaults()).labels(),
        result.labels());
    Expect.equal("listener called", true, calls[0] > 0);
  }

  private static void innerCancellation() {
    SegmentOptions cancelled = SegmentOptions.defaults().withProgressListener(fraction -> false);
    SegmentOptions outer = SegmentOptions.defaults().withProgressListener(fraction -> {
      SrgSegmenter.segment(IMAGE, MARKERS, 3, 2, cancelled);
      return true;
    });
    int[] labels = MarkerFixtures.filledInts(6, MarkerFixtures.UNTOUCHED);
    Throwable thrown =
        thrownBy(() -> SrgSegmenter.segmentMarkers(IMAGE, MARKERS, labels, 3, 2, outer));
    Expect.equal("exception", CancellationException.class, thrown.getClass());
    Expect.equal("message",
        "segmentMarkers(): ended by a CancellationException thrown in its progress listener, which"
            + " did not cancel this run; thrown there: segment(): cancelled by the progress"
            + " listener",
        thrown.getMessage());
    Expect.equal("cause", CancellationException.class, thrown.getCause().getClass());
    Expect.equal("cause message", "segment(): cancelled by the progress listener",
        thrown.getCause().getMessage());
    MarkerFixtures.ints("labels", MarkerFixtures.filledInts(6, MarkerFixtures.UNTOUCHED), labels);
  }

  private static void listenerThrowsCancellation() {
    CancellationException own = new CancellationException("user pressed stop");
    SegmentOptions options =
        SegmentOptions.defaults().withProgressListener(fraction -> { throw own; });
    Throwable thrown = thrownBy(() -> SrgSegmenter.segment(IMAGE, MARKERS, 3, 2, options));
    Expect.equal("message",
        "segment(): ended by a CancellationException thrown in its progress listener, which did"
            + " not cancel this run; thrown there: user pressed stop",
        thrown.getMessage());
    Expect.equal("cause", own, thrown.getCause());
  }

  private static Throwable thrownBy(Runnable call) {
    try {
      call.run();
    } catch (RuntimeException thrown) {
      return thrown;
    }
    throw new AssertionError("no exception");
  }
}
