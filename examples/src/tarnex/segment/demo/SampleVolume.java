// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.util.Random;

/**
 * A built-in 16-bit grey volume, the same on every run, as a microscope stack might show it: three
 * smooth bright blobs (cells) on a dim background, with noise. One seed cluster (3 x 3 voxels in
 * its centre slice) marks each blob as groups 1 to 3, one in a corner the background as group 4.
 * Voxel (x, y, z) is at index (z * HEIGHT + y) * WIDTH + x.
 */
final class SampleVolume {
  static final int WIDTH = 48;
  static final int HEIGHT = 48;
  static final int DEPTH = 12;
  static final int BACKGROUND_GROUP = 4;

  private static final int BACKGROUND = 6000;
  private static final double NOISE = 1500;
  private static final long NOISE_SEED = 17;
  /** Each blob: centre x, y, z, spread (voxels) and peak above the background. */
  private static final double[][] BLOBS = {
      {14, 14, 4, 4.0, 40000}, {34, 16, 7, 3.5, 30000}, {24, 34, 6, 4.5, 50000}};

  private SampleVolume() {}

  static short[] voxels() {
    short[] voxels = new short[WIDTH * HEIGHT * DEPTH];
    Random noise = new Random(NOISE_SEED);
    for (int z = 0, i = 0; z < DEPTH; z++) {
      for (int y = 0; y < HEIGHT; y++) {
        for (int x = 0; x < WIDTH; x++, i++) {
          double value = BACKGROUND + NOISE * noise.nextGaussian();
          for (double[] blob : BLOBS) {
            double dx = x - blob[0];
            double dy = y - blob[1];
            double dz = z - blob[2];
            double spread = blob[3];
            value += blob[4] * Math.exp(-(dx * dx + dy * dy + dz * dz) / (2 * spread * spread));
          }
          voxels[i] = (short) Math.max(0, Math.min(65535, Math.round(value)));
        }
      }
    }
    return voxels;
  }

  static int[] markers() {
    int[] markers = new int[WIDTH * HEIGHT * DEPTH];
    for (int b = 0; b < BLOBS.length; b++) {
      int cx = (int) BLOBS[b][0];
      int cy = (int) BLOBS[b][1];
      int cz = (int) BLOBS[b][2];
      for (int y = cy - 1; y <= cy + 1; y++) {
        for (int x = cx - 1; x <= cx + 1; x++) {
          markers[(cz * HEIGHT + y) * WIDTH + x] = b + 1;
        }
      }
    }
    for (int y = 0; y < 3; y++) {
      for (int x = 0; x < 3; x++) {
        markers[y * WIDTH + x] = BACKGROUND_GROUP;
      }
    }
    return markers;
  }
}
