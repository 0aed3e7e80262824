// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.awt.image.BufferedImage;

/**
 * Converts between {@link BufferedImage} and the packed RGB bytes the segmenter takes and returns:
 * pixel (x, y) at index {@code i = y * width + x}, red at {@code 3 * i}, green at {@code 3 * i +
 * 1}, blue at {@code 3 * i + 2}.
 */
public final class RgbPacking {
  private RgbPacking() {}

  /**
   * Packs an image of any type: each pixel's sRGB colour as {@link BufferedImage#getRGB(int, int)}
   * reports it, alpha ignored.
   *
   * @param image the image
   * @return {@code 3 * width * height} bytes
   * @throws NullPointerException if {@code image} is null
   * @throws IllegalArgumentException if the packed image would exceed {@code Integer.MAX_VALUE}
   *     bytes
   */
  public static byte[] pack(BufferedImage image) {
    int width = image.getWidth();
    int height = image.getHeight();
    long bytes = 3L * width * height;
    if (bytes > Integer.MAX_VALUE) {
      throw new IllegalArgumentException(
          "RgbPacking.pack(): a " + width + " x " + height + " image needs " + bytes + " bytes");
    }
    byte[] packed = new byte[(int) bytes];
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
   * @throws IllegalArgumentException if {@code rgb} is shorter than {@code 3 * width * height}
   */
  public static BufferedImage unpack(byte[] rgb, int width, int height) {
    BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
    if (rgb.length < 3L * width * height) {
      throw new IllegalArgumentException("RgbPacking.unpack(): rgb has length " + rgb.length
          + ", a " + width + " x " + height + " image needs " + 3L * width * height);
    }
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
