// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

/**
 * The result of a segmentation with seed markers: one label per pixel or voxel and, if asked for,
 * each pixel's region mean: packed RGB for a colour image, the engine's float mean for a grey image
 * or volume; for a grey image or volume also its regions' statistics as the run ended ({@link
 * GreyRegionStatistics#of(Segmentation)}). Arrays are row-major, pixel (x, y) at index {@code y *
 * width + x}, voxel (x, y, z) of a volume at index {@code (z * height + y) * width + x}; an image
 * has depth 1.
 *
 * <p>The accessors return the arrays themselves, not copies; they belong to the caller.
 */
public final class Segmentation {
  /**
   * The label of a pixel that no region reached: every pixel when no marker is set; otherwise only
   * pixels that a mask or growth limit keeps from the seeds, since without them every pixel of the
   * grid is reached from any seed. (The byte form {@link
   * SrgSegmenter#segment(byte[], byte[], byte[], int, int, int)} writes -1 instead.)
   */
  public static final int UNREACHED = 0;

  /**
   * The label of a boundary pixel, one that touched two different regions when its turn came; only
   * in boundary mode ({@link SegmentOptions#withBoundaries(boolean)}).
   */
  public static final int BOUNDARY = -1;

  private final int width;
  private final int height;
  private final int depth;
  private final int[] labels;
  private final byte[] meanColours;
  private final float[] meanValues;
  private final int[] greyStatistics;

  Segmentation(int width, int height, int[] labels, byte[] meanColours) {
    this(width, height, 1, labels, meanColours, null, null);
  }

  Segmentation(int width, int height, int depth, int[] labels, byte[] meanColours,
      float[] meanValues, int[] greyStatistics) {
    this.width = width;
    this.height = height;
    this.depth = depth;
    this.labels = labels;
    this.meanColours = meanColours;
    this.meanValues = meanValues;
    this.greyStatistics = greyStatistics;
  }

  /**
   * Number of columns.
   *
   * @return the image width
   */
  public int width() {
    return width;
  }

  /**
   * Number of rows.
   *
   * @return the image height
   */
  public int height() {
    return height;
  }

  /**
   * Number of slices: 1 for an image, the depth for a volume.
   *
   * @return the depth
   */
  public int depth() {
    return depth;
  }

  /**
   * The labels, {@code width * height * depth} of them: k for a pixel in the region of seed group
   * k,
   * {@link #UNREACHED} for a pixel no region reached, {@link #BOUNDARY} for a boundary pixel.
   *
   * @return the label array
   */
  public int[] labels() {
    return labels;
  }

  /**
   * Each pixel's region mean colour as packed RGB, {@code 3 * width * height} bytes, black for a
   * pixel in no region; null unless {@link SegmentOptions#withMeanColours(boolean)} asked for it,
   * and always null for grey images and volumes.
   *
   * @return the packed mean colours, or null
   */
  public byte[] meanColours() {
    return meanColours;
  }

  /**
   * For a grey image or volume, each pixel's or voxel's region mean, {@code width * height *
   * depth} floats: the engine's running mean of the region at the end of the run, 0 for a pixel
   * in no region; null unless {@link SegmentOptions#withMeanColours(boolean)} asked for it, and
   * always null for colour images.
   *
   * @return the mean values, or null
   */
  public float[] meanValues() {
    return meanValues;
  }

  /**
   * For a grey image or volume, the fields of {@link GreyRegionStatistics} as the native library
   * gave them when the run ended; null for colour images.
   */
  int[] greyStatistics() {
    return greyStatistics;
  }
}
