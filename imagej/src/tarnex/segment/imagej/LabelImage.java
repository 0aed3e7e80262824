// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.ImagePlus;
import ij.ImageStack;
import ij.measure.Calibration;
import ij.process.FloatProcessor;
import ij.process.ImageProcessor;
import ij.process.ShortProcessor;
import tarnex.segment.algorithm.Segmentation;

/**
 * The label image of a segmentation: 16-bit when the largest seed group fits (65,535), else
 * 32-bit; k for group k's region, 0 for unreached and boundary pixels; titled TITLE-labels, with
 * the source's calibration and the {@link LabelColours} table.
 */
final class LabelImage {
  /** The largest group a 16-bit label image holds. */
  static final int SHORT_LABELS = 65535;

  /** The largest group a 32-bit (float) label image holds exactly. */
  static final int FLOAT_LABELS = 1 << 24;

  private LabelImage() {}

  static void requireRepresentable(int largestGroup) {
    if (largestGroup > FLOAT_LABELS) {
      throw new IllegalArgumentException("The largest seed group is " + largestGroup
          + ", more than the " + FLOAT_LABELS + " that a 32-bit label image holds exactly.");
    }
  }

  static ImagePlus build(SourceImage source, ImageProcessor[] slices, int largestGroup) {
    ImageStack stack = new ImageStack(source.width, source.height);
    for (int z = 0; z < source.depth; z++) {
      stack.addSlice(source.stack.getSliceLabel(z + 1), slices[z]);
    }
    ImagePlus image = new ImagePlus(source.image.getTitle() + "-labels", stack);
    // The spatial calibration only: a value calibration (such as signed 16-bit) would show
    // other numbers than the labels.
    Calibration calibration = source.image.getCalibration().copy();
    calibration.disableDensityCalibration();
    image.setCalibration(calibration);
    image.setLut(LabelColours.lut());
    image.setDisplayRange(0, Math.max(255, largestGroup));
    return image;
  }

  /** One slice of labels, from {@code labels[start]} on. */
  static ImageProcessor slice(SourceImage source, int[] labels, int start, int largestGroup) {
    int count = source.width * source.height;
    if (largestGroup <= SHORT_LABELS) {
      short[] pixels = new short[count];
      for (int i = 0; i < count; i++) {
        pixels[i] = (short) visible(labels[start + i]);
      }
      return new ShortProcessor(source.width, source.height, pixels, null);
    }
    float[] pixels = new float[count];
    for (int i = 0; i < count; i++) {
      pixels[i] = visible(labels[start + i]);
    }
    return new FloatProcessor(source.width, source.height, pixels, null);
  }

  /** Boundary pixels become 0, as unreached ones are. */
  private static int visible(int label) {
    return label == Segmentation.BOUNDARY ? Segmentation.UNREACHED : label;
  }
}
