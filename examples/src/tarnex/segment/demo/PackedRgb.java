// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.awt.image.BufferedImage;

/** Conversion of a picture to the packed, row-major RGB bytes that the segmenter reads. */
final class PackedRgb {
  private PackedRgb() {}

  static byte[] of(BufferedImage picture) {
    int width = picture.getWidth();
    int height = picture.getHeight();
    int[] argb = picture.getRGB(0, 0, width, height, null, 0, width);
    byte[] packed = new byte[3 * argb.length];
    for (int i = 0; i < argb.length; i++) {
      packed[3 * i] = (byte) (argb[i] >> 16);
      packed[3 * i + 1] = (byte) (argb[i] >> 8);
      packed[3 * i + 2] = (byte) argb[i];
    }
    return packed;
  }
}
