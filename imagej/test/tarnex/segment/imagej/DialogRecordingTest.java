// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.IJ;
import ij.ImageJ;
import ij.ImagePlus;
import ij.WindowManager;
import ij.gui.GenericDialog;
import ij.gui.PointRoi;
import ij.plugin.frame.Recorder;
import ij.process.ShortProcessor;
import java.awt.Checkbox;
import java.awt.Choice;
import java.awt.EventQueue;
import java.awt.TextField;
import java.awt.Window;
import java.awt.event.ActionEvent;
import java.util.Arrays;
import java.util.Vector;

/**
 * The dialog as a user meets it, on a display: the command run as a menu click runs it with the
 * recorder open, the test fills the dialog in and clicks OK; the recorder must then hold the
 * command with exactly the options the dialog took, and those options, run again from a macro
 * call, must give the same labels.
 */
public final class DialogRecordingTest {
  private static final String COMMAND = "Seeded Region Growing...";
  private static final String RECORDED = "run(\"Seeded Region Growing...\", \"seeds=Points"
      + " connectivity=4 limit=900 mask=None boundaries statistics\");";

  private DialogRecordingTest() {}

  public static void main(String[] args) throws Exception {
    new ImageJ(ImageJ.NO_SHOW);
    Recorder recorder = new Recorder();
    ImagePlus image = ramp("ramp");
    image.show();
    IJ.wait(500);
    IJ.doCommand(image, COMMAND);
    GenericDialog dialog = waitForDialog();
    EventQueue.invokeAndWait(() -> fillIn(dialog));
    ImagePlus labels = waitForImage("ramp-labels");
    String text = "";
    for (int tries = 0; tries < 200 && !text.contains(COMMAND); tries++) {
      IJ.wait(50);
      text = recorder.getText();
    }
    if (!text.contains(RECORDED)) {
      fail("the recorder holds [" + text.trim() + "], not [" + RECORDED + "]");
    }
    ImagePlus again = ramp("again");
    again.show();
    IJ.wait(500);
    String options = RECORDED.substring(RECORDED.indexOf(", \"") + 3, RECORDED.length() - 3);
    IJ.run(again, COMMAND, options);
    ImagePlus replayed = waitForImage("again-labels");
    if (!Arrays.equals((short[]) labels.getProcessor().getPixels(),
            (short[]) replayed.getProcessor().getPixels())) {
      fail("the recorded options give other labels than the dialog did");
    }
    System.out.println("the recorder holds what the dialog took: " + RECORDED);
    System.exit(0);
  }

  private static ImagePlus ramp(String title) {
    short[] pixels = new short[80 * 60];
    for (int i = 0; i < pixels.length; i++) {
      pixels[i] = (short) (i % 80 < 40 ? 1000 + i % 7 : 3000 + i % 11);
    }
    ImagePlus image = new ImagePlus(title, new ShortProcessor(80, 60, pixels, null));
    image.setRoi(new PointRoi(new int[] {5, 70}, new int[] {5, 50}, 2));
    return image;
  }

  /** Seeds [Points], connectivity 4, limit 900, boundaries and statistics on; then OK. */
  private static void fillIn(GenericDialog dialog) {
    Vector<?> choices = dialog.getChoices();
    ((Choice) choices.get(0)).select(GrowingDialog.POINTS);
    ((Choice) choices.get(1)).select("4");
    ((TextField) dialog.getStringFields().get(0)).setText("900");
    Vector<?> boxes = dialog.getCheckboxes();
    ((Checkbox) boxes.get(0)).setState(true);
    ((Checkbox) boxes.get(1)).setState(true);
    dialog.actionPerformed(
        new ActionEvent(dialog.getButtons()[0], ActionEvent.ACTION_PERFORMED, "OK"));
  }

  private static GenericDialog waitForDialog() {
    for (int tries = 0; tries < 200; tries++) {
      for (Window window : Window.getWindows()) {
        if (window instanceof GenericDialog && window.isVisible()) {
          return (GenericDialog) window;
        }
      }
      IJ.wait(50);
    }
    fail("the command showed no dialog");
    return null;
  }

  private static ImagePlus waitForImage(String title) {
    for (int tries = 0; tries < 200; tries++) {
      ImagePlus image = WindowManager.getImage(title);
      if (image != null) {
        return image;
      }
      IJ.wait(50);
    }
    fail("no image " + title + " appeared");
    return null;
  }

  private static void fail(String message) {
    System.out.println("FAILED: " + message);
    System.exit(1);
  }
}
