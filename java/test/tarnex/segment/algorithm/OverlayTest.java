// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.awt.image.BufferedImage;

/**
 * Overlays, pixel by pixel: tint in the seed colour, the outline on both sides of a border, the
 * seeds on top, boundary pixels untinted; and the calls refused.
 */
public final class OverlayTest {
  private static final int OPAQUE = 0xff000000;
  private static final int O = Overlay.OUTLINE;

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    tests.run("three blocks, three colours", OverlayTest::threeBlocks);
    tests.run("boundary pixels are outlined, not tinted", OverlayTest::boundaryPixels);
    tests.run("refused calls", OverlayTest::refused);
    tests.finish();
  }

  /** Three grey blocks of 3 x 2, a seed of its own colour in the top row of each. */
  private static void threeBlocks() {
    int a = 0x202020;
    int b = 0x808080;
    int c = 0xe0e0e0;
    int[] grey = {a, a, a, b, b, b, c, c, c, a, a, a, b, b, b, c, c, c};
    BufferedImage picture = SeedPictureTest.picture(9, withAlpha(grey));
    int k = OPAQUE;
    SeedPicture seeds = SeedPicture.read(SeedPictureTest.picture(
        9, k, k | 0xff0000, k, k, k | 0x0000ff, k, k, k | 0x00ff00, k, k, k, k, k, k, k, k, k, k));
    Segmentation result = SrgSegmenter.segment(picture, seeds.markers(), SegmentOptions.defaults());
    MarkerFixtures.ints("labels", new int[] {1, 1, 1, 2, 2, 2, 3, 3, 3, 1, 1, 1, 2, 2, 2, 3, 3, 3},
        result.labels());
    int[] expected = {
        0x631616,
        0xff0000,
        O,
        O,
        0x0000ff,
        O,
        O,
        0x00ff00,
        0x9de99d,
        0x631616,
        0x631616,
        O,
        O,
        0x5a5aa6,
        O,
        O,
        0x9de99d,
        0x9de99d,
    };
    expectPixels(expected, Overlay.draw(picture, result, seeds));
  }

  private static void boundaryPixels() {
    BufferedImage picture =
        SeedPictureTest.picture(3, withAlpha(new int[] {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    int k = OPAQUE;
    SeedPicture seeds =
        SeedPicture.read(SeedPictureTest.picture(3, k | 0xff0000, k, k, k, k, k, k, k, k));
    // Region 1 in the top left corner, boundary pixels everywhere else: only those beside the
    // region are outlined, the others keep the picture's colour.
    Segmentation boundary =
        new Segmentation(3, 3, new int[] {1, -1, -1, -1, -1, -1, -1, -1, -1}, null);
    expectPixels(
        new int[] {0xff0000, O, 3, O, 5, 6, 7, 8, 9}, Overlay.draw(picture, boundary, seeds));
    // One region: every pixel but the seed tinted 30 % towards red, rounded half up.
    Segmentation inside = new Segmentation(3, 3, new int[] {1, 1, 1, 1, 1, 1, 1, 1, 1}, null);
    expectPixels(new int[] {0xff0000, 0x4d0001, 0x4d0002, 0x4d0003, 0x4d0004, 0x4d0004, 0x4d0005,
                     0x4d0006, 0x4d0006},
        Overlay.draw(picture, inside, seeds));
  }

  private static void refused() {
    BufferedImage picture = new BufferedImage(3, 2, BufferedImage.TYPE_INT_RGB);
    SeedPicture seeds = SeedPicture.read(picture);
    Segmentation small = new Segmentation(2, 2, new int[4], null);
    Segmentation badLabel = new Segmentation(3, 2, new int[] {0, 0, 0, 0, 1, 0}, null);
    Object[][] cases = {
        {small, seeds, "Overlay.draw(): segmentation is 2 x 2 but the picture 3 x 2"},
        {new Segmentation(3, 2, new int[6], null),
            SeedPicture.read(new BufferedImage(3, 1, BufferedImage.TYPE_INT_RGB)),
            "Overlay.draw(): seeds is 3 x 1 but the picture 3 x 2"},
        {badLabel, seeds, "Overlay.draw(): label 1 at index 4, but the seeds have groups 1 to 0"},
        // Slice 0 of this volume alone would have the picture's size.
        {new Segmentation(3, 2, 2, new int[12], null, new float[12], null), seeds,
            "Overlay.draw(): segmentation is a volume of depth 2, but an overlay shows one image"
                + " (depth 1)"},
    };
    for (Object[] c : cases) {
      try {
        Overlay.draw(picture, (Segmentation) c[0], (SeedPicture) c[1]);
        throw new AssertionError("not refused: " + c[2]);
      } catch (IllegalArgumentException e) {
        Expect.equal("message", c[2], e.getMessage());
      }
    }
  }

  private static int[] withAlpha(int[] rgb) {
    int[] argb = new int[rgb.length];
    for (int i = 0; i < rgb.length; i++) {
      argb[i] = OPAQUE | rgb[i];
    }
    return argb;
  }

  private static void expectPixels(int[] expected, BufferedImage overlay) {
    int width = overlay.getWidth();
    for (int i = 0; i < expected.length; i++) {
      int actual = overlay.getRGB(i % width, i / width) & 0xffffff;
      Expect.equal("pixel " + i, String.format("%06x", expected[i]), String.format("%06x", actual));
    }
  }
}
