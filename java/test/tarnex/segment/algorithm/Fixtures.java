// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.Arrays;
import java.util.Random;

/** Small images and masks for the tests, and a call of the native method on them. */
final class Fixtures {
  private Fixtures() {}

  /** Bytes from int values 0 to 255, or -1 for the unreached label. */
  static byte[] bytes(int... values) {
    byte[] result = new byte[values.length];
    for (int i = 0; i < values.length; i++) {
      result[i] = (byte) values[i];
    }
    return result;
  }

  static byte[] filled(int length, int value) {
    byte[] result = new byte[length];
    Arrays.fill(result, (byte) value);
    return result;
  }

  /** A packed RGB image whose pixel i is the grey value values[i]. */
  static byte[] grey(int... values) {
    byte[] image = new byte[3 * values.length];
    for (int i = 0; i < image.length; i++) {
      image[i] = (byte) values[i / 3];
    }
    return image;
  }

  static byte[] randomImage(Random random, int pixelCount) {
    byte[] image = new byte[3 * pixelCount];
    random.nextBytes(image);
    return image;
  }

  /** A mask with about one seed in six pixels, each of group 1 or 2. */
  static byte[] randomMask(Random random, int pixelCount) {
    byte[] mask = new byte[pixelCount];
    for (int i = 0; i < pixelCount; i++) {
      mask[i] = (byte) (random.nextInt(6) == 0 ? 1 + random.nextInt(2) : 0);
    }
    return mask;
  }

  static byte[] run(byte[] image, byte[] mask, int width, int height, int mode) {
    byte[] output = filled(width * height, 77);
    SrgSegmenter.segment(image, mask, output, width, height, mode);
    return output;
  }
}
