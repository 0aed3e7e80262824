// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.IJ;
import ij.ImagePlus;
import ij.ImageStack;
import ij.gui.PointRoi;
import ij.process.ByteProcessor;
import ij.process.ImageProcessor;
import java.awt.event.KeyEvent;
import java.util.concurrent.CancellationException;

/**
 * The static API without a display: Esc pressed during a run, and a listener that cancels, end
 * the run with a CancellationException and no image; an Esc pressed before a run does not cancel
 * it; a stack of more voxels than a volume holds is refused before anything is read.
 */
public final class PluginApiTest {
  private PluginApiTest() {}

  public static void main(String[] args) {
    ImagePlus image = new ImagePlus("ramp", new ByteProcessor(64, 64));
    image.getProcessor().snapshot();
    for (int i = 0; i < 64 * 64; i++) {
      image.getProcessor().set(i, i % 64);
    }
    image.setRoi(new PointRoi(new int[] {3, 60}, new int[] {3, 60}, 2));
    GrowingOptions points = GrowingOptions.defaults().withSeeds(GrowingOptions.SeedSource.POINTS);
    expectCancelled("Esc during the run", image, points.withProgressListener(fraction -> {
      IJ.setKeyDown(KeyEvent.VK_ESCAPE);
      return true;
    }));
    expectCancelled(
        "a listener returning false", image, points.withProgressListener(fraction -> false));
    IJ.setKeyDown(KeyEvent.VK_ESCAPE);
    ImagePlus labels = SeededRegionGrowing.segment(image, points);
    if (labels.getProcessor().get(63, 63) != 2 || labels.getProcessor().get(0, 0) != 1) {
      fail("an Esc pressed before the run changed its labels");
    }
    refusesLargeVolume();
    System.out.println("cancellation ends runs without an image; an old Esc is ignored;"
        + " too large a volume is refused");
  }

  /** One 1024 x 1024 slice shown 2049 times: 2,148,532,224 voxels, without their memory. */
  private static final class RepeatedStack extends ImageStack {
    private final ByteProcessor slice = new ByteProcessor(1024, 1024);

    RepeatedStack() {
      super(1024, 1024);
    }

    @Override
    public int getSize() {
      return 1048577;
    }

    @Override
    public ImageProcessor getProcessor(int n) {
      return slice;
    }

    @Override
    public Object getPixels(int n) {
      return slice.getPixels();
    }

    @Override
    public void setPixels(Object pixels, int n) {}

    @Override
    public String getSliceLabel(int n) {
      return null;
    }

    @Override
    public boolean isVirtual() {
      return true;
    }
  }

  private static void refusesLargeVolume() {
    ImagePlus large = new ImagePlus("large", new RepeatedStack());
    large.setRoi(new PointRoi(3, 3));
    String expected =
        "\"large\" holds 1099512676352 voxels, more than the 1099511627776 that one volume"
        + " may hold: crop it, or segment it slice by slice.";
    try {
      SeededRegionGrowing.segment(
          large, GrowingOptions.defaults().withSeeds(GrowingOptions.SeedSource.POINTS));
      fail("a volume of 1,099,512,676,352 voxels was not refused");
    } catch (IllegalArgumentException e) {
      if (!e.getMessage().equals(expected)) {
        fail("the large volume's message is [" + e.getMessage() + "]");
      }
    }
  }

  private static void expectCancelled(String what, ImagePlus image, GrowingOptions options) {
    try {
      ImagePlus labels = SeededRegionGrowing.segment(image, options);
      fail(what + " did not cancel the run, which gave " + labels.getTitle());
    } catch (CancellationException expected) {
      return;
    }
  }

  private static void fail(String message) {
    System.out.println("FAILED: " + message);
    System.exit(1);
  }
}
