// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.Arrays;
import java.util.Random;

/**
 * One array passed as an input and as the output: the inputs are copied in before anything is
 * written, so the labels equal those of separate arrays.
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
    tests.finish();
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
