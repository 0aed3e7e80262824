// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.awt.image.BufferedImage;
import java.awt.image.Raster;

/**
 * The samples of a grey {@link BufferedImage} as they stand, row-major: 16-bit samples of a {@link
 * BufferedImage#TYPE_USHORT_GRAY} image, 8-bit ones of a {@link BufferedImage#TYPE_BYTE_GRAY}
 * image; no colour conversion, unlike {@link BufferedImage#getRGB(int, int)}.
 */
final class GreySamples {
  private GreySamples() {}

  /** Each sample's low 16 bits, which are all of a 16-bit sample. */
  static short[] shorts(BufferedImage image) {
    short[] samples = new short[image.getWidth() * image.getHeight()];
    forEachRow(image, (row, at) -> {
      for (int sample : row) {
        samples[at++] = (short) sample;
      }
    });
    return samples;
  }

  /** Each sample's low 8 bits, which are all of an 8-bit sample. */
  static byte[] bytes(BufferedImage image) {
    byte[] samples = new byte[image.getWidth() * image.getHeight()];
    forEachRow(image, (row, at) -> {
      for (int sample : row) {
        samples[at++] = (byte) sample;
      }
    });
    return samples;
  }

  private interface RowVisitor {
    void visit(int[] row, int at);
  }

  private static void forEachRow(BufferedImage image, RowVisitor visitor) {
    Raster raster = image.getRaster();
    int width = image.getWidth();
    int[] row = new int[width];
    for (int y = 0; y < image.getHeight(); y++) {
      raster.getSamples(raster.getMinX(), raster.getMinY() + y, width, 1, 0, row);
      visitor.visit(row, y * width);
    }
  }
}
