// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.lang.reflect.Array;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.function.DoubleFunction;

/**
 * Calls of the grey entries for the tests, in each value depth: the allocating form with and
 * without mean values and both fill forms run on the same arguments, and must agree, so that each
 * fixture checks all four; and the region statistics, against a scan of the labels and means.
 */
final class GreyFixtures {
  private GreyFixtures() {}

  /** The Java array type of the values. */
  enum Depth {
    BYTES(byte.class, v -> (byte) (int) v),
    SHORTS(short.class, v -> (short) (int) v),
    FLOATS(float.class, v -> (float) v);

    private final Class<?> element;
    private final DoubleFunction<Object> convert;

    Depth(Class<?> element, DoubleFunction<Object> convert) {
      this.element = element;
      this.convert = convert;
    }

    /** The values as this depth's array; the caller keeps them within its range. */
    Object array(double[] values) {
      Object out = Array.newInstance(element, values.length);
      for (int i = 0; i < values.length; i++) {
        Array.set(out, i, convert.apply(values[i]));
      }
      return out;
    }

    /** The values as samples of this depth in the shape. */
    GreySamples samples(double[] values, Shape shape) {
      return shape.samples(array(values));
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

    /** The byte[], short[] or float[] as samples of this shape, through the public factories. */
    GreySamples samples(Object array) {
      if (array instanceof short[]) {
        short[] a = (short[]) array;
        return volume ? GreySamples.volume(a, width, height, depth)
                      : GreySamples.image(a, width, height);
      }
      if (array instanceof float[]) {
        float[] a = (float[]) array;
        return volume ? GreySamples.volume(a, width, height, depth)
                      : GreySamples.image(a, width, height);
      }
      byte[] a = (byte[]) array;
      return volume ? GreySamples.volume(a, width, height, depth)
                    : GreySamples.image(a, width, height);
    }

    @Override
    public String toString() {
      return width + " x " + height + (volume ? " x " + depth : "");
    }
  }

  /**
   * Runs the allocating form with and without mean values, and both fill forms; checks that all
   * give the same labels, means (where written) and statistics, and that the statistics are those
   * of the labels and means; returns the allocating form's result with means.
   */
  static Segmentation run(
      Depth depth, double[] values, int[] markers, Shape shape, SegmentOptions options) {
    return run(depth + ", " + shape, depth.samples(values, shape), markers, options);
  }

  /** The same for samples as they stand. */
  static Segmentation run(String what, GreySamples samples, int[] markers, SegmentOptions options) {
    Segmentation result = SrgSegmenter.segmentGrey(samples, markers, options.withMeanColours(true));
    expectStatistics(what, result);
    Segmentation plain = SrgSegmenter.segmentGrey(samples, markers, options.withMeanColours(false));
    MarkerFixtures.ints(what + " without means", result.labels(), plain.labels());
    Expect.equal(what + " mean values not asked for", null, plain.meanValues());
    Expect.equal(what + " statistics without means", describe(GreyRegionStatistics.of(result)),
        describe(GreyRegionStatistics.of(plain)));
    int n = result.labels().length;
    int[] labels = MarkerFixtures.filledInts(n, MarkerFixtures.UNTOUCHED);
    SrgSegmenter.segmentGrey(samples, markers, labels, options);
    MarkerFixtures.ints(what + " fill form", result.labels(), labels);
    int[] labelsToo = MarkerFixtures.filledInts(n, MarkerFixtures.UNTOUCHED);
    float[] means = new float[n];
    Arrays.fill(means, -42f);
    SrgSegmenter.segmentGrey(samples, markers, labelsToo, means, options);
    MarkerFixtures.ints(what + " fill form with means", result.labels(), labelsToo);
    floats(what + " means", result.meanValues(), means);
    return result;
  }

  /**
   * The statistics of a result with means against a scan of its labels: each region's count and
   * box, and its mean the bits that every one of its pixels shows in the mean values.
   */
  private static void expectStatistics(String what, Segmentation result) {
    int w = result.width();
    int h = result.height();
    int[] labels = result.labels();
    float[] means = result.meanValues();
    // Per label: count, mean bits, then min x, y, z and max x, y, z.
    Map<Integer, int[]> regions = new TreeMap<>();
    for (int i = 0; i < labels.length; i++) {
      if (labels[i] < 1) {
        continue;
      }
      int[] xyz = {i % w, i / w % h, i / w / h};
      int bits = Float.floatToRawIntBits(means[i]);
      int[] r = regions.computeIfAbsent(
          labels[i], k -> new int[] {0, bits, xyz[0], xyz[1], xyz[2], xyz[0], xyz[1], xyz[2]});
      r[0]++;
      Expect.equal(what + ": one mean on region " + labels[i], r[1], bits);
      for (int c = 0; c < 3; c++) {
        r[2 + c] = Math.min(r[2 + c], xyz[c]);
        r[5 + c] = Math.max(r[5 + c], xyz[c]);
      }
    }
    StringBuilder expected = new StringBuilder();
    regions.forEach((k, r) -> {
      expected.append(k).append(' ').append(r[0]).append(' ').append(r[1]).append(' ');
      expected.append(Arrays.toString(Arrays.copyOfRange(r, 2, 8))).append('\n');
    });
    Expect.equal(
        what + " statistics", expected.toString(), describe(GreyRegionStatistics.of(result)));
  }

  /** The statistics in the scan's terms, the mean by its bits. */
  static String describe(List<GreyRegionStatistics> regions) {
    StringBuilder out = new StringBuilder();
    for (GreyRegionStatistics r : regions) {
      int[] box = {r.minX(), r.minY(), r.minZ(), r.maxX(), r.maxY(), r.maxZ()};
      out.append(r.label()).append(' ').append(r.pixelCount()).append(' ');
      out.append(Float.floatToRawIntBits(r.mean())).append(' ');
      out.append(Arrays.toString(box)).append('\n');
    }
    return out.toString();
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
