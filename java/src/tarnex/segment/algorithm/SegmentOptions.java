// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.Objects;

/**
 * How a segmentation with seed markers runs: the colour mode, whether boundary lines are drawn, a
 * progress listener, and whether region mean colours are returned.
 *
 * <p>Options are immutable; each {@code with} method returns a copy with one setting changed. The
 * {@linkplain #defaults() defaults} match {@link SrgSegmenter#segment(byte[], byte[], byte[], int,
 * int, int)} in L*u*v* mode: L*u*v* distances, no boundary lines, no listener, no mean colours.
 *
 * <pre>{@code
 * SegmentOptions options = SegmentOptions.defaults()
 *     .withMode(Mode.RGB)
 *     .withBoundaries(true)
 *     .withMeanColours(true)
 *     .withProgressListener(fraction -> !userCancelled.get());
 * Segmentation result = SrgSegmenter.segment(picture, markers, options);
 * int[] labels = result.labels(); // k: group k, Segmentation.UNREACHED, Segmentation.BOUNDARY
 * }</pre>
 */
public final class SegmentOptions {
  private static final SegmentOptions DEFAULTS = new SegmentOptions(Mode.LUV, false, null, false);

  private final Mode mode;
  private final boolean boundaries;
  private final ProgressListener progressListener;
  private final boolean meanColours;

  private SegmentOptions(
      Mode mode, boolean boundaries, ProgressListener progressListener, boolean meanColours) {
    this.mode = mode;
    this.boundaries = boundaries;
    this.progressListener = progressListener;
    this.meanColours = meanColours;
  }

  /**
   * The default options: L*u*v*, no boundary lines, no listener, no mean colours.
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
   * Whether the calls that return a {@link Segmentation} also return each region's mean colour.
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
    return new SegmentOptions(mode, boundaries, progressListener, meanColours);
  }

  /**
   * A copy with boundary lines on or off.
   *
   * @param boundaries {@code true} for boundary mode
   * @return the changed copy
   */
  public SegmentOptions withBoundaries(boolean boundaries) {
    return new SegmentOptions(mode, boundaries, progressListener, meanColours);
  }

  /**
   * A copy with another progress listener.
   *
   * @param progressListener the listener, or null for none
   * @return the changed copy
   */
  public SegmentOptions withProgressListener(ProgressListener progressListener) {
    return new SegmentOptions(mode, boundaries, progressListener, meanColours);
  }

  /**
   * A copy that does or does not return mean colours.
   *
   * @param meanColours {@code true} to return each region's mean colour
   * @return the changed copy
   */
  public SegmentOptions withMeanColours(boolean meanColours) {
    return new SegmentOptions(mode, boundaries, progressListener, meanColours);
  }

  @Override
  public String toString() {
    return "SegmentOptions[mode=" + mode + ", boundaries=" + boundaries
        + ", progressListener=" + progressListener + ", meanColours=" + meanColours + "]";
  }
}
