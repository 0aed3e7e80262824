// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.ImagePlus;
import ij.gui.PointRoi;
import ij.gui.Roi;
import ij.plugin.frame.RoiManager;
import ij.process.FloatPolygon;
import ij.process.ImageProcessor;
import java.awt.Point;
import java.util.Locale;

/**
 * The seed groups of an image as markers, one int array per slice: 0 no seed, k a seed of group
 * k. Where seeds of two groups fall on one pixel, the later group holds it. A slice without seeds
 * gets no array of its own, so that a few seeds on a long stack cost little.
 */
final class SeedMarkers {
  int largestGroup;

  private final SourceImage source;
  private final int[][] slices;
  private final int[] noSeeds;

  private SeedMarkers(SourceImage source) {
    this.source = source;
    this.slices = new int[source.depth][];
    this.noSeeds = new int[source.width * source.height];
  }

  /** The markers of slice z (from 0); never to be written. */
  int[] slice(int z) {
    return slices[z] != null ? slices[z] : noSeeds;
  }

  private int[] ownSlice(int z) {
    if (slices[z] == null) {
      slices[z] = new int[source.width * source.height];
    }
    return slices[z];
  }

  static SeedMarkers read(SourceImage source, GrowingOptions options) {
    SeedMarkers markers = new SeedMarkers(source);
    switch (options.seeds()) {
      case MULTI_POINT:
        markers.addPoints(pointSelection(source, "Multi-point"), true);
        break;
      case POINTS:
        markers.addPoints(pointSelection(source, "Points"), false);
        break;
      case ROI_MANAGER:
        markers.addManagerRois();
        break;
      default:
        markers.copyMarkerImage(options.markerImage());
        break;
    }
    if (markers.largestGroup == 0) {
      throw new IllegalArgumentException("No seeds were found in the " + describe(options)
          + ": click seeds with the multi-point tool, add ROIs to the ROI Manager, or choose a"
          + " marker image.");
    }
    return markers;
  }

  private static String describe(GrowingOptions options) {
    switch (options.seeds()) {
      case MULTI_POINT:
        return "multi-point selection";
      case POINTS:
        return "point selection";
      case ROI_MANAGER:
        return "ROI Manager";
      default:
        return "marker image \"" + options.markerImage().getTitle() + "\"";
    }
  }

  private static PointRoi pointSelection(SourceImage source, String name) {
    Roi roi = source.image.getRoi();
    if (!(roi instanceof PointRoi)) {
      throw new IllegalArgumentException("seeds=[" + name + "] needs a point selection on \""
          + source.image.getTitle() + "\", which has "
          + (roi == null ? "no selection" : "a selection of another kind")
          + ": click seeds with the multi-point tool first.");
    }
    return (PointRoi) roi;
  }

  /** One group per counter (counter c is group c + 1), or one per point. */
  private void addPoints(PointRoi roi, boolean byCounter) {
    FloatPolygon points = roi.getFloatPolygon();
    int current = source.image.getCurrentSlice();
    for (int i = 0; i < points.npoints; i++) {
      int group = byCounter ? roi.getCounter(i) + 1 : i + 1;
      int position = roi.getPointPosition(i);
      int slice = position > 0 ? position : current;
      put((int) Math.floor(points.xpoints[i]), (int) Math.floor(points.ypoints[i]), slice, group);
    }
  }

  /** One group per ROI; a ROI without a slice position seeds every slice. */
  private void addManagerRois() {
    RoiManager manager = RoiManager.getInstance2();
    Roi[] rois = manager == null ? new Roi[0] : manager.getRoisAsArray();
    for (int r = 0; r < rois.length; r++) {
      Roi roi = rois[r];
      int position = roi.getPosition() > 0 ? roi.getPosition() : roi.getZPosition();
      if (roi instanceof PointRoi) {
        PointRoi points = (PointRoi) roi;
        FloatPolygon polygon = points.getFloatPolygon();
        for (int i = 0; i < polygon.npoints; i++) {
          int own = points.getPointPosition(i);
          putOnSlices((int) Math.floor(polygon.xpoints[i]), (int) Math.floor(polygon.ypoints[i]),
              own > 0 ? own : position, r + 1);
        }
      } else {
        for (Point p : roi.getContainedPoints()) {
          putOnSlices(p.x, p.y, position, r + 1);
        }
      }
    }
  }

  private void putOnSlices(int x, int y, int position, int group) {
    if (position > 0) {
      put(x, y, position, group);
    } else {
      for (int slice = 1; slice <= source.depth; slice++) {
        put(x, y, slice, group);
      }
    }
  }

  /** Seeds pixel (x, y) of slice (from 1) with the group; what lies outside is left out. */
  private void put(int x, int y, int slice, int group) {
    if (x >= 0 && y >= 0 && x < source.width && y < source.height && slice >= 1
        && slice <= source.depth) {
      ownSlice(slice - 1)[y * source.width + x] = group;
      largestGroup = Math.max(largestGroup, group);
    }
  }

  private void copyMarkerImage(ImagePlus markers) {
    String title = markers.getTitle();
    if (markers.getType() == ImagePlus.COLOR_RGB) {
      throw new IllegalArgumentException("The marker image \"" + title + "\" is RGB, but markers"
          + " are grey values: give an 8-, 16- or 32-bit image of seed groups.");
    }
    if (markers.getWidth() != source.width || markers.getHeight() != source.height
        || markers.getStackSize() != source.depth) {
      throw new IllegalArgumentException("The marker image \"" + title + "\" is "
          + markers.getWidth() + " x " + markers.getHeight()
          + (markers.getStackSize() > 1 ? " x " + markers.getStackSize() : "") + ", but \""
          + source.image.getTitle() + "\" is " + source.size() + ".");
    }
    for (int z = 0; z < source.depth; z++) {
      ImageProcessor slice = markers.getStack().getProcessor(z + 1);
      int[] out = ownSlice(z);
      for (int i = 0; i < out.length; i++) {
        float value = slice.getf(i);
        if (!(value >= 0) || value != Math.rint(value)
            || value > out.length * (long) source.depth) {
          throw new IllegalArgumentException(String.format(Locale.ROOT,
              "The marker image \"%s\" holds %s at x %d, y %d%s, but a marker is a whole number"
                  + " from 0 (no seed) to the pixel count.",
              title, value, i % source.width, i / source.width,
              source.depth > 1 ? ", slice " + (z + 1) : ""));
        }
        out[i] = (int) value;
        largestGroup = Math.max(largestGroup, out[i]);
      }
    }
  }
}
