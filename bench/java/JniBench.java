// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.bench;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import tarnex.segment.algorithm.RgbPacking;
import tarnex.segment.algorithm.SeedPicture;
import tarnex.segment.algorithm.SrgSegmenter;

/**
 * Times SrgSegmenter.segment in L*u*v* mode on the benchmark photo, to set beside the C++ figure
 * of segment() on the same bytes (srg_bench's photo/WIDTHxHEIGHT/luv): the difference is what the
 * JNI call costs. The seed mask holds 1 for the red strokes and 2 for the blue ones, as the C++
 * benchmark's. Arguments: the photo folder, and optionally the number of timed runs (default 7),
 * which follow one untimed warm-up run.
 */
public final class JniBench {
  private JniBench() {}

  public static void main(String[] args) throws IOException {
    if (args.length < 1 || args.length > 2) {
      System.err.println("usage: JniBench PHOTO_FOLDER [RUNS]");
      System.exit(2);
    }
    BenchPhoto photo = BenchPhoto.read(new File(args[0]));
    int runs = args.length == 2 ? Integer.parseInt(args[1]) : 7;
    byte[] rgb = RgbPacking.pack(photo.picture);
    byte[] mask = strokeMask(photo.seeds);
    byte[] labels = new byte[photo.width() * photo.height()];

    Runnable call = ()
        -> SrgSegmenter.segment(
            rgb, mask, labels, photo.width(), photo.height(), SrgSegmenter.MODE_LUV);
    call.run();
    CallTimes times = new CallTimes(runs);
    for (int run = 0; run < runs; run++) {
      times.record(run, call);
    }
    int groupOne = 0;
    for (byte label : labels) {
      groupOne += label == 1 ? 1 : 0;
    }
    System.out.printf(
        "JNI segment, L*u*v*, %dx%d, %d runs: best %.1f ms, median %.1f ms (%d pixels in group"
            + " 1)%n",
        photo.width(), photo.height(), runs, times.best(), times.median(), groupOne);
  }

  /** The red strokes as 1 and the blue ones as 2, the mask bytes segment() takes. */
  private static byte[] strokeMask(SeedPicture seeds) throws IOException {
    int[] markers = seeds.markers();
    byte[] mask = new byte[markers.length];
    for (int i = 0; i < markers.length; i++) {
      if (markers[i] == 0) {
        continue;
      }
      int colour = seeds.colour(markers[i]);
      if (colour != SeedPicture.RED && colour != SeedPicture.BLUE) {
        throw new IOException("oi-seeds.png holds colours other than red and blue");
      }
      mask[i] = (byte) (colour == SeedPicture.RED ? 1 : 2);
    }
    return mask;
  }
}
