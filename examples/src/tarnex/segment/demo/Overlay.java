// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.awt.image.BufferedImage;

/**
 * Draws a segmentation over its picture: each region tinted with its seed colour, the border
 * between any two regions outlined, on both sides of it, and on top the seed strokes in their
 * colours.
 */
final class Overlay {
  /** The type of the pictures that {@link #draw} returns. */
  static final int IMAGE_TYPE = BufferedImage.TYPE_INT_RGB;

  private static final double TINT_WEIGHT = 0.3;
  private static final int OUTLINE = 0xffff00;

  private Overlay() {}

  static BufferedImage draw(BufferedImage picture, int[] labels, SeedMask seeds) {
    int width = picture.getWidth();
    int height = picture.getHeight();
    int[] rgb = picture.getRGB(0, 0, width, height, null, 0, width);
    for (int y = 0; y < height; y++) {
      for (int x = 0; x < width; x++) {
        int i = y * width + x;
        int marker = seeds.markers[i];
        if (marker != 0) {
          rgb[i] = seeds.colourOf(marker).drawnRgb;
        } else if (onBorder(labels, width, height, x, y)) {
          rgb[i] = OUTLINE;
        } else if (labels[i] > 0) {
          rgb[i] = blend(rgb[i], seeds.colourOf(labels[i]).drawnRgb, TINT_WEIGHT);
        }
      }
    }
    BufferedImage result = new BufferedImage(width, height, IMAGE_TYPE);
    result.setRGB(0, 0, width, height, rgb, 0, width);
    return result;
  }

  /** True when a 4-neighbour of (x, y) has another label. */
  private static boolean onBorder(int[] labels, int width, int height, int x, int y) {
    int label = labels[y * width + x];
    return (x > 0 && labels[y * width + x - 1] != label)
        || (x < width - 1 && labels[y * width + x + 1] != label)
        || (y > 0 && labels[(y - 1) * width + x] != label)
        || (y < height - 1 && labels[(y + 1) * width + x] != label);
  }

  private static int blend(int rgb, int tint, double weight) {
    int result = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
      int base = (rgb >> shift) & 0xff;
      int over = (tint >> shift) & 0xff;
      result |= (int) Math.round(base + weight * (over - base)) << shift;
    }
    return result;
  }
}
