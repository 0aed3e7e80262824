// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.List;
import java.util.Objects;
import java.util.OptionalDouble;
import java.util.concurrent.CancellationException;

/**
 * How the entries of {@link SrgSegmenter} with markers call the native library: the options
 * unpacked, the listener relayed, and the results of the allocating forms made. Java checks here
 * only what it must before it allocates: the arrays' presence and lengths and the size. Every
 * other fault (marker values, connectivity, growth limit, the mask) is the native library's to
 * find, and its message is the exception's.
 */
final class NativeRuns {
  private NativeRuns() {}

  /** A markers call into the caller's labels and, if not null, mean colours. */
  static void markers(String function, byte[] image, int[] markers, int[] labels,
      byte[] meanColours, int width, int height, SegmentOptions options) {
    requireOptions(function, options);
    OptionalDouble limit = options.growthLimit();
    SrgSegmenter.segmentMarkersNative(function, image, markers, labels, meanColours, width, height,
        options.mode().code(), options.boundaries(), options.connectivity(), options.mask(),
        limit.isPresent(), limit.orElse(0),
        relayingCancellation(function, options.progressListener()));
  }

  /**
   * What the allocating markers forms check before they allocate: the options, the size and the
   * markers' presence and length. Returns the pixel count.
   */
  static int checkBeforeAllocating(
      String function, int[] markers, int width, int height, SegmentOptions options) {
    Objects.requireNonNull(markers, function + ": markers is null");
    requireOptions(function, options);
    int pixels = ImageSize.pixelCount(function, width, height);
    ImageSize.requireLength(function, "markers", markers.length, pixels, width, height);
    return pixels;
  }

  /** The same for a grey grid. */
  static void checkBeforeAllocating(
      String function, int[] markers, Grid grid, SegmentOptions options) {
    grid.requireArray(function, "markers", markers);
    requireOptions(function, options);
  }

  /** A markers call, checked as above, into new arrays. */
  static Segmentation allocateMarkers(
      String function, byte[] image, int[] markers, int width, int height, SegmentOptions options) {
    int pixels = width * height;
    int[] labels = new int[pixels];
    byte[] meanColours = options.meanColours() ? new byte[3 * pixels] : null;
    markers(function, image, markers, labels, meanColours, width, height, options);
    return new Segmentation(width, height, labels, meanColours);
  }

  /** A grey call into the caller's labels and, if not null, mean values. */
  static void grey(String function, GreySamples samples, int[] markers, int[] labels,
      float[] meanValues, SegmentOptions options) {
    greyNative(function, samples, markers, labels, meanValues, options, false);
  }

  /** A grey call, checked as above, into new arrays, with the region statistics. */
  static Segmentation allocateGrey(
      String function, GreySamples samples, int[] markers, SegmentOptions options) {
    Grid grid = samples.grid;
    int[] labels = new int[grid.count];
    float[] meanValues = options.meanColours() ? new float[grid.count] : null;
    int[] statistics = greyNative(function, samples, markers, labels, meanValues, options, true);
    return new Segmentation(
        grid.width, grid.height, grid.depth, labels, null, meanValues, statistics);
  }

  private static int[] greyNative(String function, GreySamples samples, int[] markers, int[] labels,
      float[] meanValues, SegmentOptions options, boolean statistics) {
    requireOptions(function, options);
    Grid grid = samples.grid;
    OptionalDouble limit = options.growthLimit();
    return SrgSegmenter.segmentGreyNative(function, samples.values, markers, labels, meanValues,
        grid.width, grid.height, grid.depth, grid.volume, options.boundaries(),
        options.connectivity(), options.mask(), limit.isPresent(), limit.orElse(0),
        relayingCancellation(function, options.progressListener()), statistics);
  }

  /**
   * A grey call on a volume given slice by slice, into the caller's label slices and, if not null,
   * mean value slices; returns the region statistics.
   */
  static List<GreyRegionStatistics> greySlices(String function, GreySlices samples, int[][] markers,
      int[][] labels, float[][] meanValues, SegmentOptions options) {
    Objects.requireNonNull(samples, function + ": samples is null");
    Objects.requireNonNull(markers, function + ": markers is null");
    Objects.requireNonNull(labels, function + ": labels is null");
    Objects.requireNonNull(options, function + ": options is null");
    if (options.mask() != null) {
      throw new IllegalArgumentException(function + ": a volume given slice by slice takes its"
          + " mask slice by slice too (SegmentOptions.withSliceMask), not as one array");
    }
    OptionalDouble limit = options.growthLimit();
    int[] statistics = SrgSegmenter.segmentGreySlicesNative(function, samples.slices, markers,
        labels, meanValues, samples.width, samples.height, options.boundaries(),
        options.connectivity(), options.sliceMask(), limit.isPresent(), limit.orElse(0),
        relayingCancellation(function, options.progressListener()));
    return GreyRegionStatistics.fromFields(statistics);
  }

  /** Refuses null options, and a mask given slice by slice, which only greySlices() reads. */
  private static void requireOptions(String function, SegmentOptions options) {
    Objects.requireNonNull(options, function + ": options is null");
    if (options.sliceMask() != null) {
      throw new IllegalArgumentException(function + ": the mask is given slice by slice"
          + " (SegmentOptions.withSliceMask), which only a volume given slice by slice takes;"
          + " give it as one array (withMask)");
    }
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
}
