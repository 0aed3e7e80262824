// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.ImagePlus;
import ij.Macro;
import ij.WindowManager;
import ij.gui.GenericDialog;
import ij.util.Tools;
import tarnex.segment.algorithm.Mode;

/**
 * The command's dialog, recordable: its keys are seeds, connectivity, stack, mode (RGB only),
 * limit, mask and the flags boundaries, statistics and overlay. The seeds and mask lists name
 * every open image, so that a macro naming an unfitting one gets the plugin's own message.
 */
final class GrowingDialog {
  static final String MULTI_POINT = "Multi-point";
  static final String POINTS = "Points";
  static final String ROI_MANAGER = "ROI Manager";
  static final String VOLUME = "Volume";
  static final String SLICE_BY_SLICE = "Slice by slice";
  static final String NONE = "None";
  static final String SELECTION = "Selection";
  private static final String[] CONNECTIVITIES = {"4", "8", "6", "18", "26"};
  private static final String[] MODES = {"L*u*v*", "RGB", "Grey"};
  private static final Mode[] MODE_VALUES = {Mode.LUV, Mode.RGB, Mode.GRAY};

  GrowingOptions options;
  boolean overlay;

  private GrowingDialog() {}

  /** Shows the dialog (or reads the macro's options); null if cancelled. */
  static GrowingDialog show(ImagePlus image) {
    String[] titles = WindowManager.getImageTitles();
    boolean stack = image.getStackSize() > 1;
    boolean rgb = image.getType() == ImagePlus.COLOR_RGB;
    GenericDialog gd = new GenericDialog(SeededRegionGrowingCommand.TITLE);
    gd.addChoice(
        "Seeds:", join(new String[] {MULTI_POINT, POINTS, ROI_MANAGER}, titles), MULTI_POINT);
    gd.addChoice("Connectivity:", CONNECTIVITIES, stack ? "26" : "8");
    if (stack) {
      gd.addChoice("Stack:", new String[] {VOLUME, SLICE_BY_SLICE}, VOLUME);
    }
    if (rgb) {
      gd.addChoice("Mode:", MODES, MODES[0]);
    }
    gd.addStringField("Limit:", "", 8);
    gd.addChoice("Mask:", join(new String[] {NONE, SELECTION}, titles), NONE);
    gd.addCheckbox("Boundaries (0 between regions)", false);
    gd.addCheckbox("Statistics table", false);
    gd.addCheckbox("Overlay borders on the original", false);
    gd.addMessage("4 or 8 for an image or slice by slice, 6, 18 or 26 for a volume;\n"
        + "an empty limit is none. ROIs without a slice position seed every slice.");
    gd.showDialog();
    if (gd.wasCanceled()) {
      return null;
    }
    GrowingDialog dialog = new GrowingDialog();
    GrowingOptions options = GrowingOptions.defaults();
    String seeds = gd.getNextChoice();
    options = seeds.equals(MULTI_POINT) ? options.withSeeds(GrowingOptions.SeedSource.MULTI_POINT)
        : seeds.equals(POINTS)          ? options.withSeeds(GrowingOptions.SeedSource.POINTS)
        : seeds.equals(ROI_MANAGER)     ? options.withSeeds(GrowingOptions.SeedSource.ROI_MANAGER)
                                        : options.withMarkerImage(WindowManager.getImage(seeds));
    int connectivity = Integer.parseInt(gd.getNextChoice());
    String macro = Macro.getOptions();
    if (macro != null && Macro.getValue(macro, "connectivity", null) == null) {
      connectivity = 0;
    }
    options = options.withConnectivity(connectivity);
    if (stack) {
      options = options.withSliceBySlice(gd.getNextChoice().equals(SLICE_BY_SLICE));
    }
    if (rgb) {
      options = options.withMode(MODE_VALUES[gd.getNextChoiceIndex()]);
    }
    String limit = gd.getNextString().trim();
    if (!limit.isEmpty()) {
      double value = Tools.parseDouble(limit);
      if (Double.isNaN(value)) {
        throw new IllegalArgumentException("The growth limit \"" + limit
            + "\" is not a number: give one of at least 0, or leave it empty for none.");
      }
      options = options.withGrowthLimit(value);
    }
    String mask = gd.getNextChoice();
    options = mask.equals(NONE)  ? options.withMask(GrowingOptions.MaskSource.NONE)
        : mask.equals(SELECTION) ? options.withMask(GrowingOptions.MaskSource.SELECTION)
                                 : options.withMaskImage(WindowManager.getImage(mask));
    options = options.withBoundaries(gd.getNextBoolean()).withStatistics(gd.getNextBoolean());
    dialog.overlay = gd.getNextBoolean();
    dialog.options = options;
    return dialog;
  }

  private static String[] join(String[] first, String[] then) {
    String[] all = java.util.Arrays.copyOf(first, first.length + then.length);
    System.arraycopy(then, 0, all, first.length, then.length);
    return all;
  }
}
