// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.awt.image.BufferedImage;
import java.util.Objects;
import java.util.concurrent.CancellationException;

/**
 * Seeded region growing segmentation of an RGB image, computed by the native library
 * {@code srgsegmenter}.
 *
 * <p>Every seed group grows into one region over the 8-connected pixel grid: the unassigned pixel
 * whose value lies closest to the mean of a neighbouring region is taken next and joins the region
 * of its most similar labelled neighbour, until every pixel that a seed can reach belongs to a
 * region. Results are exact: the same arguments always give the same bytes.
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
   * @param options colour mode, boundary lines and progress listener; {@link
   *     SegmentOptions#meanColours()} is not read here
   * @throws NullPointerException if an array or {@code options} is null
   * @throws IllegalArgumentException if width or height is below 1, {@code 3 * width * height}
   *     exceeds {@code Integer.MAX_VALUE}, an array is shorter than stated above, or a marker is
   *     negative or above {@code width * height} (the message names its index and value)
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
   * @param options colour mode, boundary lines and progress listener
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
   * @param options colour mode, boundary lines, progress listener, mean colours
   * @return the labels and, if asked for, the mean colours
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException if width or height is below 1, {@code 3 * width * height}
   *     exceeds {@code Integer.MAX_VALUE}, an array is shorter than stated above, or a marker is
   *     negative or above {@code width * height}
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
   * image is packed.
   *
   * @param image the image
   * @param markers at least {@code width * height} values of the image's size, 0 or a group from 1
   *     to {@code width * height}
   * @param options colour mode, boundary lines, progress listener, mean colours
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
    checkBeforeAllocating(markers, width, height, options);
    return allocateAndRun(RgbPacking.pack(image), markers, width, height, options);
  }

  private static void requireOptions(String function, SegmentOptions options) {
    Objects.requireNonNull(options, function + ": options is null");
  }

  /**
   * What the allocating forms check before they allocate: the options, the size, and the markers'
   * length and values. Returns the pixel count.
   */
  private static int checkBeforeAllocating(
      int[] markers, int width, int height, SegmentOptions options) {
    Objects.requireNonNull(markers, SEGMENT + ": markers is null");
    requireOptions(SEGMENT, options);
    int pixels = ImageSize.pixelCount(SEGMENT, width, height);
    ImageSize.requireLength(SEGMENT, "markers", markers.length, pixels, width, height);
    for (int i = 0; i < pixels; i++) {
      int m = markers[i];
      if (m < 0 || m > pixels) {
        String what = SEGMENT + ": marker " + m + " at index " + i;
        throw new IllegalArgumentException(
            m < 0 ? what + " is negative" : what + " exceeds the pixel count " + pixels);
      }
    }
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
    segmentMarkersNative(function, image, markers, labels, meanColours, width, height,
        options.mode().code(), options.boundaries(),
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
      ProgressListener listener);
}
