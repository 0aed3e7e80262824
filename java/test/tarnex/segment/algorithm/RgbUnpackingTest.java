// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

/**
 * {@link RgbPacking#unpack} checks its arguments before it allocates the image. Run with a small
 * heap: an image allocated before the check would end in OutOfMemoryError instead.
 */
public final class RgbUnpackingTest {
  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    Object[][] cases = {
        {0, 20000, 20000,
            "RgbPacking.unpack(): rgb has length 0, a 20000 x 20000 image needs"
                + " 1200000000"},
        {0, 30000, 30000,
            "RgbPacking.unpack(): a 30000 x 30000 image needs 2700000000 bytes,"
                + " more than 2147483647"},
        {0, 46341, 46341,
            "RgbPacking.unpack(): a 46341 x 46341 image needs 6442464843 bytes,"
                + " more than 2147483647"},
        {17, 3, 2, "RgbPacking.unpack(): rgb has length 17, a 3 x 2 image needs 18"},
        {18, 0, 2, "RgbPacking.unpack(): width must be at least 1, got 0"},
        {18, 3, -1, "RgbPacking.unpack(): height must be at least 1, got -1"},
    };
    for (Object[] c : cases) {
      int length = (Integer) c[0];
      int width = (Integer) c[1];
      int height = (Integer) c[2];
      tests.run(length + " bytes as " + width + " x " + height, () -> {
        try {
          RgbPacking.unpack(new byte[length], width, height);
        } catch (IllegalArgumentException e) {
          Expect.equal("message", c[3], e.getMessage());
          return;
        }
        throw new AssertionError("no IllegalArgumentException");
      });
    }
    tests.run("null", () -> {
      try {
        RgbPacking.unpack(null, 3, 2);
      } catch (NullPointerException e) {
        Expect.equal("message", "RgbPacking.unpack(): rgb is null", e.getMessage());
        return;
      }
      throw new AssertionError("no NullPointerException");
    });
    tests.finish();
  }
}
