// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

/**
 * The size checks of the Java entry points, made before anything image-sized is allocated, with
 * the messages the native library gives for the same faults. Packed RGB takes {@code 3 * width *
 * height} bytes in one Java array, so that count is the limit. The numbers are the native
 * library's (NativeConstantsTest holds them to it).
 */
final class ImageSize {
  /** The shortest side of an image or volume. */
  static final int MIN_SIDE = 1;

  /** The most bytes of a packed RGB image, three a pixel. */
  static final int MAX_PACKED_BYTES = Integer.MAX_VALUE;

  /** The most pixels or voxels of a grey image or volume the engine takes, 2^40. */
  static final long MAX_GRID_ELEMENTS = 1L << 40;

  /** The most elements of one Java array: the limit of an image or volume passed in one array. */
  static final int MAX_ARRAY_ELEMENTS = Integer.MAX_VALUE;

  private ImageSize() {}

  /**
   * Checks a width and height and returns {@code width * height}.
   *
   * @throws IllegalArgumentException, its message starting with {@code function}, if width or
   *     height is below 1 or the packed RGB image would exceed {@code Integer.MAX_VALUE} bytes
   */
  static int pixelCount(String function, int width, int height) {
    requireSide(function, "width", width);
    requireSide(function, "height", height);
    long bytes = 3L * width * height;
    if (bytes > MAX_PACKED_BYTES) {
      throw new IllegalArgumentException(function + ": a " + width + " x " + height
          + " image needs " + bytes + " bytes, more than " + MAX_PACKED_BYTES);
    }
    return width * height;
  }

  /** Refuses a side shorter than {@link #MIN_SIDE}. */
  static void requireSide(String function, String side, int length) {
    if (length < MIN_SIDE) {
      throw new IllegalArgumentException(
          function + ": " + side + " must be at least " + MIN_SIDE + ", got " + length);
    }
  }

  /**
   * Refuses an array shorter than an image of this size needs.
   *
   * @throws IllegalArgumentException naming the array, its length and what the size needs
   */
  static void requireLength(
      String function, String name, int length, int needed, int width, int height) {
    if (length < needed) {
      throw new IllegalArgumentException(function + ": " + name + " has length " + length + ", a "
          + width + " x " + height + " image needs " + needed);
    }
  }
}
