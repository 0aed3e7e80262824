// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.Random;

/** One call's arguments: a random image and mask (about one seed in six) of a size, and a mode. */
final class Job {
  final int width;
  final int height;
  final int mode;
  final byte[] image;
  final byte[] mask;

  Job(Random random, int width, int height, int mode) {
    this.width = width;
    this.height = height;
    this.mode = mode;
    image = Fixtures.randomImage(random, width * height);
    mask = Fixtures.randomMask(random, width * height);
  }

  /** The labels of this call on separate arrays. */
  byte[] run() {
    return Fixtures.run(image, mask, width, height, mode);
  }

  @Override
  public String toString() {
    return width + " x " + height + " in mode " + mode;
  }
}
