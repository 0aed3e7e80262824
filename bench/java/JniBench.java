// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.Arrays;
import javax.imageio.ImageIO;
import tarnex.segment.algorithm.SrgSegmenter;

/**
 * Times SrgSegmenter.segment in L*u*v* mode on the benchmark photo, to set beside the C++ figure
 * of segment() on the same bytes (srg_bench's photo/WIDTHxHEIGHT/luv): the difference is what the
 * JNI call costs. The picture and seeds are packed by the demo's own PackedRgb and SeedMask, which
 * pack them as the C++ benchmark does; hence this class's package. Arguments: the photo folder,
 * and optionally the number of timed runs (default 7), which follow one untimed warm-up run.
 */
public final class JniBench {
  private JniBench() {}

  public static void main(String[] args) throws IOException, DemoError {
    if (args.length < 1 || args.length > 2) {
      System.err.println("usage: JniBench PHOTO_FOLDER [RUNS]");
      System.exit(2);
    }
    BufferedImage picture = read(new File(args[0], "oi.png"));
    BufferedImage painted = read(new File(args[0], "oi-seeds.png"));
    int runs = args.length == 2 ? Integer.parseInt(args[1]) : 7;
    int width = picture.getWidth();
    int height = picture.getHeight();
    if (painted.getWidth() != width || painted.getHeight() != height) {
      throw new IOException("oi-seeds.png is not the size of oi.png");
    }
    byte[] rgb = PackedRgb.of(picture);
    byte[] mask = byteMask(SeedMask.read(painted, "oi-seeds.png").markers);
    byte[] labels = new byte[width * height];

    SrgSegmenter.segment(rgb, mask, labels, width, height, SrgSegmenter.MODE_LUV);
    double[] ms = new double[runs];
    for (int run = 0; run < runs; run++) {
      long start = System.nanoTime();
      SrgSegmenter.segment(rgb, mask, labels, width, height, SrgSegmenter.MODE_LUV);
      ms[run] = (System.nanoTime() - start) / 1e6;
    }
    Arrays.sort(ms);
    int groupOne = 0;
    for (byte label : labels) {
      groupOne += label == 1 ? 1 : 0;
    }
    System.out.printf(
        "JNI segment, L*u*v*, %dx%d, %d runs: best %.1f ms, median %.1f ms (%d pixels in group"
            + " 1)%n",
        width, height, runs, ms[0], ms[runs / 2], groupOne);
  }

  /** The demo's markers of a red-and-blue seed picture as segment()'s mask bytes. */
  private static byte[] byteMask(int[] markers) throws IOException {
    byte[] mask = new byte[markers.length];
    for (int i = 0; i < markers.length; i++) {
      if (markers[i] > 2) {
        throw new IOException("oi-seeds.png holds colours other than red and blue");
      }
      mask[i] = (byte) markers[i];
    }
    return mask;
  }

  private static BufferedImage read(File file) throws IOException {
    BufferedImage image = ImageIO.read(file);
    if (image == null) {
      throw new IOException(file + ": not a picture ImageIO can read");
    }
    return image;
  }
}
