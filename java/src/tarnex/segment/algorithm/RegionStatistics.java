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
 * count, rounded once to a double; the native library's {@code regionStatistics} gives the same
 * values.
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

  private RegionStatistics(int label, int pixelCount, long[] sums, int[] box) {
    this.label = label;
    this.pixelCount = pixelCount;
    this.meanRed = (double) sums[0] / pixelCount;
    this.meanGreen = (double) sums[1] / pixelCount;
    this.meanBlue = (double) sums[2] / pixelCount;
    this.minX = box[0];
    this.minY = box[1];
    this.maxX = box[2];
    this.maxY = box[3];
  }

  /**
   * The statistics of every region that holds a pixel, in label order.
   *
   * @param segmentation labels from a markers call
   * @param image the packed RGB image that was segmented, at least {@code 3 * width * height}
   *     bytes
   * @return one entry per label k &ge; 1 that some pixel has
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException if {@code image} is too short, or a label is below {@link
   *     Segmentation#BOUNDARY} or above {@code width * height}
   */
  public static List<RegionStatistics> of(Segmentation segmentation, byte[] image) {
    Objects.requireNonNull(segmentation, OF + ": segmentation is null");
    Objects.requireNonNull(image, OF + ": image is null");
    int width = segmentation.width();
    int height = segmentation.height();
    int pixels = width * height;
    ImageSize.requireLength(OF, "image", image.length, 3 * pixels, width, height);
    int[] labels = segmentation.labels();
    int largest = 0;
    for (int i = 0; i < pixels; i++) {
      if (labels[i] < Segmentation.BOUNDARY || labels[i] > pixels) {
        throw new IllegalArgumentException(OF + ": label " + labels[i] + " at index " + i
            + " is neither a region (1 to " + pixels + ") nor 0 or -1");
      }
      largest = Math.max(largest, labels[i]);
    }

    int[] counts = new int[largest + 1];
    long[] sums = new long[3 * (largest + 1)];
    int[] boxes = new int[4 * (largest + 1)];
    for (int y = 0, i = 0; y < height; y++) {
      for (int x = 0; x < width; x++, i++) {
        int k = labels[i];
        if (k <= 0) {
          continue;
        }
        for (int c = 0; c < 3; c++) {
          sums[3 * k + c] += image[3 * i + c] & 0xff;
        }
        if (counts[k]++ == 0) {
          boxes[4 * k] = x;
          boxes[4 * k + 1] = y;
        }
        boxes[4 * k] = Math.min(boxes[4 * k], x);
        boxes[4 * k + 2] = Math.max(boxes[4 * k + 2], x);
        boxes[4 * k + 3] = y;
      }
    }

    List<RegionStatistics> regions = new ArrayList<>();
    for (int k = 1; k <= largest; k++) {
      if (counts[k] > 0) {
        long[] sum = {sums[3 * k], sums[3 * k + 1], sums[3 * k + 2]};
        int[] box = {boxes[4 * k], boxes[4 * k + 1], boxes[4 * k + 2], boxes[4 * k + 3]};
        regions.add(new RegionStatistics(k, counts[k], sum, box));
      }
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
