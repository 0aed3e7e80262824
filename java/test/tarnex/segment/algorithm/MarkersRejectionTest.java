// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import static tarnex.segment.algorithm.MarkerFixtures.UNTOUCHED;
import static tarnex.segment.algorithm.MarkerFixtures.filledInts;

import java.util.concurrent.CancellationException;

/**
 * Calls of the markers entry outside its contract, and listeners that throw or cancel: each ends
 * with the named exception and its message, writes no output, and leaves the JVM able to go on.
 */
public final class MarkersRejectionTest {
  /** One call; the fields default to a valid 3 x 2 job with seeds of groups 1 and 2. */
  private static final class BadCall {
    final String name;
    byte[] image = Fixtures.grey(10, 12, 50, 11, 40, 52);
    int[] markers = {1, 0, 2, 0, 0, 0};
    int[] labels = filledInts(6, UNTOUCHED);
    byte[] colours = Fixtures.filled(18, UNTOUCHED);
    int width = 3;
    int height = 2;
    SegmentOptions options = SegmentOptions.defaults();
    Class<? extends Throwable> expected = IllegalArgumentException.class;
    String message;

    BadCall(String name, String message) {
      this.name = name;
      this.message = message;
    }
  }

  private static final class ListenerFailure extends RuntimeException {
    private static final long serialVersionUID = 1L;

    ListenerFailure() {
      super("listener failed");
    }
  }

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    for (BadCall call : badCalls()) {
      tests.run(call.name, () -> expectRejected(call));
    }
    tests.finish();
  }

  private static BadCall[] badCalls() {
    BadCall nullImage = new BadCall("null image", "segmentMarkers(): image is null");
    nullImage.image = null;
    nullImage.expected = NullPointerException.class;

    BadCall nullMarkers = new BadCall("null markers", "segmentMarkers(): markers is null");
    nullMarkers.markers = null;
    nullMarkers.expected = NullPointerException.class;

    BadCall nullLabels = new BadCall("null labels", "segmentMarkers(): labels is null");
    nullLabels.labels = null;
    nullLabels.expected = NullPointerException.class;

    BadCall nullColours = new BadCall("null mean colours", "segmentMarkers(): meanColours is null");
    nullColours.colours = null;
    nullColours.expected = NullPointerException.class;

    BadCall nullOptions = new BadCall("null options", "segmentMarkers(): options is null");
    nullOptions.options = null;
    nullOptions.expected = NullPointerException.class;

    BadCall shortImage =
        new BadCall("short image", "segmentMarkers(): image has length 17, a 3 x 2 image needs 18");
    shortImage.image = new byte[17];

    BadCall shortMarkers = new BadCall(
        "short markers", "segmentMarkers(): markers has length 5, a 3 x 2 image needs 6");
    shortMarkers.markers = new int[5];

    BadCall shortLabels =
        new BadCall("short labels", "segmentMarkers(): labels has length 5, a 3 x 2 image needs 6");
    shortLabels.labels = filledInts(5, UNTOUCHED);

    BadCall shortColours = new BadCall("short mean colours",
        "segmentMarkers(): meanColours has length 17, a 3 x 2 image needs 18");
    shortColours.colours = Fixtures.filled(17, UNTOUCHED);

    BadCall zeroWidth = new BadCall("width 0", "segmentMarkers(): width must be at least 1, got 0");
    zeroWidth.width = 0;

    BadCall negativeHeight =
        new BadCall("negative height", "segmentMarkers(): height must be at least 1, got -4");
    negativeHeight.height = -4;

    BadCall overflow = new BadCall("3 * width * height beyond int",
        "segmentMarkers(): a 40000 x 20000 image needs 2400000000 bytes, more than 2147483647");
    overflow.width = 40000;
    overflow.height = 20000;

    BadCall negativeMarker =
        new BadCall("negative marker", "segmentMarkers(): marker -1 at index 4 is negative");
    negativeMarker.markers = new int[] {1, 0, 2, 0, -1, 0};

    BadCall largeMarker = new BadCall("marker above the pixel count",
        "segmentMarkers(): marker 7 at index 5 exceeds the pixel "
            + "count 6");
    largeMarker.markers = new int[] {1, 0, 2, 0, 0, 7};

    BadCall hugeMarker = new BadCall("marker Integer.MAX_VALUE",
        "segmentMarkers(): marker 2147483647 at index 0 exceeds the pixel count 6");
    hugeMarker.markers = new int[] {Integer.MAX_VALUE, 0, 0, 0, 0, 0};

    BadCall throwing = new BadCall("listener that throws", "listener failed");
    throwing.options = SegmentOptions.defaults().withProgressListener(
        fraction -> { throw new ListenerFailure(); });
    throwing.expected = ListenerFailure.class;

    BadCall cancelling = new BadCall(
        "listener that cancels", "segmentMarkers(): cancelled by the progress listener");
    cancelling.options = SegmentOptions.defaults().withProgressListener(fraction -> false);
    cancelling.expected = CancellationException.class;

    return new BadCall[] {nullImage, nullMarkers, nullLabels, nullColours, nullOptions, shortImage,
        shortMarkers, shortLabels, shortColours, zeroWidth, negativeHeight, overflow,
        negativeMarker, largeMarker, hugeMarker, throwing, cancelling};
  }

  private static void expectRejected(BadCall call) {
    int[] labelsBefore = call.labels == null ? null : call.labels.clone();
    byte[] coloursBefore = call.colours == null ? null : call.colours.clone();
    try {
      SrgSegmenter.segmentMarkers(call.image, call.markers, call.labels, call.colours, call.width,
          call.height, call.options);
    } catch (Throwable thrown) {
      Expect.equal("exception", call.expected, thrown.getClass());
      Expect.equal("message", call.message, thrown.getMessage());
      MarkerFixtures.ints("labels", labelsBefore, call.labels);
      Expect.bytes("mean colours", coloursBefore, call.colours);
      expectValidCallWorks();
      return;
    }
    throw new AssertionError("no exception");
  }

  private static void expectValidCallWorks() {
    int[] labels = new int[4];
    SrgSegmenter.segmentMarkers(Fixtures.grey(10, 10, 40, 40), new int[] {1, 0, 0, 2}, labels, 2, 2,
        SegmentOptions.defaults());
    MarkerFixtures.ints("valid call afterwards", new int[] {1, 1, 2, 2}, labels);
  }
}
