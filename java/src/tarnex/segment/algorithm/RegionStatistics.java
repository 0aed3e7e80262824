// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/**
 * What one region of a {@link Segmentation} covers: its pixel count, the mean colour of its pixels
 * in the segmented image, and its bounding box. Boundary and unreached pixels belong to no region.
 *
 * <p>The mean of each channel is the exact sum of the region's 8-bit values divided by its pixel
 * count, rounded once to a double. The native library computes them: these are the values of its
 * {@code regionStatistics}.
 *
 * <pre>{@code
 * for (RegionStatistics region : RegionStatistics.of(result, packedImage)) {
 *   System.out.println(region);   // label, pixels, mean colour, bounding box
 * }
 * }</pre>
 */
public final class RegionStatistics {
  private static final String OF = "RegionStatistics.of()";

  private final int label;
  private final int pixelCount;
  private final double meanRed;
  private final double meanGreen;
  private final double meanBlue;
  private final int minX;
  private final int minY;
  private final int maxX;
  private final int maxY;

  /** Region r of the native library's fields, 9 a region (see regionStatisticsNative). */
  private RegionStatistics(double[] fields, int r) {
    int at = 9 * r;
    this.label = (int) fields[at];
    this.pixelCount = (int) fields[at + 1];
    this.meanRed = fields[at + 2];
    this.meanGreen = fields[at + 3];
    this.meanBlue = fields[at + 4];
    this.minX = (int) fields[at + 5];
    this.minY = (int) fields[at + 6];
    this.maxX = (int) fields[at + 7];
    this.maxY = (int) fields[at + 8];
  }

  /**
   * The statistics of every region that holds a pixel, in label order, of the segmentation's
   * labels as they are now.
   *
   * @param segmentation labels from a markers call
   * @param image the packed RGB image that was segmented, at least {@code 3 * width * height}
   *     bytes
   * @return one entry per label k &ge; 1 that some pixel has
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException if {@code segmentation} is a volume, {@code image} is too
   *     short, or a label is below {@link
   *     Segmentation#BOUNDARY} or above {@code width * height}
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static List<RegionStatistics> of(Segmentation segmentation, byte[] image) {
    Objects.requireNonNull(segmentation, OF + ": segmentation is null");
    if (segmentation.depth() != 1) {
      throw new IllegalArgumentException(OF + ": segmentation is a volume of depth "
          + segmentation.depth() + ", but an RGB image has depth 1");
    }
    double[] fields = SrgSegmenter.regionStatisticsNative(
        segmentation.labels(), image, segmentation.width(), segmentation.height());
    List<RegionStatistics> regions = new ArrayList<>();
    for (int r = 0; r < fields.length / 9; r++) {
      regions.add(new RegionStatistics(fields, r));
    }
    return regions;
  }

  /**
   * The region's label, its seed group.
   *
   * @return from 1 on
   */
  public int label() {
    return label;
  }

  /**
   * The number of pixels in the region.
   *
   * @return at least 1
   */
  public int pixelCount() {
    return pixelCount;
  }

  /**
   * The mean red value of the region's pixels.
   *
   * @return from 0 to 255
   */
  public double meanRed() {
    return meanRed;
  }

  /**
   * The mean green value of the region's pixels.
   *
   * @return from 0 to 255
   */
  public double meanGreen() {
    return meanGreen;
  }

  /**
   * The mean blue value of the region's pixels.
   *
   * @return from 0 to 255
   */
  public double meanBlue() {
    return meanBlue;
  }

  /**
   * The leftmost column of the region.
   *
   * @return the smallest x of its pixels
   */
  public int minX() {
    return minX;
  }

  /**
   * The top row of the region.
   *
   * @return the smallest y of its pixels
   */
  public int minY() {
    return minY;
  }

  /**
   * The rightmost column of the region.
   *
   * @return the largest x of its pixels
   */
  public int maxX() {
    return maxX;
  }

  /**
   * The bottom row of the region.
   *
   * @return the largest y of its pixels
   */
  public int maxY() {
    return maxY;
  }

  @Override
  public String toString() {
    return "RegionStatistics[label=" + label + ", pixels=" + pixelCount + ", mean=(" + meanRed
        + ", " + meanGreen + ", " + meanBlue + "), x=" + minX + ".." + maxX + ", y=" + minY + ".."
        + maxY + "]";
  }
}
