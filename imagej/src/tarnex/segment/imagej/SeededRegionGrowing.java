// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.IJ;
import ij.ImagePlus;
import java.util.concurrent.CancellationException;

/**
 * Seeded region growing of an ImageJ image or stack, for scripts and Java plugins; the command
 * Plugins &gt; Segmentation &gt; Seeded Region Growing... is this with a dialog.
 *
 * <p>Groovy or Jython:
 *
 * <pre>{@code
 * import tarnex.segment.imagej.SeededRegionGrowing
 * import tarnex.segment.imagej.GrowingOptions
 * def imp = IJ.getImage()                       // a multi-point selection with counters on it
 * def labels = SeededRegionGrowing.segment(imp,
 *     GrowingOptions.defaults().withConnectivity(6).withBoundaries(true))
 * labels.show()
 * }</pre>
 *
 * <p>8-, 16- and 32-bit grey images and stacks go to the library's grey engine, RGB images and
 * stacks (slice by slice) to its colour engine. The status bar shows the progress, and Esc
 * cancels the run.
 */
public final class SeededRegionGrowing {
  private SeededRegionGrowing() {}

  /**
   * Segments an image and returns its label image, not shown.
   *
   * @param image an image, or a stack of one channel and one frame
   * @param options seeds, connectivity, stack mode, colour mode, limit, mask, boundaries
   * @return the label image, as {@link GrowingResult#labels()}
   * @throws IllegalArgumentException with a message of one sentence for the user, for an image,
   *     seeds, mask or option that does not fit
   * @throws CancellationException if Esc was pressed or the options' listener cancelled
   */
  public static ImagePlus segment(ImagePlus image, GrowingOptions options) {
    return run(image, options).labels();
  }

  /**
   * Segments an image and returns the label image, the statistics if asked for, and the borders.
   *
   * @param image an image, or a stack of one channel and one frame
   * @param options seeds, connectivity, stack mode, colour mode, limit, mask, boundaries,
   *     statistics
   * @return the result, nothing shown
   * @throws IllegalArgumentException as {@link #segment(ImagePlus, GrowingOptions)}
   * @throws CancellationException as {@link #segment(ImagePlus, GrowingOptions)}
   */
  public static GrowingResult run(ImagePlus image, GrowingOptions options) {
    if (image == null) {
      throw new IllegalArgumentException("There is no image to segment: open one first.");
    }
    SourceImage source = new SourceImage(image, options.sliceBySlice());
    source.connectivity(options.connectivity());
    if (options.growthLimit().isPresent() && !(options.growthLimit().getAsDouble() >= 0)) {
      throw new IllegalArgumentException("The growth limit " + options.growthLimit().getAsDouble()
          + " is not a number of at least 0.");
    }
    SeedMarkers markers = SeedMarkers.read(source, options);
    LabelImage.requireRepresentable(markers.largestGroup);
    byte[][] mask = MaskBytes.read(source, options);
    MaskBytes.requireSeedsInside(source, markers, mask);
    GrowingRuns runs = new GrowingRuns(source, options, mask, markers.largestGroup);
    IJ.resetEscape();
    IJ.showStatus("Seeded region growing of " + image.getTitle() + "...");
    try {
      runs.run(markers);
    } finally {
      IJ.showProgress(1.0);
    }
    ImagePlus labels = LabelImage.build(source, runs.labelSlices, markers.largestGroup);
    return new GrowingResult(labels,
        options.statistics() ? RegionTable.build(runs.rows, image.getCalibration(), source.volume)
                             : null);
  }
}
