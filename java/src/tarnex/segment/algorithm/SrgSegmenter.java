// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.awt.image.BufferedImage;
import java.util.Objects;
import java.util.OptionalDouble;
import java.util.concurrent.CancellationException;

/**
 * Seeded region growing segmentation of an RGB image, or of a grey image or volume of 8-bit,
 * 16-bit or float values, computed by the native library {@code srgsegmenter}.
 *
 * <p>Every seed group grows into one region over the pixel grid, 8-connected by default: the
 * unassigned pixel whose value lies closest to the mean of a neighbouring region is taken next and
 * joins the region of its most similar labelled neighbour, until every pixel that a seed can reach
 * belongs to a region. Results are exact: the same arguments always give the same bytes. {@link
 * SegmentOptions} gives the rules of the connectivity, volumes, the mask and the growth limit.
 *
 * <p><b>Grey values of any depth.</b> 8-bit, 16-bit ({@code short[]} read as unsigned
 * 0&ndash;65535) and {@code float} grey images go to the grey engine ({@code SRG<float>}, its
 * distance and mean rules) with the value as a float (exact for 8- and 16-bit). Float images may
 * hold NaN and infinities, handled as the engine handles them today.
 *
 * <p><b>Sizes.</b> An image or volume holds at most 2<sup>31</sup> &minus; 1 pixels or voxels, the
 * limit of Java arrays and of the engine's 32-bit indices (1024&sup3; fits); a larger {@code width
 * * height * depth} is refused with an {@link IllegalArgumentException} before anything is
 * allocated. Packed RGB images hold at most 2<sup>31</sup> &minus; 1 bytes, three a pixel.
 *
 * <pre>{@code
 * short[] stack = ...;                    // 512 x 512 x 64 voxels, (z * 512 + y) * 512 + x
 * int[] seeds = new int[stack.length];    // 0 no seed, k a seed of group k
 * seeds[(10 * 512 + 100) * 512 + 200] = 1;
 * seeds[(40 * 512 + 300) * 512 + 250] = 2;
 * Segmentation cells = SrgSegmenter.segmentGreyVolume(stack, seeds, 512, 512, 64,
 *     SegmentOptions.defaults().withConnectivity(6).withMeanColours(true));
 * int[] labels = cells.labels();          // the same indexing
 * for (GreyRegionStatistics cell : GreyRegionStatistics.of(cells)) {
 *   System.out.println(cell);             // label, voxels, mean, bounding box with z
 * }
 * }</pre>
 *
 * <p>A call runs on the calling thread and keeps nothing; calls from several threads on separate
 * arrays do not interact.
 *
 * <p>The native library is loaded when this class is initialised, from the first of these that
 * holds it: the absolute path named by the system property {@value #LIBRARY_PROPERTY}; the folders
 * of {@code java.library.path}, under the file name that carries the version (the file {@code
 * libsrgsegmenter.so.VERSION} on Linux); the copy inside this jar under {@code
 * native/<os>-<arch>/}, such as {@code native/linux-x86_64/}, extracted into a new private folder
 * in {@code java.io.tmpdir} or in the folder named by {@value #EXTRACT_FOLDER_PROPERTY}, and
 * checked against the digest recorded when the jar was built. A folder that other users could
 * change is refused, and so is a library of another version than {@link #VERSION}. If nothing
 * loads, the first use of the class throws an
 * {@link UnsatisfiedLinkError} that names every place tried and how to fix it; the JVM reports
 * later uses as {@link NoClassDefFoundError} caused by that same error.
 */
public final class SrgSegmenter {
  /** System property that names the native library file by its absolute path. */
  public static final String LIBRARY_PROPERTY = "tarnex.segment.library";

  /**
   * System property that names the folder to extract the jar's native library into, instead of
   * {@code java.io.tmpdir} (for a temporary folder that may not hold programs).
   */
  public static final String EXTRACT_FOLDER_PROPERTY = "tarnex.segment.extractdir";

  /**
   * The version of this jar, {@code MAJOR.MINOR.PATCH}; the native library it loads has the same.
   * A constant, so code compiled against the jar holds the value of that jar.
   */
  public static final String VERSION = LibraryVersion.VERSION;

  /**
   * Colour mode: distances in CIE L*u*v*. Every mode value not listed here means the same. The
   * calls with {@link SegmentOptions} take a {@link Mode} instead.
   */
  public static final int MODE_LUV = 0;

  /** Colour mode: distances between the red, green and blue channels as they stand. */
  public static final int MODE_RGB = 1;

  /** Colour mode: distances between grey values, (R + G + B) / 3. */
  public static final int MODE_GRAY = 2;

  // The entry points' names, which start the messages of their exceptions.
  private static final String SEGMENT = "segment()";
  private static final String SEGMENT_MARKERS = "segmentMarkers()";
  private static final String SEGMENT_GREY = "segmentGrey()";
  private static final String SEGMENT_GREY_VOLUME = "segmentGreyVolume()";

  static {
    NativeLibrary.load();
  }

  private SrgSegmenter() {}

  /**
   * Segments one image by seeded region growing, with two seed groups, into one byte per pixel.
   *
   * <p>All arrays are row-major, row 0 first; pixel (x, y) has index {@code i = y * width + x}.
   *
   * <p>This form and the markers forms ({@link #segmentMarkers(byte[], int[], int[], int, int,
   * SegmentOptions) segmentMarkers}, {@link #segment(byte[], int[], int, int, SegmentOptions)
   * segment} with {@code int[]} markers) label differently: here a pixel no region reached is -1,
   * there it is {@link Segmentation#UNREACHED} (0); here the mask holds only the groups 1 and 2
   * and there are no boundary pixels, there any number of groups and, in boundary mode, {@link
   * Segmentation#BOUNDARY} (-1). So -1 means unreached here and a boundary pixel there. For the
   * same seeds the regions are the same.
   *
   * <p>The same array may be passed as an input and as the output (for example {@code image} as
   * {@code output}): the inputs are copied in before anything is written, so the labels are those
   * of separate arrays, and only the first {@code width * height} bytes of the output change.
   *
   * @param image packed RGB, at least {@code 3 * width * height} bytes: pixel i is red {@code
   *     image[3 * i]}, green {@code image[3 * i + 1]}, blue {@code image[3 * i + 2]}, each byte
   *     taken as unsigned (0 to 255). Never written.
   * @param mask at least {@code width * height} bytes, one per pixel: 0 for no seed, 1 or 2 for a
   *     seed of that group. Never written.
   * @param output at least {@code width * height} bytes; receives one label per pixel: 1 or 2, the
   *     group whose region took the pixel, or -1 where no region reached it, which happens
   *     everywhere, and only, when the mask holds no seed. Bytes beyond {@code width * height} are
   *     left alone, and on an exception nothing is written.
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param mode {@link #MODE_RGB}, {@link #MODE_GRAY}, or {@link #MODE_LUV} (as is any other value)
   * @throws NullPointerException if an array is null
   * @throws IllegalArgumentException if width or height is below 1, {@code 3 * width * height}
   *     exceeds {@code Integer.MAX_VALUE}, an array is shorter than stated above, or a mask byte is
   *     not 0, 1 or 2
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static native void segment(
      byte[] image, byte[] mask, byte[] output, int width, int height, int mode);

  /**
   * Segments one image from seed markers, with any number of seed groups, into a
   * caller-supplied label array.
   *
   * <p>All arrays are row-major, row 0 first; pixel (x, y) has index {@code i = y * width + x}.
   * Each marker value k &ge; 1 seeds group k, and every group grows into one region; the number of
   * groups is the largest marker. The run is the one {@link #segment(byte[], byte[], byte[], int,
   * int, int)} makes: with markers 1 and 2 only and no boundary lines, its labels are that method's
   * bytes, with {@link Segmentation#UNREACHED} (0) in place of its -1 for unreached pixels.
   *
   * <p>A progress listener may itself segment: each call is a run of its own. If the listener
   * throws a {@link CancellationException}, such as the one of a run it started and cancelled,
   * this call ends with a new {@code CancellationException} whose message says so and whose cause
   * is the one thrown; a run cancelled by its own listener says "cancelled by the progress
   * listener".
   *
   * @param image packed RGB, at least {@code 3 * width * height} bytes (see {@link RgbPacking}).
   *     Never written.
   * @param markers at least {@code width * height} values: 0 for no seed, k from 1 to {@code width
   *     * height} for a seed of group k. Never written.
   * @param labels at least {@code width * height} values; receives k for a pixel in the region of
   *     group k, {@link Segmentation#UNREACHED} for a pixel no region reached, {@link
   *     Segmentation#BOUNDARY} for a boundary pixel (boundary mode only). Values beyond {@code
   *     width * height} are left alone, and on an exception nothing is written.
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param options colour mode, boundary lines, progress listener, connectivity (4 or 8), mask and
   *     growth limit; {@link SegmentOptions#meanColours()} is not read here
   * @throws NullPointerException if an array or {@code options} is null
   * @throws IllegalArgumentException if width or height is below 1, {@code 3 * width * height}
   *     exceeds {@code Integer.MAX_VALUE}, an array or the mask is shorter than stated above, the
   *     connectivity is 6, 18 or 26, or a marker is negative, above {@code width * height} or on a
   *     pixel outside the mask (the message names its index and value)
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentMarkers(
      byte[] image, int[] markers, int[] labels, int width, int height, SegmentOptions options) {
    requireOptions(SEGMENT_MARKERS, options);
    run(SEGMENT_MARKERS, image, markers, labels, null, width, height, options);
  }

  /**
   * Segments one image from seed markers as {@link #segmentMarkers(byte[], int[], int[], int, int,
   * SegmentOptions)} does, and also writes each pixel's region mean colour.
   *
   * @param image packed RGB, at least {@code 3 * width * height} bytes. Never written.
   * @param markers at least {@code width * height} values, 0 or a group from 1 to {@code width *
   *     height}. Never written.
   * @param labels at least {@code width * height} values; receives the labels
   * @param meanColours at least {@code 3 * width * height} bytes; receives, as packed RGB, the mean
   *     colour of each pixel's region converted back to 8-bit RGB (in grey mode the mean grey in
   *     all three channels), black for a pixel in no region. On an exception nothing is written.
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param options colour mode, boundary lines, progress listener, connectivity, mask, growth limit
   * @throws NullPointerException if an array or {@code options} is null
   * @throws IllegalArgumentException as for the method without mean colours, or if {@code
   *     meanColours} is shorter than stated above
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentMarkers(byte[] image, int[] markers, int[] labels, byte[] meanColours,
      int width, int height, SegmentOptions options) {
    Objects.requireNonNull(meanColours, SEGMENT_MARKERS + ": meanColours is null");
    requireOptions(SEGMENT_MARKERS, options);
    run(SEGMENT_MARKERS, image, markers, labels, meanColours, width, height, options);
  }

  /**
   * Segments packed RGB bytes from seed markers into new arrays; mean colours too if the options
   * ask for them. Arguments, labels and exceptions are those of {@link #segmentMarkers(byte[],
   * int[], int[], byte[], int, int, SegmentOptions)}, with messages that start with {@code
   * segment()}; every argument is checked before anything is allocated.
   *
   * @param image packed RGB, at least {@code 3 * width * height} bytes
   * @param markers at least {@code width * height} values, 0 or a group from 1 to {@code width *
   *     height}
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param options colour mode, boundary lines, progress listener, mean colours, connectivity,
   *     mask, growth limit
   * @return the labels and, if asked for, the mean colours
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException if width or height is below 1, {@code 3 * width * height}
   *     exceeds {@code Integer.MAX_VALUE}, an array or the mask is shorter than stated above, the
   *     connectivity is 6, 18 or 26, or a marker is negative, above {@code width * height} or on a
   *     pixel outside the mask
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static Segmentation segment(
      byte[] image, int[] markers, int width, int height, SegmentOptions options) {
    Objects.requireNonNull(image, SEGMENT + ": image is null");
    int pixels = checkBeforeAllocating(markers, width, height, options);
    ImageSize.requireLength(SEGMENT, "image", image.length, 3 * pixels, width, height);
    return allocateAndRun(image, markers, width, height, options);
  }

  /**
   * Segments a {@link BufferedImage} of any type from seed markers; its colours are packed by
   * {@link RgbPacking#pack(BufferedImage)}, alpha ignored. Every argument is checked before the
   * image is packed. A 16-bit grey image ({@link BufferedImage#TYPE_USHORT_GRAY}) goes to the
   * 16-bit path instead, {@link #segmentGrey(BufferedImage, int[], SegmentOptions)}: its samples
   * are segmented as they stand, the colour mode is not read, and the mean values, if asked for,
   * are {@link Segmentation#meanValues()}.
   *
   * @param image the image
   * @param markers at least {@code width * height} values of the image's size, 0 or a group from 1
   *     to {@code width * height}
   * @param options colour mode, boundary lines, progress listener, mean colours, connectivity,
   *     mask, growth limit
   * @return the labels and, if asked for, the mean colours
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException as for {@link #segment(byte[], int[], int, int,
   *     SegmentOptions)}
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static Segmentation segment(BufferedImage image, int[] markers, SegmentOptions options) {
    Objects.requireNonNull(image, SEGMENT + ": image is null");
    if (image.getType() == BufferedImage.TYPE_USHORT_GRAY) {
      return segmentGrey(SEGMENT, image, markers, options);
    }
    int width = image.getWidth();
    int height = image.getHeight();
    checkBeforeAllocating(markers, width, height, options);
    return allocateAndRun(RgbPacking.pack(image), markers, width, height, options);
  }

  /**
   * Segments a grey image of 8-bit values from seed markers into a caller-supplied label array.
   *
   * <p>All arrays are row-major, row 0 first; pixel (x, y) has index {@code i = y * width + x}.
   * Each marker value k &ge; 1 seeds group k, and every group grows into one region; the number of
   * groups is the largest marker. The values go to the grey engine as floats; distances are
   * absolute differences. The connectivity (8 by default, or 4), the mask and the growth limit
   * follow the rules of {@link SegmentOptions}.
   *
   * @param image at least {@code width * height} values, each byte taken as unsigned (0 to 255).
   *     Never written.
   * @param markers at least {@code width * height} values: 0 for no seed, k from 1 to {@code width
   *     * height} for a seed of group k. Never written.
   * @param labels at least {@code width * height} values; receives k for a pixel in the region of
   *     group k, {@link Segmentation#UNREACHED} for a pixel no region reached, {@link
   *     Segmentation#BOUNDARY} for a boundary pixel (boundary mode only). Values beyond {@code
   *     width * height} are left alone, and on an exception nothing is written.
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param options boundary lines, progress listener, connectivity, mask, growth limit; the colour
   *     mode and {@link SegmentOptions#meanColours()} are not read here
   * @throws NullPointerException if an array or {@code options} is null
   * @throws IllegalArgumentException if width or height is below 1, {@code width * height} exceeds
   *     {@code Integer.MAX_VALUE}, an array or the mask is shorter than stated above, the
   *     connectivity is 6, 18 or 26, or a marker is negative, above {@code width * height} or on a
   *     pixel outside the mask (the message names its index and value)
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGrey(
      byte[] image, int[] markers, int[] labels, int width, int height, SegmentOptions options) {
    fill(SEGMENT_GREY, image, bytes(image), markers, labels, null,
        imageGrid(width, height, options), options);
  }

  /**
   * Segments a grey image of 16-bit values as {@link #segmentGrey(byte[], int[], int[], int, int,
   * SegmentOptions)} does.
   *
   * @param image at least {@code width * height} values, each short taken as unsigned (0 to
   *     65535). Never written.
   * @param markers as for the 8-bit form
   * @param labels as for the 8-bit form
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param options as for the 8-bit form
   * @throws NullPointerException as for the 8-bit form
   * @throws IllegalArgumentException as for the 8-bit form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGrey(
      short[] image, int[] markers, int[] labels, int width, int height, SegmentOptions options) {
    fill(SEGMENT_GREY, image, shorts(image), markers, labels, null,
        imageGrid(width, height, options), options);
  }

  /**
   * Segments a grey image of float values as {@link #segmentGrey(byte[], int[], int[], int, int,
   * SegmentOptions)} does. Values may be NaN or infinite, handled by the engine's rules.
   *
   * @param image at least {@code width * height} values. Never written.
   * @param markers as for the 8-bit form
   * @param labels as for the 8-bit form
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param options as for the 8-bit form
   * @throws NullPointerException as for the 8-bit form
   * @throws IllegalArgumentException as for the 8-bit form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGrey(
      float[] image, int[] markers, int[] labels, int width, int height, SegmentOptions options) {
    fill(SEGMENT_GREY, image, floats(image), markers, labels, null,
        imageGrid(width, height, options), options);
  }

  /**
   * Segments a grey image of 8-bit values as {@link #segmentGrey(byte[], int[], int[], int, int,
   * SegmentOptions)} does, and also writes each pixel's region mean.
   *
   * @param image at least {@code width * height} values, taken as unsigned. Never written.
   * @param markers as for the form without means
   * @param labels as for the form without means
   * @param meanValues at least {@code width * height} values; receives for each pixel the engine's
   *     running mean of its region at the end of the run, 0 for a pixel in no region. On an
   *     exception nothing is written.
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param options as for the form without means
   * @throws NullPointerException if an array or {@code options} is null
   * @throws IllegalArgumentException as for the form without means, or if {@code meanValues} is
   *     shorter than stated above
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGrey(byte[] image, int[] markers, int[] labels, float[] meanValues,
      int width, int height, SegmentOptions options) {
    fill(SEGMENT_GREY, image, bytes(image), markers, labels, requireMeans(SEGMENT_GREY, meanValues),
        imageGrid(width, height, options), options);
  }

  /**
   * The 16-bit form of {@link #segmentGrey(byte[], int[], int[], float[], int, int,
   * SegmentOptions)}; each short is taken as unsigned (0 to 65535).
   *
   * @param image at least {@code width * height} values. Never written.
   * @param markers as for the 8-bit form
   * @param labels as for the 8-bit form
   * @param meanValues as for the 8-bit form
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param options as for the 8-bit form
   * @throws NullPointerException as for the 8-bit form
   * @throws IllegalArgumentException as for the 8-bit form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGrey(short[] image, int[] markers, int[] labels, float[] meanValues,
      int width, int height, SegmentOptions options) {
    fill(SEGMENT_GREY, image, shorts(image), markers, labels,
        requireMeans(SEGMENT_GREY, meanValues), imageGrid(width, height, options), options);
  }

  /**
   * The float form of {@link #segmentGrey(byte[], int[], int[], float[], int, int,
   * SegmentOptions)}; values may be NaN or infinite.
   *
   * @param image at least {@code width * height} values. Never written.
   * @param markers as for the 8-bit form
   * @param labels as for the 8-bit form
   * @param meanValues as for the 8-bit form
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param options as for the 8-bit form
   * @throws NullPointerException as for the 8-bit form
   * @throws IllegalArgumentException as for the 8-bit form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGrey(float[] image, int[] markers, int[] labels, float[] meanValues,
      int width, int height, SegmentOptions options) {
    fill(SEGMENT_GREY, image, floats(image), markers, labels,
        requireMeans(SEGMENT_GREY, meanValues), imageGrid(width, height, options), options);
  }

  /**
   * Segments a grey volume of 8-bit values from seed markers into a caller-supplied label array.
   *
   * <p>Voxel (x, y, z) has index {@code (z * height + y) * width + x} in every array. The regions
   * grow over 26 neighbours by default, 18 or 6, in the order that {@link SegmentOptions} gives; a
   * volume of depth 1 is not the image entry, since its 26-neighbour order differs from the 2D
   * order on the bottom row. At most 2<sup>31</sup> &minus; 1 voxels (1024&sup3; fits).
   *
   * @param voxels at least {@code width * height * depth} values, each byte taken as unsigned (0
   *     to 255). Never written.
   * @param markers at least {@code width * height * depth} values: 0 for no seed, k from 1 to the
   *     voxel count for a seed of group k. Never written.
   * @param labels at least {@code width * height * depth} values; receives the labels as {@link
   *     #segmentGrey(byte[], int[], int[], int, int, SegmentOptions)} does. Values beyond the voxel
   *     count are left alone, and on an exception nothing is written.
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param depth number of slices, at least 1
   * @param options boundary lines, progress listener, connectivity, mask, growth limit; the colour
   *     mode and {@link SegmentOptions#meanColours()} are not read here
   * @throws NullPointerException if an array or {@code options} is null
   * @throws IllegalArgumentException if a side is below 1, {@code width * height * depth} exceeds
   *     {@code Integer.MAX_VALUE}, an array or the mask is shorter than stated above, the
   *     connectivity is 4 or 8, or a marker is negative, above the voxel count or on a voxel
   *     outside the mask (the message names its index and value)
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGreyVolume(byte[] voxels, int[] markers, int[] labels, int width,
      int height, int depth, SegmentOptions options) {
    fill(SEGMENT_GREY_VOLUME, voxels, bytes(voxels), markers, labels, null,
        volumeGrid(width, height, depth, options), options);
  }

  /**
   * The 16-bit form of {@link #segmentGreyVolume(byte[], int[], int[], int, int, int,
   * SegmentOptions)}; each short is taken as unsigned (0 to 65535).
   *
   * @param voxels at least {@code width * height * depth} values. Never written.
   * @param markers as for the 8-bit form
   * @param labels as for the 8-bit form
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param depth number of slices, at least 1
   * @param options as for the 8-bit form
   * @throws NullPointerException as for the 8-bit form
   * @throws IllegalArgumentException as for the 8-bit form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGreyVolume(short[] voxels, int[] markers, int[] labels, int width,
      int height, int depth, SegmentOptions options) {
    fill(SEGMENT_GREY_VOLUME, voxels, shorts(voxels), markers, labels, null,
        volumeGrid(width, height, depth, options), options);
  }

  /**
   * The float form of {@link #segmentGreyVolume(byte[], int[], int[], int, int, int,
   * SegmentOptions)}; values may be NaN or infinite.
   *
   * @param voxels at least {@code width * height * depth} values. Never written.
   * @param markers as for the 8-bit form
   * @param labels as for the 8-bit form
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param depth number of slices, at least 1
   * @param options as for the 8-bit form
   * @throws NullPointerException as for the 8-bit form
   * @throws IllegalArgumentException as for the 8-bit form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGreyVolume(float[] voxels, int[] markers, int[] labels, int width,
      int height, int depth, SegmentOptions options) {
    fill(SEGMENT_GREY_VOLUME, voxels, floats(voxels), markers, labels, null,
        volumeGrid(width, height, depth, options), options);
  }

  /**
   * Segments a grey volume of 8-bit values as {@link #segmentGreyVolume(byte[], int[], int[], int,
   * int, int, SegmentOptions)} does, and also writes each voxel's region mean.
   *
   * @param voxels at least {@code width * height * depth} values, taken as unsigned. Never
   *     written.
   * @param markers as for the form without means
   * @param labels as for the form without means
   * @param meanValues at least {@code width * height * depth} values; receives for each voxel the
   *     engine's running mean of its region at the end of the run, 0 for a voxel in no region. On
   *     an exception nothing is written.
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param depth number of slices, at least 1
   * @param options as for the form without means
   * @throws NullPointerException if an array or {@code options} is null
   * @throws IllegalArgumentException as for the form without means, or if {@code meanValues} is
   *     shorter than stated above
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGreyVolume(byte[] voxels, int[] markers, int[] labels,
      float[] meanValues, int width, int height, int depth, SegmentOptions options) {
    fill(SEGMENT_GREY_VOLUME, voxels, bytes(voxels), markers, labels,
        requireMeans(SEGMENT_GREY_VOLUME, meanValues), volumeGrid(width, height, depth, options),
        options);
  }

  /**
   * The 16-bit form of {@link #segmentGreyVolume(byte[], int[], int[], float[], int, int, int,
   * SegmentOptions)}; each short is taken as unsigned (0 to 65535).
   *
   * @param voxels at least {@code width * height * depth} values. Never written.
   * @param markers as for the 8-bit form
   * @param labels as for the 8-bit form
   * @param meanValues as for the 8-bit form
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param depth number of slices, at least 1
   * @param options as for the 8-bit form
   * @throws NullPointerException as for the 8-bit form
   * @throws IllegalArgumentException as for the 8-bit form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGreyVolume(short[] voxels, int[] markers, int[] labels,
      float[] meanValues, int width, int height, int depth, SegmentOptions options) {
    fill(SEGMENT_GREY_VOLUME, voxels, shorts(voxels), markers, labels,
        requireMeans(SEGMENT_GREY_VOLUME, meanValues), volumeGrid(width, height, depth, options),
        options);
  }

  /**
   * The float form of {@link #segmentGreyVolume(byte[], int[], int[], float[], int, int, int,
   * SegmentOptions)}; values may be NaN or infinite.
   *
   * @param voxels at least {@code width * height * depth} values. Never written.
   * @param markers as for the 8-bit form
   * @param labels as for the 8-bit form
   * @param meanValues as for the 8-bit form
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param depth number of slices, at least 1
   * @param options as for the 8-bit form
   * @throws NullPointerException as for the 8-bit form
   * @throws IllegalArgumentException as for the 8-bit form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGreyVolume(float[] voxels, int[] markers, int[] labels,
      float[] meanValues, int width, int height, int depth, SegmentOptions options) {
    fill(SEGMENT_GREY_VOLUME, voxels, floats(voxels), markers, labels,
        requireMeans(SEGMENT_GREY_VOLUME, meanValues), volumeGrid(width, height, depth, options),
        options);
  }

  /**
   * Segments a grey image of 8-bit values from seed markers into new arrays; mean values too if
   * {@link SegmentOptions#withMeanColours(boolean)} asks for them. Arguments, labels and
   * exceptions are those of {@link #segmentGrey(byte[], int[], int[], float[], int, int,
   * SegmentOptions)}; every argument, markers included, is checked before anything is allocated.
   *
   * @param image at least {@code width * height} values, taken as unsigned (0 to 255)
   * @param markers at least {@code width * height} values, 0 or a group from 1 to {@code width *
   *     height}, none outside the mask
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param options boundary lines, progress listener, mean values, connectivity, mask, growth
   *     limit
   * @return the labels and, if asked for, the mean values ({@link Segmentation#meanValues()})
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException as for the fill form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static Segmentation segmentGrey(
      byte[] image, int[] markers, int width, int height, SegmentOptions options) {
    return allocate(
        SEGMENT_GREY, image, bytes(image), markers, imageGrid(width, height, options), options);
  }

  /**
   * The 16-bit form of {@link #segmentGrey(byte[], int[], int, int, SegmentOptions)}; each short is
   * taken as unsigned (0 to 65535).
   *
   * @param image at least {@code width * height} values
   * @param markers as for the 8-bit form
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param options as for the 8-bit form
   * @return the labels and, if asked for, the mean values
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException as for the 8-bit form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static Segmentation segmentGrey(
      short[] image, int[] markers, int width, int height, SegmentOptions options) {
    return allocate(
        SEGMENT_GREY, image, shorts(image), markers, imageGrid(width, height, options), options);
  }

  /**
   * The float form of {@link #segmentGrey(byte[], int[], int, int, SegmentOptions)}; values may be
   * NaN or infinite.
   *
   * @param image at least {@code width * height} values
   * @param markers as for the 8-bit form
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param options as for the 8-bit form
   * @return the labels and, if asked for, the mean values
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException as for the 8-bit form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static Segmentation segmentGrey(
      float[] image, int[] markers, int width, int height, SegmentOptions options) {
    return allocate(
        SEGMENT_GREY, image, floats(image), markers, imageGrid(width, height, options), options);
  }

  /**
   * Segments a grey volume of 8-bit values from seed markers into new arrays; mean values too if
   * {@link SegmentOptions#withMeanColours(boolean)} asks for them. Arguments, labels and
   * exceptions are those of {@link #segmentGreyVolume(byte[], int[], int[], float[], int, int,
   * int, SegmentOptions)}; every argument, markers included, is checked before anything is
   * allocated.
   *
   * @param voxels at least {@code width * height * depth} values, taken as unsigned (0 to 255)
   * @param markers at least {@code width * height * depth} values, 0 or a group from 1 to the
   *     voxel count, none outside the mask
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param depth number of slices, at least 1
   * @param options boundary lines, progress listener, mean values, connectivity, mask, growth
   *     limit
   * @return the labels and, if asked for, the mean values
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException as for the fill form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static Segmentation segmentGreyVolume(
      byte[] voxels, int[] markers, int width, int height, int depth, SegmentOptions options) {
    return allocate(SEGMENT_GREY_VOLUME, voxels, bytes(voxels), markers,
        volumeGrid(width, height, depth, options), options);
  }

  /**
   * The 16-bit form of {@link #segmentGreyVolume(byte[], int[], int, int, int, SegmentOptions)};
   * each short is taken as unsigned (0 to 65535).
   *
   * @param voxels at least {@code width * height * depth} values
   * @param markers as for the 8-bit form
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param depth number of slices, at least 1
   * @param options as for the 8-bit form
   * @return the labels and, if asked for, the mean values
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException as for the 8-bit form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static Segmentation segmentGreyVolume(
      short[] voxels, int[] markers, int width, int height, int depth, SegmentOptions options) {
    return allocate(SEGMENT_GREY_VOLUME, voxels, shorts(voxels), markers,
        volumeGrid(width, height, depth, options), options);
  }

  /**
   * The float form of {@link #segmentGreyVolume(byte[], int[], int, int, int, SegmentOptions)};
   * values may be NaN or infinite.
   *
   * @param voxels at least {@code width * height * depth} values
   * @param markers as for the 8-bit form
   * @param width number of columns, at least 1
   * @param height number of rows, at least 1
   * @param depth number of slices, at least 1
   * @param options as for the 8-bit form
   * @return the labels and, if asked for, the mean values
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException as for the 8-bit form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static Segmentation segmentGreyVolume(
      float[] voxels, int[] markers, int width, int height, int depth, SegmentOptions options) {
    return allocate(SEGMENT_GREY_VOLUME, voxels, floats(voxels), markers,
        volumeGrid(width, height, depth, options), options);
  }

  /**
   * Segments a grey {@link BufferedImage} from seed markers, its samples as they stand: a
   * {@link BufferedImage#TYPE_USHORT_GRAY} image goes to the 16-bit path ({@link
   * #segmentGrey(short[], int[], int, int, SegmentOptions)}), a {@link
   * BufferedImage#TYPE_BYTE_GRAY} image to the 8-bit path. Every argument is checked before the
   * samples are copied out.
   *
   * @param image a grey image of one of those two types
   * @param markers at least {@code width * height} values of the image's size, 0 or a group from 1
   *     to {@code width * height}, none outside the mask
   * @param options boundary lines, progress listener, mean values, connectivity, mask, growth
   *     limit
   * @return the labels and, if asked for, the mean values
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException if the image is of another type, or as for {@link
   *     #segmentGrey(short[], int[], int, int, SegmentOptions)}
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static Segmentation segmentGrey(
      BufferedImage image, int[] markers, SegmentOptions options) {
    return segmentGrey(SEGMENT_GREY, image, markers, options);
  }

  private static Segmentation segmentGrey(
      String function, BufferedImage image, int[] markers, SegmentOptions options) {
    Objects.requireNonNull(image, function + ": image is null");
    int type = image.getType();
    if (type != BufferedImage.TYPE_USHORT_GRAY && type != BufferedImage.TYPE_BYTE_GRAY) {
      throw new IllegalArgumentException(function + ": a grey image must be of TYPE_USHORT_GRAY"
          + " or TYPE_BYTE_GRAY, got type " + type);
    }
    requireOptions(function, options);
    Grid grid = Grid.image(function, image.getWidth(), image.getHeight());
    checkMarkers(function, markers, grid, options);
    if (type == BufferedImage.TYPE_USHORT_GRAY) {
      short[] samples = GreySamples.shorts(image);
      return allocate(function, samples, shorts(samples), markers, grid, options);
    }
    byte[] samples = GreySamples.bytes(image);
    return allocate(function, samples, bytes(samples), markers, grid, options);
  }

  /** One of the grey native methods, bound to its image array. */
  private interface GreyNative {
    void run(String function, int[] markers, int[] labels, float[] meanValues, int width,
        int height, int depth, boolean volume, boolean boundaries, int connectivity, byte[] mask,
        boolean limited, double limit, ProgressListener listener);
  }

  private static GreyNative bytes(byte[] image) {
    return (f, m, l, v, w, h, d, vol, b, c, k, lim, t,
               p) -> segmentBytesNative(f, image, m, l, v, w, h, d, vol, b, c, k, lim, t, p);
  }

  private static GreyNative shorts(short[] image) {
    return (f, m, l, v, w, h, d, vol, b, c, k, lim, t,
               p) -> segmentShortsNative(f, image, m, l, v, w, h, d, vol, b, c, k, lim, t, p);
  }

  private static GreyNative floats(float[] image) {
    return (f, m, l, v, w, h, d, vol, b, c, k, lim, t,
               p) -> segmentFloatsNative(f, image, m, l, v, w, h, d, vol, b, c, k, lim, t, p);
  }

  /** The checked size of a grey image, after the options. */
  private static Grid imageGrid(int width, int height, SegmentOptions options) {
    requireOptions(SEGMENT_GREY, options);
    return Grid.image(SEGMENT_GREY, width, height);
  }

  /** The checked size of a grey volume, after the options. */
  private static Grid volumeGrid(int width, int height, int depth, SegmentOptions options) {
    requireOptions(SEGMENT_GREY_VOLUME, options);
    return Grid.volume(SEGMENT_GREY_VOLUME, width, height, depth);
  }

  private static float[] requireMeans(String function, float[] meanValues) {
    return Objects.requireNonNull(meanValues, function + ": meanValues is null");
  }

  /** The markers' presence, length and values, and the options' controls, for this grid. */
  private static void checkMarkers(
      String function, int[] markers, Grid grid, SegmentOptions options) {
    grid.requireArray(function, "markers", markers);
    grid.requireControls(function, options, markers);
  }

  /**
   * A fill form on checked sizes: checks the arrays' lengths and the controls, leaving the marker
   * values to the native library, and runs.
   */
  private static void fill(String function, Object image, GreyNative call, int[] markers,
      int[] labels, float[] meanValues, Grid grid, SegmentOptions options) {
    grid.requireArray(function, "image", image);
    grid.requireArray(function, "markers", markers);
    grid.requireArray(function, "labels", labels);
    if (meanValues != null) {
      grid.requireArray(function, "meanValues", meanValues);
    }
    grid.requireControls(function, options, null);
    runGrey(function, call, markers, labels, meanValues, grid, options);
  }

  /** An allocating form on checked sizes: checks everything, then allocates and runs. */
  private static Segmentation allocate(String function, Object image, GreyNative call,
      int[] markers, Grid grid, SegmentOptions options) {
    grid.requireArray(function, "image", image);
    checkMarkers(function, markers, grid, options);
    int[] labels = new int[grid.count];
    float[] meanValues = options.meanColours() ? new float[grid.count] : null;
    runGrey(function, call, markers, labels, meanValues, grid, options);
    return new Segmentation(grid.width, grid.height, grid.depth, labels, null, meanValues);
  }

  private static void runGrey(String function, GreyNative call, int[] markers, int[] labels,
      float[] meanValues, Grid grid, SegmentOptions options) {
    OptionalDouble limit = options.growthLimit();
    call.run(function, markers, labels, meanValues, grid.width, grid.height, grid.depth,
        grid.volume, options.boundaries(), options.connectivity(), options.mask(),
        limit.isPresent(), limit.orElse(0),
        relayingCancellation(function, options.progressListener()));
  }

  private static void requireOptions(String function, SegmentOptions options) {
    Objects.requireNonNull(options, function + ": options is null");
  }

  /**
   * What the allocating forms check before they allocate: the options, the size, the markers'
   * length and values, the connectivity and the mask. Returns the pixel count.
   */
  private static int checkBeforeAllocating(
      int[] markers, int width, int height, SegmentOptions options) {
    Objects.requireNonNull(markers, SEGMENT + ": markers is null");
    requireOptions(SEGMENT, options);
    int pixels = ImageSize.pixelCount(SEGMENT, width, height);
    ImageSize.requireLength(SEGMENT, "markers", markers.length, pixels, width, height);
    Grid.image(SEGMENT, width, height).requireControls(SEGMENT, options, markers);
    return pixels;
  }

  /** Runs a checked call of an allocating form into new arrays. */
  private static Segmentation allocateAndRun(
      byte[] image, int[] markers, int width, int height, SegmentOptions options) {
    int pixels = width * height;
    int[] labels = new int[pixels];
    byte[] meanColours = options.meanColours() ? new byte[3 * pixels] : null;
    run(SEGMENT, image, markers, labels, meanColours, width, height, options);
    return new Segmentation(width, height, labels, meanColours);
  }

  private static void run(String function, byte[] image, int[] markers, int[] labels,
      byte[] meanColours, int width, int height, SegmentOptions options) {
    Grid.image(function, width, height).requireControls(function, options, null);
    OptionalDouble limit = options.growthLimit();
    segmentMarkersNative(function, image, markers, labels, meanColours, width, height,
        options.mode().code(), options.boundaries(), options.connectivity(), options.mask(),
        limit.isPresent(), limit.orElse(0),
        relayingCancellation(function, options.progressListener()));
  }

  /**
   * The listener, or null; a CancellationException it throws (a run it started may have been
   * cancelled) ends this run with one that says it came from the listener.
   */
  private static ProgressListener relayingCancellation(String function, ProgressListener listener) {
    if (listener == null) {
      return null;
    }
    return fraction -> {
      try {
        return listener.progress(fraction);
      } catch (CancellationException thrown) {
        CancellationException relayed = new CancellationException(function
            + ": ended by a CancellationException thrown in its progress listener, which did not"
            + " cancel this run; thrown there: " + thrown.getMessage());
        relayed.initCause(thrown);
        throw relayed;
      }
    };
  }

  // Not named segment: only the short JNI name of that method is exported. The messages of the
  // exceptions it throws start with `function`.
  private static native void segmentMarkersNative(String function, byte[] image, int[] markers,
      int[] labels, byte[] meanColours, int width, int height, int mode, boolean boundaries,
      int connectivity, byte[] mask, boolean limited, double limit, ProgressListener listener);

  // The grey native methods, one per element type, each for images (volume false, depth 1) and
  // volumes.
  private static native void segmentBytesNative(String function, byte[] image, int[] markers,
      int[] labels, float[] meanValues, int width, int height, int depth, boolean volume,
      boolean boundaries, int connectivity, byte[] mask, boolean limited, double limit,
      ProgressListener listener);

  private static native void segmentShortsNative(String function, short[] image, int[] markers,
      int[] labels, float[] meanValues, int width, int height, int depth, boolean volume,
      boolean boundaries, int connectivity, byte[] mask, boolean limited, double limit,
      ProgressListener listener);

  private static native void segmentFloatsNative(String function, float[] image, int[] markers,
      int[] labels, float[] meanValues, int width, int height, int depth, boolean volume,
      boolean boundaries, int connectivity, byte[] mask, boolean limited, double limit,
      ProgressListener listener);
}
