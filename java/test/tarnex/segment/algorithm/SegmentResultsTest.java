// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import static tarnex.segment.algorithm.Fixtures.bytes;
import static tarnex.segment.algorithm.Fixtures.filled;
import static tarnex.segment.algorithm.Fixtures.grey;
import static tarnex.segment.algorithm.Fixtures.randomImage;
import static tarnex.segment.algorithm.Fixtures.run;

import java.util.Random;

/** The labels the native method writes, called from Java. */
public final class SegmentResultsTest {
  private static final int[] MODES = {
      SrgSegmenter.MODE_LUV, SrgSegmenter.MODE_RGB, SrgSegmenter.MODE_GRAY};

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();

    tests.run("no seed leaves every pixel at -1", () -> {
      for (int mode : MODES) {
        byte[] image = randomImage(new Random(1), 12);
        Expect.bytes("mode " + mode, filled(12, -1), run(image, new byte[12], 4, 3, mode));
      }
    });

    tests.run("a single seed of group 2 takes every pixel", () -> {
      byte[] mask = new byte[20];
      mask[13] = 2;
      for (int mode : MODES) {
        byte[] image = randomImage(new Random(2), 20);
        Expect.bytes("mode " + mode, filled(20, 2), run(image, mask, 5, 4, mode));
      }
    });

    tests.run("seeds keep their own groups", () -> {
      for (int mode : MODES) {
        Expect.bytes("mode " + mode, bytes(1, 2, 1, 2),
            run(grey(90, 90, 90, 90), bytes(1, 2, 1, 2), 2, 2, mode));
      }
    });

    tests.run("modes 0, 3 and -1 all mean L*u*v*", () -> {
      byte[] image = randomImage(new Random(3), 63);
      byte[] mask = new byte[63];
      mask[10] = 1;
      mask[31] = 2;
      mask[52] = 1;
      byte[] luv = run(image, mask, 9, 7, 0);
      Expect.bytes("mode 3", luv, run(image, mask, 9, 7, 3));
      Expect.bytes("mode -1", luv, run(image, mask, 9, 7, -1));
    });

    // Width 3, height 2: pixel 3 is the bottom-left corner, walled in by dark group-1 pixels. Read
    // as 2 x 3 it would touch the group-2 seed and join it.
    tests.run("width is columns and height is rows", () -> {
      byte[] image = grey(0, 0, 200, 200, 0, 200);
      for (int mode : MODES) {
        Expect.bytes("mode " + mode, bytes(1, 1, 2, 1, 1, 2),
            run(image, bytes(1, 0, 0, 0, 0, 2), 3, 2, mode));
      }
    });

    // 128 lies next to 127; read as a signed byte it would be -128, nearer to 0.
    tests.run("channel bytes from 128 up are unsigned", () -> {
      for (int mode : MODES) {
        Expect.bytes(
            "mode " + mode, bytes(1, 2, 2), run(grey(0, 128, 127), bytes(1, 0, 2), 3, 1, mode));
      }
    });

    tests.run("inputs are never written", () -> {
      byte[] image = randomImage(new Random(4), 30);
      byte[] mask = new byte[30];
      mask[0] = 1;
      mask[29] = 2;
      byte[] imageBefore = image.clone();
      byte[] maskBefore = mask.clone();
      for (int mode : MODES) {
        run(image, mask, 6, 5, mode);
        Expect.bytes("image after mode " + mode, imageBefore, image);
        Expect.bytes("mask after mode " + mode, maskBefore, mask);
      }
    });

    tests.run("longer arrays: only width * height output bytes are written", () -> {
      byte[] output = filled(7, 9);
      SrgSegmenter.segment(grey(5, 5, 5, 5, 5), bytes(0, 2, 0, 0, 0, 1), output, 2, 2, 1);
      Expect.bytes("output", bytes(2, 2, 2, 2, 9, 9, 9), output);
    });

    tests.run("one pixel wide and one pixel high images", () -> {
      byte[] image = grey(0, 0, 0, 255, 255);
      byte[] mask = bytes(1, 0, 0, 0, 2);
      for (int mode : MODES) {
        Expect.bytes("1 x 5, mode " + mode, bytes(1, 1, 1, 2, 2), run(image, mask, 1, 5, mode));
        Expect.bytes("5 x 1, mode " + mode, bytes(1, 1, 1, 2, 2), run(image, mask, 5, 1, mode));
      }
      Expect.bytes("1 x 1", bytes(1), run(grey(200), bytes(1), 1, 1, 0));
    });

    tests.finish();
  }
}
