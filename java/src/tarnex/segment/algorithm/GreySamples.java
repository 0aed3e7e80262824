// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.awt.image.BufferedImage;
import java.awt.image.Raster;
import java.util.Objects;

/**
 * The grey values that {@link SrgSegmenter#segmentGrey(GreySamples, int[], SegmentOptions)
 * segmentGrey} segments: an array of 8-bit ({@code byte[]}, read as unsigned 0&ndash;255), 16-bit
 * ({@code short[]}, read as unsigned 0&ndash;65535) or {@code float} samples, and the shape of the
 * grid they fill, a width &times; height image or a width &times; height &times; depth volume.
 * Pixel (x, y) of an image is at index {@code y * width + x}, voxel (x, y, z) of a volume at index
 * {@code (z * height + y) * width + x}; the markers, labels, mask and mean values of a call are
 * indexed the same way.
 *
 * <p>The array is the caller's own, not a copy: each call reads it as it is then, and never writes
 * it. The shape is checked when the samples are made: every side at least 1, at most {@code
 * Integer.MAX_VALUE} pixels or voxels (the longest Java array and the limit of the engine's
 * indices; 1024&sup3; fits), and the array at least that long.
 *
 * <pre>{@code
 * short[] stack = ...;                           // 512 x 512 x 64 voxels
 * GreySamples volume = GreySamples.volume(stack, 512, 512, 64);
 * GreySamples slice = GreySamples.image(pixels, 640, 480);
 * GreySamples picture = GreySamples.of(bufferedImage);  // TYPE_USHORT_GRAY or TYPE_BYTE_GRAY
 * }</pre>
 */
public final class GreySamples {
  private static final String IMAGE = "GreySamples.image()";
  private static final String VOLUME = "GreySamples.volume()";
  private static final String OF = "GreySamples.of()";

  /** The caller's byte[], short[] or float[]. */
  final Object values;

  final Grid grid;

  private GreySamples(String function, Object values, Grid grid) {
    grid.requireArray(function, "samples", values);
    this.values = values;
    this.grid = grid;
  }

  /**
   * A grey image of 8-bit samples.
   *
   * @param samples at least {@code width * height} values, each taken as unsigned (0 to 255)
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @return the samples with their shape
   * @throws NullPointerException if {@code samples} is null
   * @throws IllegalArgumentException if a side is below 1, {@code width * height} exceeds {@code
   *     Integer.MAX_VALUE} or {@code samples} is shorter
   */
  public static GreySamples image(byte[] samples, int width, int height) {
    return new GreySamples(IMAGE, samples, Grid.image(IMAGE, width, height));
  }

  /**
   * A grey image of 16-bit samples, as {@link #image(byte[], int, int)} is of 8-bit ones.
   *
   * @param samples at least {@code width * height} values, each taken as unsigned (0 to 65535)
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @return the samples with their shape
   * @throws NullPointerException if {@code samples} is null
   * @throws IllegalArgumentException as for the 8-bit form
   */
  public static GreySamples image(short[] samples, int width, int height) {
    return new GreySamples(IMAGE, samples, Grid.image(IMAGE, width, height));
  }

  /**
   * A grey image of float samples, as {@link #image(byte[], int, int)} is of 8-bit ones; values may
   * be NaN or infinite, handled by the engine's rules.
   *
   * @param samples at least {@code width * height} values
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @return the samples with their shape
   * @throws NullPointerException if {@code samples} is null
   * @throws IllegalArgumentException as for the 8-bit form
   */
  public static GreySamples image(float[] samples, int width, int height) {
    return new GreySamples(IMAGE, samples, Grid.image(IMAGE, width, height));
  }

  /**
   * A grey volume of 8-bit samples.
   *
   * @param samples at least {@code width * height * depth} values, each taken as unsigned (0 to
   *     255)
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param depth number of slices, at least 1
   * @return the samples with their shape
   * @throws NullPointerException if {@code samples} is null
   * @throws IllegalArgumentException if a side is below 1, {@code width * height * depth} exceeds
   *     {@code Integer.MAX_VALUE} or {@code samples} is shorter
   */
  public static GreySamples volume(byte[] samples, int width, int height, int depth) {
    return new GreySamples(VOLUME, samples, Grid.volume(VOLUME, width, height, depth));
  }

  /**
   * A grey volume of 16-bit samples, as {@link #volume(byte[], int, int, int)} is of 8-bit ones.
   *
   * @param samples at least {@code width * height * depth} values, each taken as unsigned (0 to
   *     65535)
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param depth number of slices, at least 1
   * @return the samples with their shape
   * @throws NullPointerException if {@code samples} is null
   * @throws IllegalArgumentException as for the 8-bit form
   */
  public static GreySamples volume(short[] samples, int width, int height, int depth) {
    return new GreySamples(VOLUME, samples, Grid.volume(VOLUME, width, height, depth));
  }

  /**
   * A grey volume of float samples, as {@link #volume(byte[], int, int, int)} is of 8-bit ones;
   * values may be NaN or infinite.
   *
   * @param samples at least {@code width * height * depth} values
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param depth number of slices, at least 1
   * @return the samples with their shape
   * @throws NullPointerException if {@code samples} is null
   * @throws IllegalArgumentException as for the 8-bit form
   */
  public static GreySamples volume(float[] samples, int width, int height, int depth) {
    return new GreySamples(VOLUME, samples, Grid.volume(VOLUME, width, height, depth));
  }

  /**
   * The samples of a grey {@link BufferedImage} as they stand, copied out row by row: the 16-bit
   * samples of a {@link BufferedImage#TYPE_USHORT_GRAY} image, the 8-bit ones of a {@link
   * BufferedImage#TYPE_BYTE_GRAY} image; no colour conversion, unlike {@link
   * BufferedImage#getRGB(int, int)}.
   *
   * @param image a grey image of one of those two types
   * @return an image of its samples
   * @throws NullPointerException if {@code image} is null
   * @throws IllegalArgumentException if the image is of another type
   */
  public static GreySamples of(BufferedImage image) {
    Objects.requireNonNull(image, OF + ": image is null");
    int type = image.getType();
    Grid grid = Grid.image(OF, image.getWidth(), image.getHeight());
    if (type == BufferedImage.TYPE_USHORT_GRAY) {
      short[] samples = new short[grid.count];
      forEachSample(image, (i, sample) -> samples[i] = (short) sample);
      return new GreySamples(OF, samples, grid);
    }
    if (type == BufferedImage.TYPE_BYTE_GRAY) {
      byte[] samples = new byte[grid.count];
      forEachSample(image, (i, sample) -> samples[i] = (byte) sample);
      return new GreySamples(OF, samples, grid);
    }
    throw new IllegalArgumentException(
        OF + ": a grey image must be of TYPE_USHORT_GRAY or TYPE_BYTE_GRAY, got type " + type);
  }

  /**
   * Number of columns.
   *
   * @return the width
   */
  public int width() {
    return grid.width;
  }

  /**
   * Number of rows.
   *
   * @return the height
   */
  public int height() {
    return grid.height;
  }

  /**
   * Number of slices: 1 for an image.
   *
   * @return the depth
   */
  public int depth() {
    return grid.depth;
  }

  /**
   * Whether the samples are a volume; a volume of depth 1 is not an image (its neighbour order
   * differs).
   *
   * @return {@code true} for a volume
   */
  public boolean isVolume() {
    return grid.volume;
  }

  /** Takes sample i, of which the low 8 or 16 bits are all of an 8- or 16-bit sample. */
  private interface SampleSink {
    void put(int i, int sample);
  }

  private static void forEachSample(BufferedImage image, SampleSink sink) {
    Raster raster = image.getRaster();
    int width = image.getWidth();
    int[] row = new int[width];
    for (int y = 0; y < image.getHeight(); y++) {
      raster.getSamples(raster.getMinX(), raster.getMinY() + y, width, 1, 0, row);
      for (int x = 0; x < width; x++) {
        sink.put(y * width + x, row[x]);
      }
    }
  }
}
