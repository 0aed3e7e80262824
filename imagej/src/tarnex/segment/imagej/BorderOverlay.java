// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.ImagePlus;
import ij.ImageStack;
import ij.gui.ImageRoi;
import ij.gui.Overlay;
import ij.process.ColorProcessor;
import ij.process.ImageProcessor;

/**
 * The borders of the regions of a label image as an overlay: on each slice, every pixel of a
 * region with a 4-neighbour of another label (or none, at the edge of an unreached area) is drawn
 * in the library's outline colour; everything else is transparent.
 */
final class BorderOverlay {
  private BorderOverlay() {}

  static Overlay of(ImagePlus labels) {
    Overlay overlay = new Overlay();
    ImageStack stack = labels.getStack();
    int width = labels.getWidth();
    int height = labels.getHeight();
    int colour = tarnex.segment.algorithm.Overlay.OUTLINE;
    for (int z = 1; z <= stack.getSize(); z++) {
      ImageProcessor slice = stack.getProcessor(z);
      int[] drawn = new int[width * height];
      for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
          float label = slice.getf(x, y);
          if (label != 0 && onBorder(slice, x, y, label)) {
            drawn[y * width + x] = colour;
          }
        }
      }
      ImageRoi roi = new ImageRoi(0, 0, new ColorProcessor(width, height, drawn));
      roi.setZeroTransparent(true);
      if (stack.getSize() > 1) {
        roi.setPosition(z);
      }
      overlay.add(roi);
    }
    return overlay;
  }

  private static boolean onBorder(ImageProcessor slice, int x, int y, float label) {
    return (x > 0 && slice.getf(x - 1, y) != label)
        || (x < slice.getWidth() - 1 && slice.getf(x + 1, y) != label)
        || (y > 0 && slice.getf(x, y - 1) != label)
        || (y < slice.getHeight() - 1 && slice.getf(x, y + 1) != label);
  }
}
