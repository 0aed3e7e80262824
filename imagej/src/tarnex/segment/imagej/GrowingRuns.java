// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.IJ;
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
 * Collects every slice's labels (a volume's in its one array) and, if asked, the region rows,
 * before any image is made.
 */
final class GrowingRuns {
  final List<RegionRow> rows = new ArrayList<>();

  private final int[][] labels;
  private int[] volumeLabels;

  private final SourceImage source;
  private final GrowingOptions options;
  private final SegmentOptions library;
  private final byte[][] mask;

  GrowingRuns(SourceImage source, GrowingOptions options, byte[][] mask) {
    this.source = source;
    this.options = options;
    this.labels = new int[source.depth][];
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
        runSlice(z, markers.slices[z]);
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

  private void runVolume(SeedMarkers markers) {
    int pixels = source.width * source.height;
    int[] seeds = new int[pixels * source.depth];
    byte[] inside = mask == null ? null : new byte[seeds.length];
    for (int z = 0; z < source.depth; z++) {
      System.arraycopy(markers.slices[z], 0, seeds, z * pixels, pixels);
      if (inside != null) {
        System.arraycopy(mask[z], 0, inside, z * pixels, pixels);
      }
    }
    Segmentation result =
        SrgSegmenter.segmentGrey(VolumeSamples.of(source), seeds, withRun(0, 1, inside));
    volumeLabels = result.labels();
    addGreyRows(result, 0);
  }

  /** The array that holds the labels of slice z (from 0), from {@link #sliceStart(int)} on. */
  int[] sliceLabels(int z) {
    return volumeLabels != null ? volumeLabels : labels[z];
  }

  int sliceStart(int z) {
    return volumeLabels != null ? z * source.width * source.height : 0;
  }

  private void runSlice(int z, int[] seeds) {
    SegmentOptions run = withRun(z, source.depth, mask == null ? null : mask[z]);
    Object pixels = source.stack.getPixels(z + 1);
    if (source.rgb) {
      byte[] packed = VolumeSamples.packed((int[]) pixels);
      Segmentation result = SrgSegmenter.segment(packed, seeds, source.width, source.height, run);
      labels[z] = result.labels();
      if (options.statistics()) {
        for (RegionStatistics region : RegionStatistics.of(result, packed)) {
          rows.add(RegionRow.of(region, z));
        }
      }
    } else {
      Segmentation result = SrgSegmenter.segmentGrey(
          VolumeSamples.slice(pixels, source.width, source.height), seeds, run);
      labels[z] = result.labels();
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
