package tarnex.segment.algorithm;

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
 * <p>The native library is loaded when this class is initialised: from the absolute path named by
 * the system property {@value #LIBRARY_PROPERTY} if it is set, otherwise as {@code srgsegmenter}
 * from {@code java.library.path} (the file {@code libsrgsegmenter.so} on Linux).
 */
public final class SrgSegmenter {
  /** System property that names the native library file by its absolute path. */
  public static final String LIBRARY_PROPERTY = "tarnex.segment.library";

  /** Colour mode: distances in CIE L*u*v*. Every mode value not listed here means the same. */
  public static final int MODE_LUV = 0;

  /** Colour mode: distances between the red, green and blue channels as they stand. */
  public static final int MODE_RGB = 1;

  /** Colour mode: distances between grey values, (R + G + B) / 3. */
  public static final int MODE_GRAY = 2;

  static {
    String path = System.getProperty(LIBRARY_PROPERTY);
    if (path == null || path.isEmpty()) {
      System.loadLibrary("srgsegmenter");
    } else {
      System.load(path);
    }
  }

  private SrgSegmenter() {}

  /**
   * Segments one image by seeded region growing.
   *
   * <p>All arrays are row-major, row 0 first; pixel (x, y) has index {@code i = y * width + x}.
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
}
