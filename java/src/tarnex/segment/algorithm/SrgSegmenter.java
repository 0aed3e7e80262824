// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.awt.image.BufferedImage;
import java.util.List;
import java.util.Objects;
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
 * 0&ndash;65535) and {@code float} grey images and volumes, each given as {@link GreySamples},
 * go to the grey engine ({@code SRG<float>}, its distance and mean rules) with the value as a
 * float (exact for 8- and 16-bit). Float images may hold NaN and infinities, handled as the
 * engine handles them today.
 *
 * <p><b>Sizes.</b> An image or volume holds at most 2<sup>31</sup> &minus; 1 pixels or voxels, the
 * limit of Java arrays and of the engine's 32-bit indices (1024&sup3; fits); {@link GreySamples}
 * refuses a larger {@code width * height * depth} with an {@link IllegalArgumentException}. A
 * volume given slice by slice ({@link GreySlices}) is not bound by a Java array's length, only
 * each slice is; the engine's limit holds for it. Packed RGB images hold at most 2<sup>31</sup>
 * &minus; 1 bytes, three a pixel; the forms that allocate their results refuse a larger image
 * before they allocate anything.
 *
 * <pre>{@code
 * short[] stack = ...;                    // 512 x 512 x 64 voxels, (z * 512 + y) * 512 + x
 * int[] seeds = new int[stack.length];    // 0 no seed, k a seed of group k
 * seeds[(10 * 512 + 100) * 512 + 200] = 1;
 * seeds[(40 * 512 + 300) * 512 + 250] = 2;
 * Segmentation cells = SrgSegmenter.segmentGrey(GreySamples.volume(stack, 512, 512, 64), seeds,
 *     SegmentOptions.defaults().withConnectivity(6));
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
    NativeRuns.markers(SEGMENT_MARKERS, image, markers, labels, null, width, height, options);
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
    NativeRuns.markers(
        SEGMENT_MARKERS, image, markers, labels, meanColours, width, height, options);
  }

  /**
   * Segments packed RGB bytes from seed markers into new arrays; mean colours too if the options
   * ask for them. Arguments, labels and exceptions are those of {@link #segmentMarkers(byte[],
   * int[], int[], byte[], int, int, SegmentOptions)}, with messages that start with {@code
   * segment()}. The arrays, their lengths and the size are checked before anything is allocated,
   * the marker values and the options by the native library.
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
    int pixels = NativeRuns.checkBeforeAllocating(SEGMENT, markers, width, height, options);
    ImageSize.requireLength(SEGMENT, "image", image.length, 3 * pixels, width, height);
    return NativeRuns.allocateMarkers(SEGMENT, image, markers, width, height, options);
  }

  /**
   * Segments a {@link BufferedImage} of any type from seed markers; its colours are packed by
   * {@link RgbPacking#pack(BufferedImage)}, alpha ignored. The markers, their length and the
   * options are checked before the image is packed. A 16-bit grey image ({@link
   * BufferedImage#TYPE_USHORT_GRAY}) goes to the 16-bit path instead, {@link
   * #segmentGrey(GreySamples, int[], SegmentOptions)} of {@link GreySamples#of(BufferedImage)}:
   * its samples are segmented as they stand, the colour mode is not read, and the mean values, if
   * asked for, are {@link Segmentation#meanValues()}.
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
    int width = image.getWidth();
    int height = image.getHeight();
    if (image.getType() == BufferedImage.TYPE_USHORT_GRAY) {
      NativeRuns.checkBeforeAllocating(
          SEGMENT, markers, Grid.image(SEGMENT, width, height), options);
      return NativeRuns.allocateGrey(SEGMENT, GreySamples.of(image), markers, options);
    }
    NativeRuns.checkBeforeAllocating(SEGMENT, markers, width, height, options);
    return NativeRuns.allocateMarkers(
        SEGMENT, RgbPacking.pack(image), markers, width, height, options);
  }

  /**
   * Segments grey samples, an image or a volume, from seed markers into new arrays; mean values
   * too if {@link SegmentOptions#withMeanColours(boolean)} asks for them, and always the region
   * statistics that {@link GreyRegionStatistics#of(Segmentation)} returns. Arguments, labels and
   * exceptions are those of {@link #segmentGrey(GreySamples, int[], int[], float[],
   * SegmentOptions)}; the markers and their length are checked before anything is allocated, the
   * marker values and the options by the native library.
   *
   * @param samples the values and the shape of their grid
   * @param markers at least one value per pixel or voxel, 0 or a group from 1 to their count, none
   *     outside the mask
   * @param options boundary lines, progress listener, mean values, connectivity, mask, growth
   *     limit
   * @return the labels, the region statistics and, if asked for, the mean values ({@link
   *     Segmentation#meanValues()})
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException as for the fill form
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static Segmentation segmentGrey(
      GreySamples samples, int[] markers, SegmentOptions options) {
    Objects.requireNonNull(samples, SEGMENT_GREY + ": samples is null");
    NativeRuns.checkBeforeAllocating(SEGMENT_GREY, markers, samples.grid, options);
    return NativeRuns.allocateGrey(SEGMENT_GREY, samples, markers, options);
  }

  /**
   * Segments grey samples, an image or a volume, from seed markers into a caller-supplied label
   * array.
   *
   * <p>Pixel (x, y) of an image has index {@code y * width + x} in every array, voxel (x, y, z) of
   * a volume index {@code (z * height + y) * width + x}. Each marker value k &ge; 1 seeds group k,
   * and every group grows into one region; the number of groups is the largest marker. The values
   * go to the grey engine as floats; distances are absolute differences. An image grows over 8
   * neighbours by default, or 4; a volume over 26 by default, 18 or 6, in the order that {@link
   * SegmentOptions} gives; a volume of depth 1 is not an image, since its 26-neighbour order
   * differs from the 2D order on the bottom row. The mask and the growth limit follow the rules of
   * {@link SegmentOptions}.
   *
   * @param samples the values and the shape of their grid. Never written.
   * @param markers at least one value per pixel or voxel: 0 for no seed, k from 1 to their count
   *     for a seed of group k. Never written.
   * @param labels at least one value per pixel or voxel; receives k for a pixel in the region of
   *     group k, {@link Segmentation#UNREACHED} for a pixel no region reached, {@link
   *     Segmentation#BOUNDARY} for a boundary pixel (boundary mode only). Values beyond the count
   *     are left alone, and on an exception nothing is written.
   * @param options boundary lines, progress listener, connectivity, mask, growth limit; the colour
   *     mode and {@link SegmentOptions#meanColours()} are not read here
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException if an array or the mask is shorter than stated above, the
   *     connectivity is not one the grid takes (4 or 8 for an image, 6, 18 or 26 for a volume, or
   *     0), the growth limit is NaN or negative, or a marker is negative, above the count or on a
   *     pixel outside the mask (the message names its index and value)
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGrey(
      GreySamples samples, int[] markers, int[] labels, SegmentOptions options) {
    Objects.requireNonNull(samples, SEGMENT_GREY + ": samples is null");
    NativeRuns.grey(SEGMENT_GREY, samples, markers, labels, null, options);
  }

  /**
   * Segments grey samples as {@link #segmentGrey(GreySamples, int[], int[], SegmentOptions)} does,
   * and also writes each pixel's or voxel's region mean.
   *
   * @param samples the values and the shape of their grid. Never written.
   * @param markers as for the form without means
   * @param labels as for the form without means
   * @param meanValues at least one value per pixel or voxel; receives for each the engine's running
   *     mean of its region at the end of the run, 0 for a pixel in no region. On an exception
   *     nothing is written.
   * @param options as for the form without means
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException as for the form without means, or if {@code meanValues} is
   *     shorter than stated above
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static void segmentGrey(GreySamples samples, int[] markers, int[] labels,
      float[] meanValues, SegmentOptions options) {
    Objects.requireNonNull(samples, SEGMENT_GREY + ": samples is null");
    Objects.requireNonNull(meanValues, SEGMENT_GREY + ": meanValues is null");
    NativeRuns.grey(SEGMENT_GREY, samples, markers, labels, meanValues, options);
  }

  /**
   * Segments a grey volume given slice by slice, one array per slice, from seed markers into the
   * caller's label slices, and returns the statistics of its regions. The run, its rules and its
   * results are those of {@link #segmentGrey(GreySamples, int[], int[], SegmentOptions)} on the
   * same volume given as one array, bit for bit: labels, means and statistics. Voxel (x, y, z) is
   * element {@code y * width + x} of slice z in every array. Each marker value k &ge; 1 seeds
   * group k; a volume grows over 26 neighbours by default, 18 or 6.
   *
   * <p>The same inner array may stand for several slices, of an input and of an output alike (a
   * volume of shared empty slices costs one slice of Java memory): the inputs are all read before
   * anything is written, and the outputs are written slice by slice in slice order, so a shared
   * label slice ends with the labels of the last slice it stands for.
   *
   * <p><b>Limits and memory.</b> Each slice is one Java array, so at most {@code
   * Integer.MAX_VALUE} elements; the volume is held to the native library's element limit, not to
   * a Java array's. The native library gathers the slices into buffers of the whole volume and
   * holds, beside the engine's own (a label per voxel of 1, 2 or 4 bytes, and its queue of 12
   * bytes per waiting voxel), the samples (1, 2 or 4 bytes per voxel), the markers (1 byte per
   * voxel while every marker is at most 253, else 4), which then hold the labels, the mask if
   * given (1 byte per voxel), and the mean values if asked for (4 bytes per voxel).
   *
   * @param samples the slices and their shape. Never written.
   * @param markers one array of {@code width * height} values per slice, as many slices as the
   *     samples: 0 for no seed, k from 1 to the voxel count for a seed of group k. Never written.
   * @param labels one array of {@code width * height} values per slice, as many slices as the
   *     samples; receives k for a voxel in the region of group k, {@link Segmentation#UNREACHED}
   *     for a voxel no region reached, {@link Segmentation#BOUNDARY} for a boundary voxel (boundary
   *     mode only). On an exception nothing is written.
   * @param options boundary lines, progress listener, connectivity (6, 18, 26 or 0), the mask
   *     given slice by slice ({@link SegmentOptions#withSliceMask(byte[][])}), growth limit; the
   *     colour mode and {@link SegmentOptions#meanColours()} are not read here
   * @return the statistics of every region that holds a voxel, in label order, as {@link
   *     GreyRegionStatistics#of(Segmentation)} gives them for the one-array entry
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException if the markers, labels or mask have another number of slices
   *     than the samples, a slice of any of them is null or not {@code width * height} long (the
   *     message names the array, the slice and the lengths), the options hold a mask given as one
   *     array, the connectivity is 4, 8 or not one of the above, the growth limit is NaN or
   * negative, a marker is negative, above the voxel count or on a voxel outside the mask (the
   * message names its index in the volume, {@code (z
   *     * height + y) * width + x}, and its value), or the volume exceeds the native library's
   *     element limit
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static List<GreyRegionStatistics> segmentGrey(
      GreySlices samples, int[][] markers, int[][] labels, SegmentOptions options) {
    return NativeRuns.greySlices(SEGMENT_GREY, samples, markers, labels, null, options);
  }

  /**
   * Segments a grey volume given slice by slice as {@link #segmentGrey(GreySlices, int[][],
   * int[][], SegmentOptions)} does, and also writes each voxel's region mean, slice by slice, as
   * {@link #segmentGrey(GreySamples, int[], int[], float[], SegmentOptions)} does.
   *
   * @param samples the slices and their shape. Never written.
   * @param markers as for the form without means
   * @param labels as for the form without means
   * @param meanValues one array of {@code width * height} values per slice, as many slices as the
   *     samples; receives for each voxel the engine's running mean of its region at the end of the
   *     run, 0 for a voxel in no region. On an exception nothing is written.
   * @param options as for the form without means
   * @return the statistics of every region that holds a voxel, in label order
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException as for the form without means, or if {@code meanValues} has
   *     another number of slices or a slice that is null or of another length
   * @throws CancellationException if the progress listener cancels the run or throws one
   * @throws OutOfMemoryError if the native library runs out of memory
   */
  public static List<GreyRegionStatistics> segmentGrey(GreySlices samples, int[][] markers,
      int[][] labels, float[][] meanValues, SegmentOptions options) {
    Objects.requireNonNull(meanValues, SEGMENT_GREY + ": meanValues is null");
    return NativeRuns.greySlices(SEGMENT_GREY, samples, markers, labels, meanValues, options);
  }

  // The native methods behind the entries (NativeRuns calls them), declared here so that the
  // library is loaded before their first call. The messages of the exceptions they throw start
  // with `function`. Not named segment: only the short JNI name of that method is exported.

  static native void segmentMarkersNative(String function, byte[] image, int[] markers,
      int[] labels, byte[] meanColours, int width, int height, int mode, boolean boundaries,
      int connectivity, byte[] mask, boolean limited, double limit, ProgressListener listener);

  /**
   * For byte[], short[] and float[] samples alike, images (volume false, depth 1) and volumes;
   * returns {@link GreyRegionStatistics}' fields if {@code statistics}, else null.
   */
  static native int[] segmentGreyNative(String function, Object samples, int[] markers,
      int[] labels, float[] meanValues, int width, int height, int depth, boolean volume,
      boolean boundaries, int connectivity, byte[] mask, boolean limited, double limit,
      ProgressListener listener, boolean statistics);

  /**
   * For byte[][], short[][] and float[][] samples, one array per slice, of a volume of {@code
   * samples.length} slices; returns {@link GreyRegionStatistics}' fields.
   */
  static native int[] segmentGreySlicesNative(String function, Object[] samples, int[][] markers,
      int[][] labels, float[][] meanValues, int width, int height, boolean boundaries,
      int connectivity, byte[][] mask, boolean limited, double limit, ProgressListener listener);

  /** {@link RegionStatistics}' fields of every region, 9 a region. */
  static native double[] regionStatisticsNative(int[] labels, byte[] image, int width, int height);
}
