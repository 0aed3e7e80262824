// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import tarnex.segment.algorithm.GreySamples;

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

  /** Every slice of a grey stack, slice after slice, as one volume. */
  static GreySamples of(SourceImage source) {
    int pixels = source.width * source.height;
    int count = pixels * source.depth;
    Object first = source.stack.getPixels(1);
    Object volume = first instanceof byte[] ? new byte[count]
        : first instanceof short[]          ? (Object) new short[count]
                                            : new float[count];
    for (int z = 0; z < source.depth; z++) {
      System.arraycopy(source.stack.getPixels(z + 1), 0, volume, z * pixels, pixels);
    }
    if (volume instanceof byte[]) {
      return GreySamples.volume((byte[]) volume, source.width, source.height, source.depth);
    }
    if (volume instanceof short[]) {
      return GreySamples.volume((short[]) volume, source.width, source.height, source.depth);
    }
    return GreySamples.volume((float[]) volume, source.width, source.height, source.depth);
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
