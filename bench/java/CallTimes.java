// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.bench;

import java.util.Arrays;

/** The wall-clock times of a fixed number of timed calls, in milliseconds. */
final class CallTimes {
  private final double[] ms;

  CallTimes(int runs) {
    if (runs < 1) {
      throw new IllegalArgumentException("at least one timed run is needed, not " + runs);
    }
    ms = new double[runs];
  }

  /** Runs the call and keeps its time as run number {@code run}. */
  void record(int run, Runnable call) {
    long start = System.nanoTime();
    call.run();
    ms[run] = (System.nanoTime() - start) / 1e6;
  }

  double at(int run) {
    return ms[run];
  }

  double best() {
    return Arrays.stream(ms).min().getAsDouble();
  }

  double median() {
    return medianOf(ms);
  }

  static double medianOf(double[] values) {
    double[] sorted = values.clone();
    Arrays.sort(sorted);
    return sorted[sorted.length / 2];
  }
}
