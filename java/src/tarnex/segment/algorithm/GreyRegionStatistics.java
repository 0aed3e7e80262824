// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/**
 * What one region of a grey {@link Segmentation} (image or volume) covers: its pixel count, its
 * mean in the engine's value type, and its bounding box with z for volumes. Boundary and unreached
 * pixels belong to no region. The native library's {@code GreyRegionStatistics} gives the same
 * values.
 *
 * <p><b>Region statistics</b> for every entry: pixel count, mean (in the engine's value type and
 * as 8-bit RGB where the input was colour), bounding box (with z for volumes). This class gives
 * them for grey images and volumes; for colour images {@link RegionStatistics} gives the count,
 * the mean of the 8-bit channels and the box, and {@link Segmentation#meanColours()} the engine's
 * mean as 8-bit RGB.
 *
 * <p>The mean is the engine's running mean of the region at the end of the run, the float that
 * {@link Segmentation#meanValues()} shows on the region's pixels; so the segmentation must have
 * been made with {@link SegmentOptions#withMeanColours(boolean)}.
 *
 * <pre>{@code
 * Segmentation cells = SrgSegmenter.segmentGreyVolume(
 *     stack, seeds, width, height, depth, SegmentOptions.defaults().withMeanColours(true));
 * for (GreyRegionStatistics cell : GreyRegionStatistics.of(cells)) {
 *   System.out.println(cell);   // label, voxels, mean, bounding box
 * }
 * }</pre>
 */
public final class GreyRegionStatistics {
  private static final String OF = "GreyRegionStatistics.of()";

  private final int label;
  private final int pixelCount;
  private final float mean;
  private final int[] box;

  private GreyRegionStatistics(int label, int pixelCount, float mean, int[] box) {
    this.label = label;
    this.pixelCount = pixelCount;
    this.mean = mean;
    this.box = box;
  }

  /**
   * The statistics of every region that holds a pixel, in label order.
   *
   * @param segmentation the result of a grey entry made with mean values
   * @return one entry per label k &ge; 1 that some pixel has
   * @throws NullPointerException if {@code segmentation} is null
   * @throws IllegalArgumentException if it has no mean values, or a label is below {@link
   *     Segmentation#BOUNDARY} or above the pixel count
   */
  public static List<GreyRegionStatistics> of(Segmentation segmentation) {
    Objects.requireNonNull(segmentation, OF + ": segmentation is null");
    float[] means = segmentation.meanValues();
    if (means == null) {
      throw new IllegalArgumentException(
          OF + ": the segmentation has no mean values; ask for them with withMeanColours(true)");
    }
    int width = segmentation.width();
    int height = segmentation.height();
    int count = width * height * segmentation.depth();
    int[] labels = segmentation.labels();
    int largest = 0;
    for (int i = 0; i < count; i++) {
      if (labels[i] < Segmentation.BOUNDARY || labels[i] > count) {
        throw new IllegalArgumentException(OF + ": label " + labels[i] + " at index " + i
            + " is neither a region (1 to " + count + ") nor 0 or -1");
      }
      largest = Math.max(largest, labels[i]);
    }

    int[] counts = new int[largest + 1];
    float[] regionMeans = new float[largest + 1];
    int[][] boxes = new int[largest + 1][];
    for (int i = 0; i < count; i++) {
      int k = labels[i];
      if (k <= 0) {
        continue;
      }
      int x = i % width;
      int y = i / width % height;
      int z = i / width / height;
      if (counts[k]++ == 0) {
        boxes[k] = new int[] {x, y, z, x, y, z};
        regionMeans[k] = means[i];
      }
      int[] box = boxes[k];
      box[0] = Math.min(box[0], x);
      box[1] = Math.min(box[1], y);
      box[3] = Math.max(box[3], x);
      box[4] = Math.max(box[4], y);
      box[5] = z;
    }

    List<GreyRegionStatistics> regions = new ArrayList<>();
    for (int k = 1; k <= largest; k++) {
      if (counts[k] > 0) {
        regions.add(new GreyRegionStatistics(k, counts[k], regionMeans[k], boxes[k]));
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
   * The number of pixels or voxels in the region.
   *
   * @return at least 1
   */
  public int pixelCount() {
    return pixelCount;
  }

  /**
   * The engine's running mean of the region at the end of the run.
   *
   * @return the mean, as a float
   */
  public float mean() {
    return mean;
  }

  /**
   * The leftmost column of the region.
   *
   * @return the smallest x of its pixels
   */
  public int minX() {
    return box[0];
  }

  /**
   * The top row of the region.
   *
   * @return the smallest y of its pixels
   */
  public int minY() {
    return box[1];
  }

  /**
   * The first slice of the region.
   *
   * @return the smallest z of its voxels, 0 for an image
   */
  public int minZ() {
    return box[2];
  }

  /**
   * The rightmost column of the region.
   *
   * @return the largest x of its pixels
   */
  public int maxX() {
    return box[3];
  }

  /**
   * The bottom row of the region.
   *
   * @return the largest y of its pixels
   */
  public int maxY() {
    return box[4];
  }

  /**
   * The last slice of the region.
   *
   * @return the largest z of its voxels, 0 for an image
   */
  public int maxZ() {
    return box[5];
  }

  @Override
  public String toString() {
    return "GreyRegionStatistics[label=" + label + ", pixels=" + pixelCount + ", mean=" + mean
        + ", x=" + box[0] + ".." + box[3] + ", y=" + box[1] + ".." + box[4] + ", z=" + box[2] + ".."
        + box[5] + "]";
  }
}
