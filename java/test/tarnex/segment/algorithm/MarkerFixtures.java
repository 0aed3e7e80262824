// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.Arrays;
import java.util.Random;

/** Markers, label comparison and a call of the markers entry for the tests. */
final class MarkerFixtures {
  /** What the outputs hold before a call; a failed call must leave it. */
  static final int UNTOUCHED = 42;

  private MarkerFixtures() {}

  static int[] filledInts(int length, int value) {
    int[] result = new int[length];
    Arrays.fill(result, value);
    return result;
  }

  /** About one pixel in {@code density} a seed, of a group from 1 to {@code groups}. */
  static int[] randomMarkers(Random random, int pixelCount, int groups, int density) {
    int[] markers = new int[pixelCount];
    for (int i = 0; i < pixelCount; i++) {
      markers[i] = random.nextInt(density) == 0 ? 1 + random.nextInt(groups) : 0;
    }
    return markers;
  }

  /** Labels and mean colours of one call, each array prefilled with {@link #UNTOUCHED}. */
  static final class Outputs {
    final int[] labels;
    final byte[] colours;

    Outputs(int pixelCount) {
      labels = filledInts(pixelCount, UNTOUCHED);
      colours = Fixtures.filled(3 * pixelCount, UNTOUCHED);
    }
  }

  static Outputs run(byte[] image, int[] markers, int width, int height, SegmentOptions options) {
    Outputs out = new Outputs(width * height);
    SrgSegmenter.segmentMarkers(image, markers, out.labels, out.colours, width, height, options);
    return out;
  }

  static void ints(String what, int[] expected, int[] actual) {
    if (!Arrays.equals(expected, actual)) {
      throw new AssertionError(
          what + ": expected " + Arrays.toString(expected) + " but got " + Arrays.toString(actual));
    }
  }
}
