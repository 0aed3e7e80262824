// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.awt.image.BufferedImage;
import java.util.Objects;

/**
 * Draws a segmentation over its picture, to show it: each region tinted with the colour of its
 * seed group, the border between two regions outlined in {@linkplain #OUTLINE yellow} on both
 * sides, and on top the seed strokes in their colours. Boundary and unreached pixels keep the
 * picture's colour, outlined where they border a region.
 */
public final class Overlay {
  /** How far a region's pixels move towards its seed colour, from 0 (not) to 1 (all the way). */
  public static final double TINT_WEIGHT = 0.3;

  /** The colour of the outline, {@code 0xRRGGBB}. */
  public static final int OUTLINE = 0xffff00;

  private static final String DRAW = "Overlay.draw()";

  private Overlay() {}

  /**
   * Draws the overlay into a new image of type {@link BufferedImage#TYPE_INT_RGB}.
   *
   * @param picture the segmented picture
   * @param segmentation its segmentation, from the seeds' markers: an image's, not a volume's
   * @param seeds the seeds, whose colours tint the regions
   * @return the overlay, of the picture's size
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException if the segmentation is a volume's of more than one slice, the
   *     three sizes differ, or a label names no group of the seeds
   */
  public static BufferedImage draw(
      BufferedImage picture, Segmentation segmentation, SeedPicture seeds) {
    Objects.requireNonNull(picture, DRAW + ": picture is null");
    Objects.requireNonNull(segmentation, DRAW + ": segmentation is null");
    Objects.requireNonNull(seeds, DRAW + ": seeds is null");
    if (segmentation.depth() != 1) {
      throw new IllegalArgumentException(DRAW + ": segmentation is a volume of depth "
          + segmentation.depth() + ", but an overlay shows one image (depth 1)");
    }
    int width = picture.getWidth();
    int height = picture.getHeight();
    requireSize("segmentation", segmentation.width(), segmentation.height(), width, height);
    requireSize("seeds", seeds.width(), seeds.height(), width, height);
    int[] labels = segmentation.labels();
    int[] markers = seeds.markers();
    for (int i = 0; i < width * height; i++) {
      if (labels[i] < Segmentation.BOUNDARY || labels[i] > seeds.groupCount()) {
        throw new IllegalArgumentException(DRAW + ": label " + labels[i] + " at index " + i
            + ", but the seeds have groups 1 to " + seeds.groupCount());
      }
    }
    BufferedImage result = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
    int[] rgb = new int[width];
    for (int y = 0; y < height; y++) {
      picture.getRGB(0, y, width, 1, rgb, 0, width);
      for (int x = 0; x < width; x++) {
        int i = y * width + x;
        if (markers[i] != 0) {
          rgb[x] = seeds.colour(markers[i]);
        } else if (onBorder(labels, width, height, x, y)) {
          rgb[x] = OUTLINE;
        } else if (labels[i] > 0) {
          rgb[x] = blend(rgb[x], seeds.colour(labels[i]), TINT_WEIGHT);
        }
      }
      result.setRGB(0, y, width, 1, rgb, 0, width);
    }
    return result;
  }

  private static void requireSize(
      String name, int width, int height, int pictureWidth, int pictureHeight) {
    if (width != pictureWidth || height != pictureHeight) {
      throw new IllegalArgumentException(DRAW + ": " + name + " is " + width + " x " + height
          + " but the picture " + pictureWidth + " x " + pictureHeight);
    }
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
