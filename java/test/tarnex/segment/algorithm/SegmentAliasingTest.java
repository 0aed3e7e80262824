// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.Arrays;
import java.util.Random;

/**
 * One array passed as an input and as the output: the inputs are copied in (or read whole) before
 * anything is written, so the labels equal those of separate arrays.
 */
public final class SegmentAliasingTest {
  private static final int[][] SIZES = {{1, 1}, {7, 5}, {64, 48}};

  /** A random job, the labels that separate arrays get for it, and a check of an aliased call. */
  private interface AliasedCall {
    void check(String what, Job job, byte[] expected);
  }

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    tests.run("the image array as output gets the labels, its other bytes stay",
        () -> forEachJob(31, (what, job, expected) -> {
          byte[] shared = job.image.clone();
          SrgSegmenter.segment(shared, job.mask, shared, job.width, job.height, job.mode);
          int pixels = expected.length;
          Expect.bytes(what + ": labels", expected, Arrays.copyOf(shared, pixels));
          Expect.bytes(what + ": rest of the image",
              Arrays.copyOfRange(job.image, pixels, job.image.length),
              Arrays.copyOfRange(shared, pixels, shared.length));
        }));
    tests.run(
        "the mask array as output gets the labels", () -> forEachJob(37, (what, job, expected) -> {
          byte[] shared = job.mask.clone();
          SrgSegmenter.segment(job.image, shared, shared, job.width, job.height, job.mode);
          Expect.bytes(what, expected, shared);
        }));
    tests.run("the markers array as labels gets the labels of separate arrays",
        SegmentAliasingTest::markersAsLabels);
    tests.finish();
  }

  /**
   * segmentMarkers and segmentGrey with one int[] as markers and labels, in boundary mode too and
   * with a mask that leaves pixels unreached: the labels are those of separate arrays, and the
   * elements beyond the grid keep their values.
   */
  private static void markersAsLabels() {
    Random random = new Random(41);
    for (int[] size : SIZES) {
      int w = size[0];
      int h = size[1];
      int n = w * h;
      byte[] image = Fixtures.randomImage(random, n);
      byte[] mask = new byte[n];
      for (int i = 0; i < n; i++) {
        mask[i] = (byte) (random.nextInt(5) == 0 ? 0 : 1);
      }
      int[] markers = MarkerFixtures.randomMarkers(random, n, Math.min(5, n), 9);
      for (int i = 0; i < n; i++) {
        markers[i] = mask[i] == 0 ? 0 : markers[i];
      }
      GreySamples grey = GreySamples.image(Arrays.copyOf(image, n), w, h);
      for (SegmentOptions options : new SegmentOptions[] {SegmentOptions.defaults(),
               SegmentOptions.defaults().withBoundaries(true).withMask(mask)}) {
        String what = w + " x " + h + ", " + options;
        int[] separate = new int[n];
        SrgSegmenter.segmentMarkers(image, markers, separate, w, h, options);
        int[] shared = Arrays.copyOf(markers, n + 2);
        shared[n] = 7;
        shared[n + 1] = -7;
        SrgSegmenter.segmentMarkers(image, shared, shared, w, h, options);
        expectLabels("segmentMarkers, " + what, separate, shared);
        SrgSegmenter.segmentGrey(grey, markers, separate, options);
        shared = Arrays.copyOf(markers, n + 2);
        shared[n] = 7;
        shared[n + 1] = -7;
        SrgSegmenter.segmentGrey(grey, shared, shared, options);
        expectLabels("segmentGrey, " + what, separate, shared);
      }
    }
  }

  private static void expectLabels(String what, int[] expected, int[] shared) {
    int n = expected.length;
    MarkerFixtures.ints(what, expected, Arrays.copyOf(shared, n));
    MarkerFixtures.ints(
        what + ": beyond the grid", new int[] {7, -7}, Arrays.copyOfRange(shared, n, n + 2));
  }

  private static void forEachJob(long seed, AliasedCall call) {
    Random random = new Random(seed);
    for (int[] size : SIZES) {
      for (int mode = 0; mode < 3; mode++) {
        Job job = new Job(random, size[0], size[1], mode);
        job.mask[random.nextInt(job.mask.length)] =
            (byte) (1 + random.nextInt(2)); // one seed at least
        byte[] expected = job.run();
        call.check(job.toString(), job, expected);
      }
    }
  }
}
