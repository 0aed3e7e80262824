// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.lang.reflect.Array;
import java.util.Objects;

/**
 * The size of a grey image or volume, checked before anything grid-sized is allocated, with the
 * messages the native library gives for the same faults: every side at least 1, and at most {@code
 * Integer.MAX_VALUE} elements, the longest Java array and the limit of the engine's indices.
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
    requireSide(function, "width", width);
    requireSide(function, "height", height);
    if (volume) {
      requireSide(function, "depth", depth);
    }
    long count = (long) width * height * depth;
    if ((long) width * height > Integer.MAX_VALUE || count > Integer.MAX_VALUE) {
      throw new IllegalArgumentException(function + ": a " + describe(width, height, depth, volume)
          + " has more than " + Integer.MAX_VALUE + (volume ? " voxels" : " pixels"));
    }
    return new Grid(width, height, depth, volume, (int) count);
  }

  private static void requireSide(String function, String side, int length) {
    if (length < 1) {
      throw new IllegalArgumentException(
          function + ": " + side + " must be at least 1, got " + length);
    }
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
