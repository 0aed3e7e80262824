// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.awt.image.BufferedImage;

/**
 * The slices of a segmented 16-bit volume side by side, COLUMNS to a row from the first slice on,
 * with GAP voxels' width of black between them, each voxel drawn as SCALE x SCALE pixels so that
 * small slices are large enough to see: each voxel's grey value (its high byte) tinted half way
 * towards its region's colour; the background region and unreached voxels stay grey.
 */
final class VolumeMontage {
  static final int COLUMNS = 4;
  static final int GAP = 2;
  static final int SCALE = 4;

  /** The colours of the regions 1, 2, 3, ...; repeated beyond the last. */
  private static final int[] COLOURS = {0xff3c3c, 0x3cdc3c, 0x466eff, 0xffc828, 0xc850ff};

  private VolumeMontage() {}

  static BufferedImage draw(
      short[] voxels, int[] labels, int width, int height, int depth, int untintedLabel) {
    int rows = (depth + COLUMNS - 1) / COLUMNS;
    BufferedImage montage = new BufferedImage((COLUMNS * width + (COLUMNS - 1) * GAP) * SCALE,
        (rows * height + (rows - 1) * GAP) * SCALE, BufferedImage.TYPE_INT_RGB);
    for (int z = 0; z < depth; z++) {
      int left = z % COLUMNS * (width + GAP);
      int top = z / COLUMNS * (height + GAP);
      for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
          int i = (z * height + y) * width + x;
          int grey = (voxels[i] & 0xffff) >> 8;
          int label = labels[i];
          int rgb = grey << 16 | grey << 8 | grey;
          if (label > 0 && label != untintedLabel) {
            rgb = halfWay(grey, COLOURS[(label - 1) % COLOURS.length]);
          }
          fillBlock(montage, (left + x) * SCALE, (top + y) * SCALE, rgb);
        }
      }
    }
    return montage;
  }

  private static void fillBlock(BufferedImage montage, int left, int top, int rgb) {
    for (int y = top; y < top + SCALE; y++) {
      for (int x = left; x < left + SCALE; x++) {
        montage.setRGB(x, y, rgb);
      }
    }
  }

  private static int halfWay(int grey, int colour) {
    int rgb = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
      rgb |= ((grey + (colour >> shift & 0xff)) / 2) << shift;
    }
    return rgb;
  }
}
