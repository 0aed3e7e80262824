// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.Objects;
import java.util.OptionalDouble;

/**
 * How a segmentation with seed markers runs: the colour mode, whether boundary lines are drawn, a
 * progress listener, whether region means are returned, and the growth controls: the
 * connectivity, a mask and a growth limit.
 *
 * <p>The growth controls, for every entry with markers:
 *
 * <ul>
 *   <li><b>2D connectivity.</b> 8 (default): today's neighbour order, unchanged. 4: the neighbours
 *       N, W, E, S in that order, leaving out what lies outside.
 *   <li><b>Volumes.</b> A volume is w &times; h &times; d voxels, voxel (x, y, z) at index (z
 *       &middot; h + y) &middot; w + x; markers, labels and masks are indexed the same way.
 *       Connectivity 26 (default), 18 or 6: the offsets (dz, dy, dx) in {&minus;1, 0, 1}&sup3;
 *       other than (0, 0, 0) with |dz| + |dy| + |dx| &le; 3, &le; 2 or &le; 1, visited in
 *       lexicographic order of (dz, dy, dx) (the slice before first, row by row, left to right),
 *       leaving out what lies outside. Everything else &mdash; the running mean, one queue keyed by
 *       distance to the mean, the queue's exact binary-heap steps and ties, regions filling the
 *       queue in group order from their seeds in index order, nearest-value and boundary modes
 *       &mdash; is the 2D engine's. A volume of depth 1 is not the 2D entry (its 26-neighbour
 *       order differs from the 2D order on the bottom row).
 *   <li><b>Mask.</b> A byte per pixel or voxel, 0 = outside: an outside pixel is never queued and
 *       ends unreached (label 0); a seed on an outside pixel is refused with {@code
 *       IllegalArgumentException} naming its index.
 *   <li><b>Growth limit.</b> With a limit t given (a double &ge; 0; NaN and negatives refused), a
 *       pixel is queued only if its key (the distance rounded to double, as queued today) is &le;
 *       t; otherwise it stays never-queued, so a later neighbour whose region's mean has moved
 *       closer may queue it. Pixels never queued end unreached. Without a limit, everything is as
 *       today.
 * </ul>
 *
 * <p>Options are immutable; each {@code with} method returns a copy with one setting changed. The
 * {@linkplain #defaults() defaults} match {@link SrgSegmenter#segment(byte[], byte[], byte[], int,
 * int, int)} in L*u*v* mode: L*u*v* distances, no boundary lines, no listener, no mean colours,
 * the default connectivity (8 for images, 26 for volumes), no mask and no growth limit.
 *
 * <pre>{@code
 * SegmentOptions options = SegmentOptions.defaults()
 *     .withMode(Mode.RGB)
 *     .withBoundaries(true)
 *     .withMeanColours(true)
 *     .withProgressListener(fraction -> !userCancelled.get());
 * Segmentation result = SrgSegmenter.segment(picture, markers, options);
 * int[] labels = result.labels(); // k: group k, Segmentation.UNREACHED, Segmentation.BOUNDARY
 *
 * SegmentOptions volumeOptions = SegmentOptions.defaults()
 *     .withConnectivity(6)
 *     .withMask(inside)          // one byte per voxel, 0 outside
 *     .withGrowthLimit(500.0);   // distance to the region's mean, in grey levels
 * Segmentation cells = SrgSegmenter.segmentGrey(
 *     GreySamples.volume(stack, 512, 512, 64), seeds, volumeOptions);
 * }</pre>
 */
public final class SegmentOptions {
  private static final SegmentOptions DEFAULTS = new SegmentOptions();

  private Mode mode = Mode.LUV;
  private boolean boundaries;
  private ProgressListener progressListener;
  private boolean meanColours;
  private int connectivity;
  private byte[] mask;
  private byte[][] sliceMask;
  private boolean limited;
  private double growthLimit;

  private SegmentOptions() {}

  /** A copy of these options, for a {@code with} method to change one setting of. */
  private SegmentOptions copy() {
    SegmentOptions copy = new SegmentOptions();
    copy.mode = mode;
    copy.boundaries = boundaries;
    copy.progressListener = progressListener;
    copy.meanColours = meanColours;
    copy.connectivity = connectivity;
    copy.mask = mask;
    copy.sliceMask = sliceMask;
    copy.limited = limited;
    copy.growthLimit = growthLimit;
    return copy;
  }

  /**
   * The default options: L*u*v*, no boundary lines, no listener, no mean colours, the default
   * connectivity, no mask, no growth limit.
   *
   * @return the default options
   */
  public static SegmentOptions defaults() {
    return DEFAULTS;
  }

  /**
   * The colour mode in which pixel values are compared.
   *
   * @return the mode
   */
  public Mode mode() {
    return mode;
  }

  /**
   * Whether boundary lines are drawn: a pixel that touches two different regions when its turn
   * comes becomes a boundary pixel ({@link Segmentation#BOUNDARY}) instead of joining one. Without
   * them every pixel a seed reaches joins the region of its most similar labelled neighbour.
   *
   * @return {@code true} in boundary mode
   */
  public boolean boundaries() {
    return boundaries;
  }

  /**
   * The listener told the progress of a run, which may cancel it.
   *
   * @return the listener, or null for none
   */
  public ProgressListener progressListener() {
    return progressListener;
  }

  /**
   * Whether the calls that return a {@link Segmentation} also return each region's mean colour:
   * packed RGB for colour images ({@link Segmentation#meanColours()}), the engine's float mean for
   * grey images and volumes ({@link Segmentation#meanValues()}).
   *
   * @return {@code true} if mean colours are returned
   */
  public boolean meanColours() {
    return meanColours;
  }

  /**
   * A copy with another colour mode.
   *
   * @param mode the mode; {@link Mode#of(int)} gives the mode of a number
   * @return the changed copy
   * @throws NullPointerException if {@code mode} is null
   */
  public SegmentOptions withMode(Mode mode) {
    Objects.requireNonNull(mode, "mode");
    SegmentOptions copy = copy();
    copy.mode = mode;
    return copy;
  }

  /**
   * A copy with boundary lines on or off.
   *
   * @param boundaries {@code true} for boundary mode
   * @return the changed copy
   */
  public SegmentOptions withBoundaries(boolean boundaries) {
    SegmentOptions copy = copy();
    copy.boundaries = boundaries;
    return copy;
  }

  /**
   * A copy with another progress listener.
   *
   * @param progressListener the listener, or null for none
   * @return the changed copy
   */
  public SegmentOptions withProgressListener(ProgressListener progressListener) {
    SegmentOptions copy = copy();
    copy.progressListener = progressListener;
    return copy;
  }

  /**
   * A copy that does or does not return mean colours.
   *
   * @param meanColours {@code true} to return each region's mean colour
   * @return the changed copy
   */
  public SegmentOptions withMeanColours(boolean meanColours) {
    SegmentOptions copy = copy();
    copy.meanColours = meanColours;
    return copy;
  }

  /**
   * The neighbourhood that regions grow over.
   *
   * @return 4 or 8 for images, 6, 18 or 26 for volumes, or 0 for the default (8 and 26)
   */
  public int connectivity() {
    return connectivity;
  }

  /**
   * A copy with another connectivity: for images 8 (the default) or 4, for volumes 26 (the
   * default), 18 or 6; 0 asks for the default. A call refuses a connectivity that its grid does
   * not take (any other number, 4 or 8 for a volume, 6, 18 or 26 for an image) with an {@link
   * IllegalArgumentException}, before it writes anything.
   *
   * @param connectivity 0, 4, 6, 8, 18 or 26
   * @return the changed copy
   */
  public SegmentOptions withConnectivity(int connectivity) {
    SegmentOptions copy = copy();
    copy.connectivity = connectivity;
    return copy;
  }

  /**
   * The mask: one byte per pixel or voxel, indexed as the markers, 0 for outside.
   *
   * @return the caller's array itself, or null for none
   */
  public byte[] mask() {
    return mask;
  }

  /**
   * A copy with another mask. A pixel or voxel whose byte is 0 lies outside: it is never queued
   * and ends unreached ({@link Segmentation#UNREACHED}); a marker on it is refused with an {@link
   * IllegalArgumentException} that names its index. The array is not copied here: each call reads
   * it as it is then. A call refuses a mask shorter than its pixel or voxel count. It replaces a
   * mask given slice by slice ({@link #withSliceMask(byte[][])}).
   *
   * @param mask at least one byte per pixel or voxel of the grids it is used with, or null for no
   *     mask
   * @return the changed copy
   */
  public SegmentOptions withMask(byte[] mask) {
    SegmentOptions copy = copy();
    copy.mask = mask;
    copy.sliceMask = null;
    return copy;
  }

  /**
   * The mask of a volume given slice by slice ({@link GreySlices}): one array per slice, indexed
   * as the markers' slices, 0 for outside.
   *
   * @return the caller's array itself, or null for none
   */
  public byte[][] sliceMask() {
    return sliceMask;
  }

  /**
   * A copy with another mask, given slice by slice, for the entries that take a volume slice by
   * slice ({@link SrgSegmenter#segmentGrey(GreySlices, int[][], int[][], SegmentOptions)}): the
   * same mask as {@link #withMask(byte[])} in another shape, so it replaces a mask given as one
   * array, and that one replaces it. The entries that take one array refuse options with a slice
   * mask, and the slice entries options with a one-array mask, with an {@link
   * IllegalArgumentException}. The arrays are not copied here: each call reads them as they are
   * then, and refuses a mask whose depth or slices differ from its samples'. The same inner array
   * may stand for several slices.
   *
   * @param sliceMask one array of {@code width * height} bytes per slice, or null for no mask
   * @return the changed copy
   */
  public SegmentOptions withSliceMask(byte[][] sliceMask) {
    SegmentOptions copy = copy();
    copy.sliceMask = sliceMask;
    copy.mask = null;
    return copy;
  }

  /**
   * The growth limit: a pixel is queued only while its distance to the mean of the region reaching
   * it is at most this.
   *
   * @return the limit, or empty for none
   */
  public OptionalDouble growthLimit() {
    return limited ? OptionalDouble.of(growthLimit) : OptionalDouble.empty();
  }

  /**
   * A copy with a growth limit t: a pixel is queued only if its key (the distance to the region's
   * mean, rounded to double, as queued without a limit) is at most t; otherwise it stays
   * never-queued, so a later neighbour whose region's mean has moved closer may queue it. Pixels
   * never queued end unreached ({@link Segmentation#UNREACHED}). Distances are those of the mode:
   * the absolute difference for grey values, the sum of squared channel differences (without a
   * square root) for colours. A key that is NaN is above every limit, positive infinity included,
   * so an infinite limit is not the same as none: a pixel is not queued while its key is NaN (a NaN
   * grey value's always is; so is any value's against a NaN mean, and an infinite value's against
   * a mean of the same infinity), and so it may end unreached where without a limit it is labelled,
   * or marked a boundary pixel in boundary mode. Only where no key is NaN does an infinite limit
   * give the results of no limit. A call refuses a limit that is NaN or below 0 with an {@link
   * IllegalArgumentException}, before it writes anything.
   *
   * @param limit a number of at least 0, positive infinity included
   * @return the changed copy
   */
  public SegmentOptions withGrowthLimit(double limit) {
    SegmentOptions copy = copy();
    copy.limited = true;
    copy.growthLimit = limit;
    return copy;
  }

  /**
   * A copy without a growth limit, as the defaults.
   *
   * @return the changed copy
   */
  public SegmentOptions withoutGrowthLimit() {
    SegmentOptions copy = copy();
    copy.limited = false;
    copy.growthLimit = 0;
    return copy;
  }

  private String describeMask() {
    if (sliceMask != null) {
      return sliceMask.length + " slices";
    }
    return mask == null ? "none" : mask.length + " bytes";
  }

  @Override
  public String toString() {
    return "SegmentOptions[mode=" + mode + ", boundaries=" + boundaries
        + ", progressListener=" + progressListener + ", meanColours=" + meanColours
        + ", connectivity=" + connectivity + ", mask=" + describeMask()
        + ", growthLimit=" + (limited ? Double.toString(growthLimit) : "none") + "]";
  }
}
