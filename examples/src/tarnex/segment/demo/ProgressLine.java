// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.io.PrintStream;
import java.util.Locale;
import tarnex.segment.algorithm.ProgressListener;

/**
 * Shows "segmenting: 42 %" on the terminal, updated in place, once a run has lasted half a second,
 * so that short runs print nothing. Never cancels.
 */
final class ProgressLine implements ProgressListener {
  private static final long DELAY_NANOS = 500_000_000L;
  private static final String FORMAT = "\rsegmenting: %3d %%";

  private final PrintStream terminal;
  private final long start = System.nanoTime();
  private int shownPercent = -1;

  private ProgressLine(PrintStream terminal) {
    this.terminal = terminal;
  }

  /** A line on stderr when the demo runs on a terminal, otherwise null (no listener). */
  static ProgressLine onTerminal() {
    return System.console() == null ? null : new ProgressLine(System.err);
  }

  @Override
  public boolean progress(double fraction) {
    int percent = (int) (100 * fraction);
    if (percent != shownPercent && System.nanoTime() - start >= DELAY_NANOS) {
      terminal.printf(Locale.ROOT, FORMAT, percent);
      terminal.flush();
      shownPercent = percent;
    }
    return true;
  }

  /** Clears the line if anything was shown. */
  void end() {
    if (shownPercent >= 0) {
      int length = String.format(Locale.ROOT, FORMAT, 100).length();
      terminal.print("\r"
          + " ".repeat(length) + "\r");
      terminal.flush();
    }
  }
}
