// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.io.PrintStream;
import java.util.Locale;
import tarnex.segment.algorithm.ProgressListener;

/**
 * One status line on the terminal, rewritten in place: what the demo is doing ("reading IMAGE
 * photo.jpg ..."), shown at once, so that a large picture's decoding is not a silent wait, and
 * "segmenting: 42 %" once a run has lasted half a second, so that short runs show no percentages.
 * Never cancels.
 */
final class ProgressLine implements ProgressListener {
  private static final long DELAY_NANOS = 500_000_000L;

  private final PrintStream terminal;
  private long runStart;
  private int shownPercent = -1;
  private int shownLength;

  private ProgressLine(PrintStream terminal) {
    this.terminal = terminal;
  }

  /** A line on stderr when the demo runs on a terminal, otherwise null (no listener). */
  static ProgressLine onTerminal() {
    return System.console() == null ? null : new ProgressLine(System.err);
  }

  /** Shows what the demo is doing now, in place of what the line showed. */
  void stage(String text) {
    show(text + " ...");
  }

  /** A segmentation run starts: its percentages show once it has lasted half a second. */
  void runStarts() {
    runStart = System.nanoTime();
    shownPercent = -1;
  }

  @Override
  public boolean progress(double fraction) {
    int percent = (int) (100 * fraction);
    if (percent != shownPercent && System.nanoTime() - runStart >= DELAY_NANOS) {
      show(String.format(Locale.ROOT, "segmenting: %3d %%", percent));
      shownPercent = percent;
    }
    return true;
  }

  /** Clears the line if anything was shown. */
  void end() {
    if (shownLength > 0) {
      show("");
    }
  }

  private void show(String text) {
    int spaces = Math.max(0, shownLength - text.length());
    terminal.print("\r" + text + " ".repeat(spaces) + (text.isEmpty() ? "\r" : ""));
    terminal.flush();
    shownLength = text.length();
  }
}
