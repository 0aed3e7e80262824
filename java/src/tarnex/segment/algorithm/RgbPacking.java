// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.awt.image.BufferedImage;
import java.util.Objects;

/**
 * Converts between {@link BufferedImage} and the packed RGB bytes the segmenter takes and returns:
 * pixel (x, y) at index {@code i = y * width + x}, red at {@code 3 * i}, green at {@code 3 * i +
 * 1}, blue at {@code 3 * i + 2}.
 */
public final class RgbPacking {
  private static final String PACK = "RgbPacking.pack()";
  private static final String UNPACK = "RgbPacking.unpack()";

  private RgbPacking() {}

  /**
   * Packs an image of any type: each pixel's sRGB colour as {@link BufferedImage#getRGB(int, int)}
   * reports it, alpha ignored.
   *
   * @param image the image
   * @return {@code 3 * width * height} bytes
   * @throws NullPointerException if {@code image} is null
   * @throws IllegalArgumentException if the packed image would exceed {@code Integer.MAX_VALUE}
   *     bytes, the longest Java array (the message names the size and that limit)
   */
  public static byte[] pack(BufferedImage image) {
    int width = image.getWidth();
    int height = image.getHeight();
    byte[] packed = new byte[3 * ImageSize.pixelCount(PACK, width, height)];
    int[] row = new int[width];
    for (int y = 0, at = 0; y < height; y++) {
      image.getRGB(0, y, width, 1, row, 0, width);
      for (int argb : row) {
        packed[at++] = (byte) (argb >> 16);
        packed[at++] = (byte) (argb >> 8);
        packed[at++] = (byte) argb;
      }
    }
    return packed;
  }

  /**
   * Unpacks packed RGB bytes, such as {@link Segmentation#meanColours()}, into a new image of type
   * {@link BufferedImage#TYPE_INT_RGB}.
   *
   * @param rgb at least {@code 3 * width * height} bytes
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @return the image
   * @throws NullPointerException if {@code rgb} is null
   * @throws IllegalArgumentException if width or height is below 1, {@code 3 * width * height}
   *     exceeds {@code Integer.MAX_VALUE}, or {@code rgb} is shorter than that; checked before the
   *     image is allocated
   */
  public static BufferedImage unpack(byte[] rgb, int width, int height) {
    Objects.requireNonNull(rgb, UNPACK + ": rgb is null");
    int pixels = ImageSize.pixelCount(UNPACK, width, height);
    ImageSize.requireLength(UNPACK, "rgb", rgb.length, 3 * pixels, width, height);
    BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
    int[] row = new int[width];
    for (int y = 0, at = 0; y < height; y++) {
      for (int x = 0; x < width; x++, at += 3) {
        row[x] = (rgb[at] & 0xff) << 16 | (rgb[at + 1] & 0xff) << 8 | (rgb[at + 2] & 0xff);
      }
      image.setRGB(0, y, width, 1, row, 0, width);
    }
    return image;
  }
}
