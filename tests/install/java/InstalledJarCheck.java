// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

import java.util.Arrays;
import tarnex.segment.algorithm.SrgSegmenter;

/**
 * Segments a 2 x 2 image with nothing but the installed srgsegmenter.jar on the class path; the
 * native library comes out of the jar. Exits with 0 when the labels are right.
 */
public final class InstalledJarCheck {
  private InstalledJarCheck() {}

  public static void main(String[] args) {
    byte[] image = {0, 0, 0, 9, 9, 9, 0, 0, 0, 9, 9, 9};
    byte[] mask = {1, 0, 0, 2};
    byte[] labels = new byte[4];
    SrgSegmenter.segment(image, mask, labels, 2, 2, SrgSegmenter.MODE_GRAY);
    byte[] expected = {1, 2, 1, 2};
    if (!Arrays.equals(labels, expected)) {
      System.err.println("InstalledJarCheck: labels " + Arrays.toString(labels));
      System.exit(1);
    }
    System.out.println("InstalledJarCheck: Tarnex SRG " + SrgSegmenter.VERSION + " works");
  }
}
