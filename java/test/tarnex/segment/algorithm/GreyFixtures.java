// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.Arrays;

/**
 * Calls of the grey entries for the tests, in each value depth: the allocating form and both fill
 * forms run on the same arguments, and must agree, so that each fixture checks all three.
 */
final class GreyFixtures {
  private GreyFixtures() {}

  /** The Java array type of the values. */
  enum Depth {
    BYTES,
    SHORTS,
    FLOATS;

    /** The values as this depth's array; the caller keeps them within its range. */
    Object array(double[] values) {
      switch (this) {
        case BYTES: {
          byte[] out = new byte[values.length];
          for (int i = 0; i < values.length; i++) {
            out[i] = (byte) (int) values[i];
          }
          return out;
        }
        case SHORTS: {
          short[] out = new short[values.length];
          for (int i = 0; i < values.length; i++) {
            out[i] = (short) (int) values[i];
          }
          return out;
        }
        default: {
          float[] out = new float[values.length];
          for (int i = 0; i < values.length; i++) {
            out[i] = (float) values[i];
          }
          return out;
        }
      }
    }
  }

  /** A grid: an image when depth is 0, a volume otherwise (or if said so). */
  static final class Shape {
    final int width;
    final int height;
    final int depth;
    final boolean volume;

    Shape(int width, int height, int depth) {
      this(width, height, depth, depth > 0);
    }

    Shape(int width, int height, int depth, boolean volume) {
      this.width = width;
      this.height = height;
      this.depth = depth;
      this.volume = volume;
    }

    int count() {
      return width * height * (volume ? depth : 1);
    }

    @Override
    public String toString() {
      return width + " x " + height + (volume ? " x " + depth : "");
    }
  }

  /**
   * Runs the allocating form with mean values, and both fill forms; checks that all three give the
   * same labels and (where written) means, and returns the allocating form's result.
   */
  static Segmentation run(
      Depth depth, double[] values, int[] markers, Shape shape, SegmentOptions options) {
    Object image = depth.array(values);
    SegmentOptions withMeans = options.withMeanColours(true);
    Segmentation result = allocating(image, markers, shape, withMeans);
    int n = shape.count();
    int[] labels = MarkerFixtures.filledInts(n, MarkerFixtures.UNTOUCHED);
    fill(image, markers, labels, null, shape, options);
    MarkerFixtures.ints(depth + " fill form, " + shape, result.labels(), labels);
    int[] labelsToo = MarkerFixtures.filledInts(n, MarkerFixtures.UNTOUCHED);
    float[] means = new float[n];
    Arrays.fill(means, -42f);
    fill(image, markers, labelsToo, means, shape, options);
    MarkerFixtures.ints(depth + " fill form with means, " + shape, result.labels(), labelsToo);
    floats(depth + " means, " + shape, result.meanValues(), means);
    return result;
  }

  private static Segmentation allocating(
      Object image, int[] markers, Shape s, SegmentOptions options) {
    if (image instanceof byte[]) {
      return s.volume
          ? SrgSegmenter.segmentGreyVolume(
              (byte[]) image, markers, s.width, s.height, s.depth, options)
          : SrgSegmenter.segmentGrey((byte[]) image, markers, s.width, s.height, options);
    }
    if (image instanceof short[]) {
      return s.volume
          ? SrgSegmenter.segmentGreyVolume(
              (short[]) image, markers, s.width, s.height, s.depth, options)
          : SrgSegmenter.segmentGrey((short[]) image, markers, s.width, s.height, options);
    }
    return s.volume
        ? SrgSegmenter.segmentGreyVolume(
            (float[]) image, markers, s.width, s.height, s.depth, options)
        : SrgSegmenter.segmentGrey((float[]) image, markers, s.width, s.height, options);
  }

  /** A fill form; {@code means} null for the one without means. */
  static void fill(
      Object image, int[] markers, int[] labels, float[] means, Shape s, SegmentOptions options) {
    int w = s.width;
    int h = s.height;
    int d = s.depth;
    boolean volume = s.volume;
    if (image instanceof byte[]) {
      byte[] v = (byte[]) image;
      if (means == null) {
        if (volume) {
          SrgSegmenter.segmentGreyVolume(v, markers, labels, w, h, d, options);
        } else {
          SrgSegmenter.segmentGrey(v, markers, labels, w, h, options);
        }
      } else if (volume) {
        SrgSegmenter.segmentGreyVolume(v, markers, labels, means, w, h, d, options);
      } else {
        SrgSegmenter.segmentGrey(v, markers, labels, means, w, h, options);
      }
    } else if (image instanceof short[]) {
      short[] v = (short[]) image;
      if (means == null) {
        if (volume) {
          SrgSegmenter.segmentGreyVolume(v, markers, labels, w, h, d, options);
        } else {
          SrgSegmenter.segmentGrey(v, markers, labels, w, h, options);
        }
      } else if (volume) {
        SrgSegmenter.segmentGreyVolume(v, markers, labels, means, w, h, d, options);
      } else {
        SrgSegmenter.segmentGrey(v, markers, labels, means, w, h, options);
      }
    } else {
      float[] v = (float[]) image;
      if (means == null) {
        if (volume) {
          SrgSegmenter.segmentGreyVolume(v, markers, labels, w, h, d, options);
        } else {
          SrgSegmenter.segmentGrey(v, markers, labels, w, h, options);
        }
      } else if (volume) {
        SrgSegmenter.segmentGreyVolume(v, markers, labels, means, w, h, d, options);
      } else {
        SrgSegmenter.segmentGrey(v, markers, labels, means, w, h, options);
      }
    }
  }

  /** Float arrays compared by their bit patterns, so NaN equals NaN and -0 differs from 0. */
  static void floats(String what, float[] expected, float[] actual) {
    boolean same = expected.length == actual.length;
    for (int i = 0; same && i < expected.length; i++) {
      same = Float.floatToRawIntBits(expected[i]) == Float.floatToRawIntBits(actual[i]);
    }
    if (!same) {
      throw new AssertionError(
          what + ": expected " + Arrays.toString(expected) + " but got " + Arrays.toString(actual));
    }
  }
}
