// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.IJ;
import ij.process.ImageProcessor;
import java.util.ArrayList;
import java.util.List;
import tarnex.segment.algorithm.GreyRegionStatistics;
import tarnex.segment.algorithm.ProgressListener;
import tarnex.segment.algorithm.RegionStatistics;
import tarnex.segment.algorithm.SegmentOptions;
import tarnex.segment.algorithm.Segmentation;
import tarnex.segment.algorithm.SrgSegmenter;

/**
 * The library's runs over an image: one for an image or a volume, one per slice slice by slice.
 * Turns each run's labels into the label image's slices at once, and gathers the region rows if
 * asked, so that nothing is shown before every run has ended.
 */
final class GrowingRuns {
  final ImageProcessor[] labelSlices;
  final List<RegionRow> rows = new ArrayList<>();

  private final int largestGroup;

  private final SourceImage source;
  private final GrowingOptions options;
  private final SegmentOptions library;
  private final byte[][] mask;

  GrowingRuns(SourceImage source, GrowingOptions options, byte[][] mask, int largestGroup) {
    this.source = source;
    this.options = options;
    this.largestGroup = largestGroup;
    this.labelSlices = new ImageProcessor[source.depth];
    SegmentOptions library = SegmentOptions.defaults()
                                 .withMode(options.mode())
                                 .withBoundaries(options.boundaries())
                                 .withConnectivity(source.connectivity(options.connectivity()));
    if (options.growthLimit().isPresent()) {
      library = library.withGrowthLimit(options.growthLimit().getAsDouble());
    }
    this.library = library;
    this.mask = mask;
  }

  void run(SeedMarkers markers) {
    if (source.volume) {
      runVolume(markers);
    } else {
      for (int z = 0; z < source.depth; z++) {
        runSlice(z, markers.slice(z));
      }
    }
    IJ.showProgress(1.0);
  }

  private SegmentOptions withRun(int run, int runs, byte[] runMask) {
    ProgressListener extra = options.listener();
    return library.withMask(runMask).withProgressListener(fraction -> {
      IJ.showProgress((run + fraction) / runs);
      boolean goOn = extra == null || extra.progress(fraction);
      return goOn && !IJ.escapePressed();
    });
  }

  /**
   * The stack as one volume, handed to the library slice by slice: the stack's own pixel arrays,
   * the markers' slices (one shared array for every slice without seeds) and the mask's, with no
   * copy of the volume on the Java side.
   */
  private void runVolume(SeedMarkers markers) {
    int pixels = source.width * source.height;
    int[][] seeds = new int[source.depth][];
    int[][] labels = new int[source.depth][pixels];
    for (int z = 0; z < source.depth; z++) {
      seeds[z] = markers.slice(z);
    }
    List<GreyRegionStatistics> regions = SrgSegmenter.segmentGrey(
        VolumeSamples.of(source), seeds, labels, withRun(0, 1, null).withSliceMask(mask));
    for (int z = 0; z < source.depth; z++) {
      labelSlices[z] = LabelImage.slice(source, labels[z], 0, largestGroup);
      labels[z] = null; // each slice's ints go once its label slice is made
    }
    if (options.statistics()) {
      for (GreyRegionStatistics region : regions) {
        rows.add(RegionRow.of(region, 0));
      }
    }
  }

  private void runSlice(int z, int[] seeds) {
    SegmentOptions run = withRun(z, source.depth, mask == null ? null : mask[z]);
    Object pixels = source.stack.getPixels(z + 1);
    if (source.rgb) {
      byte[] packed = VolumeSamples.packed((int[]) pixels);
      Segmentation result = SrgSegmenter.segment(packed, seeds, source.width, source.height, run);
      labelSlices[z] = LabelImage.slice(source, result.labels(), 0, largestGroup);
      if (options.statistics()) {
        for (RegionStatistics region : RegionStatistics.of(result, packed)) {
          rows.add(RegionRow.of(region, z));
        }
      }
    } else {
      Segmentation result = SrgSegmenter.segmentGrey(
          VolumeSamples.slice(pixels, source.width, source.height), seeds, run);
      labelSlices[z] = LabelImage.slice(source, result.labels(), 0, largestGroup);
      addGreyRows(result, z);
    }
  }

  private void addGreyRows(Segmentation result, int z) {
    if (options.statistics()) {
      for (GreyRegionStatistics region : GreyRegionStatistics.of(result)) {
        rows.add(RegionRow.of(region, z));
      }
    }
  }
}
