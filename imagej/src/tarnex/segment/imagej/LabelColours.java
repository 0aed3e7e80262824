// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.process.LUT;

/**
 * A lookup table for label images in which neighbouring entries differ strongly: black for 0,
 * then each entry the colour, of a grid of 8 levels a channel, farthest from every entry before
 * it (weighted RGB distance), the first such colour on a tie.
 */
final class LabelColours {
  private static final int LEVELS = 8;

  private LabelColours() {}

  static LUT lut() {
    int candidates = LEVELS * LEVELS * LEVELS;
    int[] colour = new int[candidates];
    for (int c = 0; c < candidates; c++) {
      colour[c] =
          level(c / (LEVELS * LEVELS)) << 16 | level(c / LEVELS % LEVELS) << 8 | level(c % LEVELS);
    }
    long[] nearest = new long[candidates];
    java.util.Arrays.fill(nearest, Long.MAX_VALUE);
    byte[] red = new byte[256];
    byte[] green = new byte[256];
    byte[] blue = new byte[256];
    int chosen = 0;
    for (int entry = 0; entry < 256; entry++) {
      if (entry > 0) {
        chosen = 0;
        for (int c = 1; c < candidates; c++) {
          if (nearest[c] > nearest[chosen]) {
            chosen = c;
          }
        }
      }
      int rgb = colour[chosen];
      red[entry] = (byte) (rgb >> 16);
      green[entry] = (byte) (rgb >> 8);
      blue[entry] = (byte) rgb;
      for (int c = 0; c < candidates; c++) {
        nearest[c] = Math.min(nearest[c], distance(rgb, colour[c]));
      }
    }
    return new LUT(red, green, blue);
  }

  private static int level(int step) {
    return step * 255 / (LEVELS - 1);
  }

  private static long distance(int a, int b) {
    long dr = (a >> 16 & 0xff) - (b >> 16 & 0xff);
    long dg = (a >> 8 & 0xff) - (b >> 8 & 0xff);
    long db = (a & 0xff) - (b & 0xff);
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
  }
}
