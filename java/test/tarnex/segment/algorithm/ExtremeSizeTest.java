// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.math.BigInteger;

/**
 * Widths and heights at the edges of int arithmetic, every one against every other: a refused size
 * is named with its true byte count, an accepted one checks the array lengths and then runs.
 */
public final class ExtremeSizeTest {
  private static final int[] SIDES = {Integer.MAX_VALUE, Integer.MIN_VALUE, -1, 0, 1, 46341, 65536,
      1431655765, 1431655766, 1431655767, 715827883};
  private static final int UNTOUCHED = 42;

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    for (int width : SIDES) {
      for (int height : SIDES) {
        tests.run(width + " x " + height, () -> expectTrueAnswer(width, height));
      }
    }
    tests.finish();
  }

  /** What the call must say about the size, or null when it accepts it; exact in BigInteger. */
  private static String refusal(int width, int height) {
    if (width < 1) {
      return "segment(): width must be at least 1, got " + width;
    }
    if (height < 1) {
      return "segment(): height must be at least 1, got " + height;
    }
    BigInteger bytes = BigInteger.valueOf(3)
                           .multiply(BigInteger.valueOf(width))
                           .multiply(BigInteger.valueOf(height));
    if (bytes.compareTo(BigInteger.valueOf(Integer.MAX_VALUE)) <= 0) {
      return null;
    }
    return "segment(): a " + width + " x " + height + " image needs " + bytes
        + " bytes, more than 2147483647";
  }

  private static void expectTrueAnswer(int width, int height) {
    String refusal = refusal(width, height);
    if (refusal != null) {
      expectRefused(new byte[16], new byte[16], width, height, refusal);
      return;
    }
    int pixels = width * height;
    expectRefused(new byte[3 * pixels - 1], new byte[pixels], width, height,
        "segment(): image has length " + (3 * pixels - 1) + ", a " + width + " x " + height
            + " image needs " + 3 * pixels);
    byte[] output = Fixtures.filled(pixels, UNTOUCHED);
    SrgSegmenter.segment(new byte[3 * pixels], new byte[pixels], output, width, height, 0);
    Expect.bytes("labels without a seed", Fixtures.filled(pixels, -1), output);
  }

  private static void expectRefused(
      byte[] image, byte[] mask, int width, int height, String message) {
    byte[] output = Fixtures.filled(mask.length, UNTOUCHED);
    try {
      SrgSegmenter.segment(image, mask, output, width, height, 0);
    } catch (IllegalArgumentException e) {
      Expect.equal("message", message, e.getMessage());
      Expect.bytes("output", Fixtures.filled(mask.length, UNTOUCHED), output);
      return;
    }
    throw new AssertionError("no IllegalArgumentException");
  }
}
