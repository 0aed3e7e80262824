// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.ImagePlus;
import ij.gui.Overlay;
import ij.measure.ResultsTable;

/** What {@link SeededRegionGrowing#run(ImagePlus, GrowingOptions)} gives; nothing is shown. */
public final class GrowingResult {
  private final ImagePlus labels;
  private final ResultsTable regions;

  GrowingResult(ImagePlus labels, ResultsTable regions) {
    this.labels = labels;
    this.regions = regions;
  }

  /**
   * The label image, titled TITLE-labels: 16-bit, or 32-bit when the largest seed group exceeds
   * 65,535; k for the region of group k, 0 for unreached and boundary pixels.
   *
   * @return the label image
   */
  public ImagePlus labels() {
    return labels;
  }

  /**
   * The region statistics: one row per region (slice by slice, per region and slice), with label,
   * count, calibrated area or volume, mean and bounding box; to be shown as TITLE-regions.
   *
   * @return the table, or null unless {@link GrowingOptions#withStatistics(boolean)} asked for it
   */
  public ResultsTable regions() {
    return regions;
  }

  /**
   * The region borders as an overlay for the original image, one image ROI per slice.
   *
   * @return a new overlay
   */
  public Overlay borders() {
    return BorderOverlay.of(labels);
  }
}
