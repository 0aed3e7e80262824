// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.ImagePlus;
import ij.ImageStack;
import java.util.Locale;

/**
 * The image to segment, checked: one channel and one frame, a type the library reads (8-, 16- or
 * 32-bit grey, or RGB), and as a volume at most {@link #MOST_VOXELS} voxels.
 */
final class SourceImage {
  /** The most voxels of a volume, the native library's limit: 2^40. */
  static final long MOST_VOXELS = 1L << 40;

  final ImagePlus image;
  final ImageStack stack;
  final int width;
  final int height;
  final int depth;
  final boolean rgb;
  final boolean volume;

  SourceImage(ImagePlus image, boolean sliceBySlice) {
    this.image = image;
    String title = image.getTitle();
    if (image.getNChannels() > 1 || image.getNFrames() > 1) {
      String extent = image.getNChannels() > 1 ? image.getNChannels() + " channels" : "";
      if (image.getNFrames() > 1) {
        extent += (extent.isEmpty() ? "" : " and ") + image.getNFrames() + " frames";
      }
      throw new IllegalArgumentException("\"" + title + "\" has " + extent + ", but one channel"
          + " and one frame are segmented at a time: split the channels (Image > Color > Split"
          + " Channels) or pick one channel and frame (Image > Duplicate...) first.");
    }
    int type = image.getType();
    if (type == ImagePlus.COLOR_256) {
      throw new IllegalArgumentException("\"" + title + "\" is an 8-bit colour image whose values"
          + " are not grey levels: convert it to RGB Color or 8-bit grey (Image > Type) first.");
    }
    this.stack = image.getStack();
    this.width = image.getWidth();
    this.height = image.getHeight();
    this.depth = stack.getSize();
    this.rgb = type == ImagePlus.COLOR_RGB;
    this.volume = depth > 1 && !sliceBySlice;
    if (volume && rgb) {
      throw new IllegalArgumentException("\"" + title + "\" is an RGB stack, which is segmented"
          + " slice by slice only: choose stack=[Slice by slice], or convert it to grey first.");
    }
    if (volume && (long) width * height * depth > MOST_VOXELS) {
      throw new IllegalArgumentException(String.format(Locale.ROOT,
          "\"%s\" holds %d voxels, more than the %d that one volume may hold: crop it, or"
              + " segment it slice by slice.",
          title, (long) width * height * depth, MOST_VOXELS));
    }
  }

  /** The size of the image in messages, such as "512 x 512 x 64". */
  String size() {
    return width + " x " + height + (depth > 1 ? " x " + depth : "");
  }

  /** The 2D or 3D connectivity that a run takes, checked against the image and the stack mode. */
  int connectivity(int asked) {
    if (asked == 0) {
      return volume ? 26 : 8;
    }
    boolean fits = volume ? asked == 6 || asked == 18 || asked == 26 : asked == 4 || asked == 8;
    if (!fits) {
      throw new IllegalArgumentException("Connectivity " + asked + " does not fit "
          + (volume           ? "a stack segmented as a volume, which takes 6, 18 or 26"
                  : depth > 1 ? "a stack segmented slice by slice, which takes 4 or 8"
                              : "a single image, which takes 4 or 8")
          + ".");
    }
    return asked;
  }
}
