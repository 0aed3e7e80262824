// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.lang.reflect.Array;
import java.util.Objects;

/**
 * The size of a grey image or volume, checked before anything grid-sized is allocated, with the
 * messages the native library gives for the same faults: every side at least {@link
 * ImageSize#MIN_SIDE}, and at most {@link ImageSize#MAX_ARRAY_ELEMENTS} elements, the longest Java
 * array.
 */
final class Grid {
  final int width;
  final int height;
  final int depth;
  final boolean volume;
  final int count;

  private Grid(int width, int height, int depth, boolean volume, int count) {
    this.width = width;
    this.height = height;
    this.depth = depth;
    this.volume = volume;
    this.count = count;
  }

  /** A checked image of width x height pixels. */
  static Grid image(String function, int width, int height) {
    return checked(function, width, height, 1, false);
  }

  /** A checked volume of width x height x depth voxels. */
  static Grid volume(String function, int width, int height, int depth) {
    return checked(function, width, height, depth, true);
  }

  private static Grid checked(String function, int width, int height, int depth, boolean volume) {
    ImageSize.requireSide(function, "width", width);
    ImageSize.requireSide(function, "height", height);
    if (volume) {
      ImageSize.requireSide(function, "depth", depth);
    }
    // Both factors below 2^31: the product of two is exact in a long, and the third is multiplied
    // only while it fits.
    long area = (long) width * height;
    if (area > ImageSize.MAX_ARRAY_ELEMENTS || area * depth > ImageSize.MAX_ARRAY_ELEMENTS) {
      throw new IllegalArgumentException(function + ": a " + describe(width, height, depth, volume)
          + " has more than " + ImageSize.MAX_ARRAY_ELEMENTS + (volume ? " voxels" : " pixels"));
    }
    return new Grid(width, height, depth, volume, (int) (area * depth));
  }

  private static String describe(int width, int height, int depth, boolean volume) {
    return volume ? width + " x " + height + " x " + depth + " volume"
                  : width + " x " + height + " image";
  }

  /** Refuses a null array, then one shorter than one element per pixel or voxel. */
  void requireArray(String function, String name, Object array) {
    Objects.requireNonNull(array, function + ": " + name + " is null");
    int length = Array.getLength(array);
    if (length < count) {
      throw new IllegalArgumentException(function + ": " + name + " has length " + length + ", a "
          + describe(width, height, depth, volume) + " needs " + count);
    }
  }
}
