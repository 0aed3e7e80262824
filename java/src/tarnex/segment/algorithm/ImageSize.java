// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

/**
 * The size checks of the Java entry points, made before anything image-sized is allocated, with
 * the messages the native library gives for the same faults. Packed RGB takes {@code 3 * width *
 * height} bytes in one Java array, so that count is the limit.
 */
final class ImageSize {
  private ImageSize() {}

  /**
   * Checks a width and height and returns {@code width * height}.
   *
   * @throws IllegalArgumentException, its message starting with {@code function}, if width or
   *     height is below 1 or the packed RGB image would exceed {@code Integer.MAX_VALUE} bytes
   */
  static int pixelCount(String function, int width, int height) {
    if (width < 1) {
      throw new IllegalArgumentException(function + ": width must be at least 1, got " + width);
    }
    if (height < 1) {
      throw new IllegalArgumentException(function + ": height must be at least 1, got " + height);
    }
    long bytes = 3L * width * height;
    if (bytes > Integer.MAX_VALUE) {
      throw new IllegalArgumentException(function + ": a " + width + " x " + height
          + " image needs " + bytes + " bytes, more than " + Integer.MAX_VALUE);
    }
    return width * height;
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
