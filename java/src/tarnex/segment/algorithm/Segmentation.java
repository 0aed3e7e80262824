// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

/**
 * The result of a segmentation with seed markers: one label per pixel and, if asked for, each
 * pixel's region mean colour. Arrays are row-major, pixel (x, y) at index {@code y * width + x}.
 *
 * <p>The accessors return the arrays themselves, not copies; they belong to the caller.
 */
public final class Segmentation {
  /**
   * The label of a pixel that no region reached: every pixel when no marker is set, otherwise none,
   * since every pixel of the grid is reached from any seed. (The byte form {@link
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
  private final int[] labels;
  private final byte[] meanColours;

  Segmentation(int width, int height, int[] labels, byte[] meanColours) {
    this.width = width;
    this.height = height;
    this.labels = labels;
    this.meanColours = meanColours;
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
   * The labels, {@code width * height} of them: k for a pixel in the region of seed group k,
   * {@link #UNREACHED} for a pixel no region reached, {@link #BOUNDARY} for a boundary pixel.
   *
   * @return the label array
   */
  public int[] labels() {
    return labels;
  }

  /**
   * Each pixel's region mean colour as packed RGB, {@code 3 * width * height} bytes, black for a
   * pixel in no region; null unless {@link SegmentOptions#withMeanColours(boolean)} asked for it.
   *
   * @return the packed mean colours, or null
   */
  public byte[] meanColours() {
    return meanColours;
  }
}
