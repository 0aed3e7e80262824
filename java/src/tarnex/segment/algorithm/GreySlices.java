// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.Objects;

/**
 * A grey volume given slice by slice, as {@link SrgSegmenter#segmentGrey(GreySlices, int[][],
 * int[][], SegmentOptions) segmentGrey} takes it: one array of 8-bit ({@code byte[]}, read as
 * unsigned 0&ndash;255), 16-bit ({@code short[]}, read as unsigned 0&ndash;65535) or {@code float}
 * samples per slice, slice z the outer array's element z, voxel (x, y, z) at index {@code y * width
 * + x} of it. The depth is the outer array's length. This is how an ImageJ stack holds its
 * pixels, and the volume is not bound by the longest Java array: only each slice is.
 *
 * <p>The arrays are the caller's own, not copies: each call reads them as they are then, and
 * checks every slice then (present, exactly {@code width * height} long); the same inner array may
 * stand for several slices. The shape is checked when the slices are made: every side at least 1,
 * a slice at most {@code Integer.MAX_VALUE} elements, and at least one slice.
 *
 * <pre>{@code
 * ImageStack stack = imagePlus.getStack();        // 16-bit, 2048 x 2048 x 600
 * short[][] slices = new short[stack.getSize()][];
 * for (int z = 0; z < slices.length; z++) {
 *   slices[z] = (short[]) stack.getPixels(z + 1);
 * }
 * GreySlices volume = GreySlices.volume(slices, stack.getWidth(), stack.getHeight());
 * }</pre>
 */
public final class GreySlices {
  private static final String VOLUME = "GreySlices.volume()";

  /** The caller's byte[][], short[][] or float[][]. */
  final Object[] slices;

  final int width;
  final int height;

  private GreySlices(Object[] slices, int width, int height) {
    Objects.requireNonNull(slices, VOLUME + ": slices is null");
    ImageSize.requireSide(VOLUME, "width", width);
    ImageSize.requireSide(VOLUME, "height", height);
    ImageSize.requireSide(VOLUME, "depth", slices.length);
    long area = (long) width * height;
    if (area > Integer.MAX_VALUE) {
      throw new IllegalArgumentException(VOLUME + ": a " + width + " x " + height
          + " slice has more than " + Integer.MAX_VALUE + " elements, the longest Java array");
    }
    this.slices = slices;
    this.width = width;
    this.height = height;
  }

  /**
   * A grey volume of 8-bit slices.
   *
   * @param slices one array of {@code width * height} values per slice, each taken as unsigned (0
   *     to 255)
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @return the slices with their shape
   * @throws NullPointerException if {@code slices} is null
   * @throws IllegalArgumentException if a side is below 1, {@code width * height} exceeds {@code
   *     Integer.MAX_VALUE} or there is no slice
   */
  public static GreySlices volume(byte[][] slices, int width, int height) {
    return new GreySlices(slices, width, height);
  }

  /**
   * A grey volume of 16-bit slices, as {@link #volume(byte[][], int, int)} is of 8-bit ones.
   *
   * @param slices one array of {@code width * height} values per slice, each taken as unsigned (0
   *     to 65535)
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @return the slices with their shape
   * @throws NullPointerException if {@code slices} is null
   * @throws IllegalArgumentException as for the 8-bit form
   */
  public static GreySlices volume(short[][] slices, int width, int height) {
    return new GreySlices(slices, width, height);
  }

  /**
   * A grey volume of float slices, as {@link #volume(byte[][], int, int)} is of 8-bit ones; values
   * may be NaN or infinite.
   *
   * @param slices one array of {@code width * height} values per slice
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @return the slices with their shape
   * @throws NullPointerException if {@code slices} is null
   * @throws IllegalArgumentException as for the 8-bit form
   */
  public static GreySlices volume(float[][] slices, int width, int height) {
    return new GreySlices(slices, width, height);
  }

  /**
   * Number of columns.
   *
   * @return the width
   */
  public int width() {
    return width;
  }

  /**
   * Number of rows.
   *
   * @return the height
   */
  public int height() {
    return height;
  }

  /**
   * Number of slices, the outer array's length.
   *
   * @return the depth
   */
  public int depth() {
    return slices.length;
  }
}
