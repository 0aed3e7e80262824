// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.ImagePlus;
import java.util.Objects;
import java.util.OptionalDouble;
import tarnex.segment.algorithm.Mode;
import tarnex.segment.algorithm.ProgressListener;

/**
 * What {@link SeededRegionGrowing} does with an image: where the seeds come from, the
 * connectivity, whether a stack is one volume or a pile of slices, the colour mode for RGB, a
 * growth limit, a mask, boundary lines and the region statistics. Immutable; each {@code with}
 * method returns a changed copy. The defaults: seeds from the multi-point counters, the default
 * connectivity (8 for an image or slice by slice, 26 for a volume), a stack as a volume, L*u*v*,
 * no limit, no mask, no boundaries, no statistics, no extra listener.
 */
public final class GrowingOptions {
  /** Where the seed groups come from. */
  public enum SeedSource {
    /** One group per counter of the image's multi-point selection: counter c is group c + 1. */
    MULTI_POINT,
    /** One group per point of the image's point selection, in selection order. */
    POINTS,
    /** One group per ROI of the ROI Manager, in its order; an area ROI seeds every pixel inside. */
    ROI_MANAGER,
    /** The values of a marker image: k is a seed of group k, 0 no seed. */
    MARKER_IMAGE
  }

  /** Where the mask comes from. */
  public enum MaskSource {
    /** No mask. */
    NONE,
    /** The image's area selection, on every slice. */
    SELECTION,
    /** A mask image: 0 outside, any other value inside. */
    IMAGE
  }

  private static final GrowingOptions DEFAULTS = new GrowingOptions();

  private SeedSource seeds = SeedSource.MULTI_POINT;
  private ImagePlus markerImage;
  private int connectivity;
  private boolean sliceBySlice;
  private Mode mode = Mode.LUV;
  private boolean limited;
  private double limit;
  private MaskSource mask = MaskSource.NONE;
  private ImagePlus maskImage;
  private boolean boundaries;
  private boolean statistics;
  private ProgressListener listener;

  private GrowingOptions() {}

  private GrowingOptions copy() {
    GrowingOptions copy = new GrowingOptions();
    copy.seeds = seeds;
    copy.markerImage = markerImage;
    copy.connectivity = connectivity;
    copy.sliceBySlice = sliceBySlice;
    copy.mode = mode;
    copy.limited = limited;
    copy.limit = limit;
    copy.mask = mask;
    copy.maskImage = maskImage;
    copy.boundaries = boundaries;
    copy.statistics = statistics;
    copy.listener = listener;
    return copy;
  }

  /**
   * The default options.
   *
   * @return the defaults
   */
  public static GrowingOptions defaults() {
    return DEFAULTS;
  }

  /**
   * A copy with seeds from the multi-point counters, the point selection or the ROI Manager.
   *
   * @param source any source but {@link SeedSource#MARKER_IMAGE}, which {@link
   *     #withMarkerImage(ImagePlus)} sets
   * @return the changed copy
   */
  public GrowingOptions withSeeds(SeedSource source) {
    Objects.requireNonNull(source, "source");
    if (source == SeedSource.MARKER_IMAGE) {
      throw new IllegalArgumentException("a marker image is set with withMarkerImage()");
    }
    GrowingOptions copy = copy();
    copy.seeds = source;
    copy.markerImage = null;
    return copy;
  }

  /**
   * A copy with seeds from a marker image of the image's size and slice count.
   *
   * @param markers 8-, 16- or 32-bit image of whole numbers from 0 on
   * @return the changed copy
   */
  public GrowingOptions withMarkerImage(ImagePlus markers) {
    GrowingOptions copy = copy();
    copy.seeds = SeedSource.MARKER_IMAGE;
    copy.markerImage = Objects.requireNonNull(markers, "markers");
    return copy;
  }

  /**
   * A copy with another connectivity.
   *
   * @param connectivity 4 or 8 for an image or slice by slice, 6, 18 or 26 for a volume, 0 for
   *     the default
   * @return the changed copy
   */
  public GrowingOptions withConnectivity(int connectivity) {
    GrowingOptions copy = copy();
    copy.connectivity = connectivity;
    return copy;
  }

  /**
   * A copy that segments a stack slice by slice (each slice a run of its own) or as one volume.
   *
   * @param sliceBySlice {@code true} for slice by slice
   * @return the changed copy
   */
  public GrowingOptions withSliceBySlice(boolean sliceBySlice) {
    GrowingOptions copy = copy();
    copy.sliceBySlice = sliceBySlice;
    return copy;
  }

  /**
   * A copy with another colour mode, read for RGB images only.
   *
   * @param mode the mode
   * @return the changed copy
   */
  public GrowingOptions withMode(Mode mode) {
    GrowingOptions copy = copy();
    copy.mode = Objects.requireNonNull(mode, "mode");
    return copy;
  }

  /**
   * A copy with a growth limit: a pixel joins a region only while its distance to the region's
   * mean is at most this.
   *
   * @param limit at least 0
   * @return the changed copy
   */
  public GrowingOptions withGrowthLimit(double limit) {
    GrowingOptions copy = copy();
    copy.limited = true;
    copy.limit = limit;
    return copy;
  }

  /**
   * A copy with the mask of the image's area selection, or without a mask.
   *
   * @param source {@link MaskSource#NONE} or {@link MaskSource#SELECTION}; {@link
   *     #withMaskImage(ImagePlus)} sets a mask image
   * @return the changed copy
   */
  public GrowingOptions withMask(MaskSource source) {
    Objects.requireNonNull(source, "source");
    if (source == MaskSource.IMAGE) {
      throw new IllegalArgumentException("a mask image is set with withMaskImage()");
    }
    GrowingOptions copy = copy();
    copy.mask = source;
    copy.maskImage = null;
    return copy;
  }

  /**
   * A copy with a mask image of the image's size, with its slice count or one slice for all.
   *
   * @param mask grey image, 0 outside and any other value inside
   * @return the changed copy
   */
  public GrowingOptions withMaskImage(ImagePlus mask) {
    GrowingOptions copy = copy();
    copy.mask = MaskSource.IMAGE;
    copy.maskImage = Objects.requireNonNull(mask, "mask");
    return copy;
  }

  /**
   * A copy with boundary lines on or off: a pixel that touches two regions when its turn comes
   * gets label 0.
   *
   * @param boundaries {@code true} for boundary lines
   * @return the changed copy
   */
  public GrowingOptions withBoundaries(boolean boundaries) {
    GrowingOptions copy = copy();
    copy.boundaries = boundaries;
    return copy;
  }

  /**
   * A copy that does or does not gather the region statistics of {@link GrowingResult#regions()}.
   *
   * @param statistics {@code true} to gather them
   * @return the changed copy
   */
  public GrowingOptions withStatistics(boolean statistics) {
    GrowingOptions copy = copy();
    copy.statistics = statistics;
    return copy;
  }

  /**
   * A copy with a listener told the progress of each run besides the status bar; it may cancel
   * the run by returning {@code false}, as pressing Esc does.
   *
   * @param listener the listener, or null for none
   * @return the changed copy
   */
  public GrowingOptions withProgressListener(ProgressListener listener) {
    GrowingOptions copy = copy();
    copy.listener = listener;
    return copy;
  }

  SeedSource seeds() {
    return seeds;
  }

  ImagePlus markerImage() {
    return markerImage;
  }

  int connectivity() {
    return connectivity;
  }

  boolean sliceBySlice() {
    return sliceBySlice;
  }

  Mode mode() {
    return mode;
  }

  OptionalDouble growthLimit() {
    return limited ? OptionalDouble.of(limit) : OptionalDouble.empty();
  }

  MaskSource mask() {
    return mask;
  }

  ImagePlus maskImage() {
    return maskImage;
  }

  boolean boundaries() {
    return boundaries;
  }

  boolean statistics() {
    return statistics;
  }

  ProgressListener listener() {
    return listener;
  }
}
