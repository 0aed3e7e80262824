// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.ImagePlus;
import ij.gui.Roi;
import ij.process.ByteProcessor;
import ij.process.ImageProcessor;

/** The mask of a run, one byte array per slice (0 outside, 1 inside), or null for none. */
final class MaskBytes {
  private MaskBytes() {}

  static byte[][] read(SourceImage source, GrowingOptions options) {
    switch (options.mask()) {
      case NONE:
        return null;
      case SELECTION:
        return selection(source);
      default:
        return image(source, options.maskImage());
    }
  }

  private static byte[][] selection(SourceImage source) {
    Roi roi = source.image.getRoi();
    if (roi == null || !roi.isArea()) {
      throw new IllegalArgumentException("mask=[Selection] needs an area selection on \""
          + source.image.getTitle() + "\", which has "
          + (roi == null ? "no selection" : "a selection that is not an area") + ".");
    }
    ByteProcessor inside = new ByteProcessor(source.width, source.height);
    inside.setValue(1);
    inside.fill(roi);
    byte[][] slices = new byte[source.depth][];
    java.util.Arrays.fill(slices, (byte[]) inside.getPixels());
    return slices;
  }

  private static byte[][] image(SourceImage source, ImagePlus mask) {
    String title = mask.getTitle();
    if (mask.getType() == ImagePlus.COLOR_RGB) {
      throw new IllegalArgumentException("The mask image \"" + title
          + "\" is RGB: give a grey image, 0 outside and any other value inside.");
    }
    int depth = mask.getStackSize();
    if (mask.getWidth() != source.width || mask.getHeight() != source.height
        || (depth != source.depth && depth != 1)) {
      throw new IllegalArgumentException("The mask image \"" + title + "\" is " + mask.getWidth()
          + " x " + mask.getHeight() + (depth > 1 ? " x " + depth : "") + ", but \""
          + source.image.getTitle() + "\" is " + source.size() + ".");
    }
    byte[][] slices = new byte[source.depth][];
    for (int z = 0; z < source.depth; z++) {
      if (z < depth) {
        ImageProcessor slice = mask.getStack().getProcessor(z + 1);
        byte[] inside = new byte[source.width * source.height];
        for (int i = 0; i < inside.length; i++) {
          inside[i] = slice.getf(i) != 0 ? (byte) 1 : 0;
        }
        slices[z] = inside;
      } else {
        slices[z] = slices[0];
      }
    }
    return slices;
  }

  /** Refuses a seed on a pixel outside the mask, naming the first one. */
  static void requireSeedsInside(SourceImage source, SeedMarkers markers, byte[][] mask) {
    if (mask == null) {
      return;
    }
    for (int z = 0; z < source.depth; z++) {
      int[] seeds = markers.slice(z);
      for (int i = 0; i < seeds.length; i++) {
        if (seeds[i] != 0 && mask[z][i] == 0) {
          throw new IllegalArgumentException("A seed of group " + seeds[i] + " lies outside the"
              + " mask, at x " + i % source.width + ", y " + i / source.width
              + (source.depth > 1 ? ", slice " + (z + 1) : "")
              + ": move the seed or widen the mask.");
        }
      }
    }
  }
}
