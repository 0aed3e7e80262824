// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import static tarnex.segment.algorithm.Fixtures.bytes;
import static tarnex.segment.algorithm.Fixtures.filled;
import static tarnex.segment.algorithm.Fixtures.grey;

/**
 * Calls outside the method's contract: each throws the named Java exception with a message that
 * says what is wrong, writes nothing, and leaves the JVM able to go on.
 */
public final class SegmentRejectionTest {
  private static final int UNTOUCHED = 42;

  /** One call; the arrays default to a valid 2 x 2 job with a seed of each group. */
  private static final class BadCall {
    final String name;
    byte[] image = grey(10, 20, 30, 40);
    byte[] mask = bytes(1, 0, 0, 2);
    byte[] output = filled(4, UNTOUCHED);
    int width = 2;
    int height = 2;
    Class<? extends Throwable> expected = IllegalArgumentException.class;
    String message;

    BadCall(String name) {
      this.name = name;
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
    BadCall nullImage = new BadCall("null image");
    nullImage.image = null;
    nullImage.expected = NullPointerException.class;
    nullImage.message = "segment(): image is null";

    BadCall nullMask = new BadCall("null mask");
    nullMask.mask = null;
    nullMask.expected = NullPointerException.class;
    nullMask.message = "segment(): mask is null";

    BadCall nullOutput = new BadCall("null output");
    nullOutput.output = null;
    nullOutput.expected = NullPointerException.class;
    nullOutput.message = "segment(): output is null";

    BadCall shortImage = new BadCall("short image");
    shortImage.image = new byte[11];
    shortImage.message = "segment(): image has length 11, a 2 x 2 image needs 12";

    BadCall shortMask = new BadCall("short mask");
    shortMask.mask = bytes(1, 0, 2);
    shortMask.message = "segment(): mask has length 3, a 2 x 2 image needs 4";

    BadCall shortOutput = new BadCall("short output");
    shortOutput.output = filled(3, UNTOUCHED);
    shortOutput.message = "segment(): output has length 3, a 2 x 2 image needs 4";

    BadCall zeroWidth = new BadCall("width 0");
    zeroWidth.width = 0;
    zeroWidth.message = "segment(): width must be at least 1, got 0";

    BadCall zeroHeight = new BadCall("height 0");
    zeroHeight.height = 0;
    zeroHeight.message = "segment(): height must be at least 1, got 0";

    BadCall negativeWidth = new BadCall("negative width");
    negativeWidth.width = -2;
    negativeWidth.message = "segment(): width must be at least 1, got -2";

    BadCall negativeHeight = new BadCall("negative height");
    negativeHeight.height = -7;
    negativeHeight.message = "segment(): height must be at least 1, got -7";

    BadCall overflow = new BadCall("3 * width * height beyond int");
    overflow.width = 40000;
    overflow.height = 20000;
    overflow.message = "segment(): a 40000 x 20000 image needs 2400000000 bytes, more than";

    BadCall maskThree = new BadCall("mask byte 3");
    maskThree.mask = bytes(1, 0, 3, 2);
    maskThree.message = "segment(): mask byte 3 at index 2; seed groups are 1 and 2";

    BadCall maskMinusOne = new BadCall("mask byte (byte) -1");
    maskMinusOne.mask = bytes(1, -1, 0, 2);
    maskMinusOne.message = "segment(): mask byte 255 at index 1; seed groups are 1 and 2";

    return new BadCall[] {nullImage, nullMask, nullOutput, shortImage, shortMask, shortOutput,
        zeroWidth, zeroHeight, negativeWidth, negativeHeight, overflow, maskThree, maskMinusOne};
  }

  private static void expectRejected(BadCall call) {
    byte[] outputBefore = call.output == null ? null : call.output.clone();
    try {
      SrgSegmenter.segment(call.image, call.mask, call.output, call.width, call.height, 0);
    } catch (Throwable thrown) {
      Expect.equal("exception", call.expected, thrown.getClass());
      Expect.contains("message", call.message, thrown.getMessage());
      Expect.bytes("output", outputBefore, call.output);
      expectValidCallWorks();
      return;
    }
    throw new AssertionError("no exception");
  }

  private static void expectValidCallWorks() {
    byte[] output = filled(4, UNTOUCHED);
    SrgSegmenter.segment(grey(10, 10, 40, 40), bytes(1, 0, 0, 2), output, 2, 2, 0);
    Expect.bytes("valid call afterwards", bytes(1, 1, 2, 2), output);
  }
}
