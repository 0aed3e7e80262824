// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

/**
 * The colour space in which pixel values are compared, for {@link SegmentOptions}. Each mode has
 * the number that {@link SrgSegmenter#segment(byte[], byte[], byte[], int, int, int)} takes.
 */
public enum Mode {
  /** Distances in CIE L*u*v*, the default. */
  LUV(SrgSegmenter.MODE_LUV),

  /** Distances between the red, green and blue channels as they stand. */
  RGB(SrgSegmenter.MODE_RGB),

  /** Distances between grey values, (R + G + B) / 3. */
  GRAY(SrgSegmenter.MODE_GRAY);

  private final int code;

  Mode(int code) {
    this.code = code;
  }

  /**
   * The number of this mode.
   *
   * @return {@link SrgSegmenter#MODE_LUV}, {@link SrgSegmenter#MODE_RGB} or {@link
   *     SrgSegmenter#MODE_GRAY}
   */
  public int code() {
    return code;
  }

  /**
   * The mode of a number, as {@code segment} reads it: every number other than {@link
   * SrgSegmenter#MODE_RGB} and {@link SrgSegmenter#MODE_GRAY} means L*u*v*.
   *
   * @param code any number
   * @return the mode
   */
  public static Mode of(int code) {
    switch (code) {
      case SrgSegmenter.MODE_RGB:
        return RGB;
      case SrgSegmenter.MODE_GRAY:
        return GRAY;
      default:
        return LUV;
    }
  }
}
