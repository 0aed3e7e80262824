// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.measure.Calibration;
import ij.measure.ResultsTable;
import java.util.List;

/**
 * The region statistics as an ImageJ results table: label, pixel or voxel count, calibrated area
 * or volume, mean (grey, or red, green and blue), and the bounding box in pixel indices with z.
 */
final class RegionTable {
  private static final String[] BOX = {"Min X", "Min Y", "Min Z", "Max X", "Max Y", "Max Z"};
  private static final String[] RGB_MEANS = {"Mean R", "Mean G", "Mean B"};

  private RegionTable() {}

  static ResultsTable build(List<RegionRow> rows, Calibration calibration, boolean volume) {
    ResultsTable table = new ResultsTable();
    double area = calibration.pixelWidth * calibration.pixelHeight;
    double size = volume ? area * calibration.pixelDepth : area;
    String unit = calibration.getUnit();
    for (RegionRow row : rows) {
      table.incrementCounter();
      table.addValue("Label", row.label);
      table.addValue(volume ? "Voxels" : "Pixels", row.count);
      table.addValue(
          (volume ? "Volume (" + unit + "^3)" : "Area (" + unit + "^2)"), row.count * size);
      if (row.means.length == 1) {
        table.addValue("Mean", row.means[0]);
      } else {
        for (int c = 0; c < 3; c++) {
          table.addValue(RGB_MEANS[c], row.means[c]);
        }
      }
      for (int b = 0; b < BOX.length; b++) {
        table.addValue(BOX[b], row.box[b]);
      }
    }
    return table;
  }
}
