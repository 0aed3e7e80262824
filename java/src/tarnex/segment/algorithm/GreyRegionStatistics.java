// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Objects;

/**
 * What one region of a grey {@link Segmentation} (image or volume) covers: its pixel count, its
 * mean in the engine's value type, and its bounding box with z for volumes. Boundary and unreached
 * pixels belong to no region. The native library computes them when the run ends: these are the
 * values of its {@code GreyRegionStatistics}.
 *
 * <p><b>Region statistics</b> for every entry: pixel count, mean (in the engine's value type and
 * as 8-bit RGB where the input was colour), bounding box (with z for volumes). This class gives
 * them for grey images and volumes; for colour images {@link RegionStatistics} gives the count,
 * the mean of the 8-bit channels and the box, and {@link Segmentation#meanColours()} the engine's
 * mean as 8-bit RGB.
 *
 * <p>The mean is the engine's running mean of the region at the end of the run, the float that
 * {@link Segmentation#meanValues()} shows on the region's pixels when mean values are asked for;
 * the statistics do not need them.
 *
 * <pre>{@code
 * Segmentation cells = SrgSegmenter.segmentGrey(
 *     GreySamples.volume(stack, width, height, depth), seeds, SegmentOptions.defaults());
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

  /** Region r of the native library's fields, 9 a region (see segmentGreyNative). */
  private GreyRegionStatistics(int[] fields, int r) {
    int at = 9 * r;
    this.label = fields[at];
    this.pixelCount = fields[at + 1];
    this.mean = Float.intBitsToFloat(fields[at + 2]);
    this.box = Arrays.copyOfRange(fields, at + 3, at + 9);
  }

  /**
   * The statistics of every region that holds a pixel, in label order, as the run left them (later
   * changes to the segmentation's labels do not change them).
   *
   * @param segmentation the result of a grey entry
   * @return one entry per label k &ge; 1 that some pixel has
   * @throws NullPointerException if {@code segmentation} is null
   * @throws IllegalArgumentException if it is the result of a colour entry
   */
  public static List<GreyRegionStatistics> of(Segmentation segmentation) {
    Objects.requireNonNull(segmentation, OF + ": segmentation is null");
    int[] fields = segmentation.greyStatistics();
    if (fields == null) {
      throw new IllegalArgumentException(OF + ": the segmentation is not of a grey image or"
          + " volume; RegionStatistics.of() gives the statistics of a colour one");
    }
    return fromFields(fields);
  }

  /** The regions of the native library's fields, 9 a region. */
  static List<GreyRegionStatistics> fromFields(int[] fields) {
    List<GreyRegionStatistics> regions = new ArrayList<>();
    for (int r = 0; r < fields.length / 9; r++) {
      regions.add(new GreyRegionStatistics(fields, r));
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
