// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.IJ;
import ij.ImagePlus;
import ij.WindowManager;
import ij.plugin.PlugIn;
import java.util.concurrent.CancellationException;

/**
 * Plugins &gt; Segmentation &gt; Seeded Region Growing...: segments the current image or stack
 * from its seeds and shows the label image TITLE-labels, and if asked the table TITLE-regions
 * and the region borders as an overlay on the original. Every failure is one sentence through
 * {@link IJ#error(String, String)}, which a macro can read; Esc cancels and leaves nothing made.
 */
public final class SeededRegionGrowingCommand implements PlugIn {
  static final String TITLE = "Seeded Region Growing";

  @Override
  public void run(String argument) {
    try {
      ImagePlus image = WindowManager.getCurrentImage();
      if (image == null) {
        throw new IllegalArgumentException("There is no image to segment: open one first.");
      }
      GrowingDialog dialog = GrowingDialog.show(image);
      if (dialog == null) {
        return;
      }
      GrowingResult result = SeededRegionGrowing.run(image, dialog.options);
      if (dialog.overlay) {
        image.setOverlay(result.borders());
      }
      result.labels().show();
      if (result.regions() != null) {
        result.regions().show(image.getTitle() + "-regions");
      }
      IJ.showStatus("Seeded region growing of " + image.getTitle() + " done");
    } catch (IllegalArgumentException e) {
      IJ.error(TITLE, e.getMessage());
    } catch (CancellationException e) {
      IJ.showStatus("Seeded region growing cancelled");
    } catch (OutOfMemoryError e) {
      IJ.error(TITLE,
          "There is not enough memory for this image: give ImageJ more"
              + " (Edit > Options > Memory & Threads) or segment a smaller part.");
    } catch (LinkageError e) {
      IJ.error(TITLE, "The segmentation library did not load: " + e.getMessage());
    }
  }
}
