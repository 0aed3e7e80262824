// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import tarnex.segment.algorithm.GreySamples;
import tarnex.segment.algorithm.GreySlices;

/** An ImageJ image's pixels in the library's forms: grey samples, or packed RGB bytes. */
final class VolumeSamples {
  private VolumeSamples() {}

  /** One slice's byte[], short[] or float[] pixels as a grey image. */
  static GreySamples slice(Object pixels, int width, int height) {
    if (pixels instanceof byte[]) {
      return GreySamples.image((byte[]) pixels, width, height);
    }
    if (pixels instanceof short[]) {
      return GreySamples.image((short[]) pixels, width, height);
    }
    return GreySamples.image((float[]) pixels, width, height);
  }

  /** Every slice of a grey stack as one volume, its pixel arrays as they stand. */
  static GreySlices of(SourceImage source) {
    Object first = source.stack.getPixels(1);
    Object[] slices = first instanceof byte[] ? new byte[source.depth][]
        : first instanceof short[]            ? new short[source.depth][]
                                              : new float[source.depth][];
    for (int z = 0; z < source.depth; z++) {
      slices[z] = source.stack.getPixels(z + 1);
    }
    if (slices instanceof byte[][]) {
      return GreySlices.volume((byte[][]) slices, source.width, source.height);
    }
    if (slices instanceof short[][]) {
      return GreySlices.volume((short[][]) slices, source.width, source.height);
    }
    return GreySlices.volume((float[][]) slices, source.width, source.height);
  }

  /** ImageJ's 0xRRGGBB pixels as red, green, blue bytes. */
  static byte[] packed(int[] rgb) {
    byte[] packed = new byte[3 * rgb.length];
    for (int i = 0; i < rgb.length; i++) {
      packed[3 * i] = (byte) (rgb[i] >> 16);
      packed[3 * i + 1] = (byte) (rgb[i] >> 8);
      packed[3 * i + 2] = (byte) rgb[i];
    }
    return packed;
  }
}
