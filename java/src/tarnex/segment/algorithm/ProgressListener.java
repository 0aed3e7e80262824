// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.Objects;
import java.util.function.DoubleConsumer;

/**
 * Follows a segmentation run and may cancel it.
 *
 * <p>The listener is called on the thread that started the run, inside the call, with the fraction
 * of pixels decided so far: once when the seeds are placed, then each time about another 1 % of
 * the pixels has been taken, and last with exactly 1.0. The fraction runs from 0 to 1 and never
 * decreases.
 *
 * <p>Returning {@code false} cancels the run: the call then ends with a {@link
 * java.util.concurrent.CancellationException} and writes no output. An unchecked exception thrown
 * by the listener ends the call with that exception, output likewise unwritten; a {@link
 * java.util.concurrent.CancellationException} is wrapped in one that says the listener threw it.
 * Either way every native allocation of the run is freed.
 *
 * <p>A listener may call the segmenter itself: each call is a run of its own, and a run's listener
 * cannot reach into that run, which ends only when the call returns.
 *
 * <pre>{@code
 * AtomicBoolean stop = new AtomicBoolean();
 * ProgressListener listener = fraction -> {
 *   progressBar.setValue((int) (100 * fraction));
 *   return !stop.get();          // another thread sets stop to cancel
 * };
 * }</pre>
 */
@FunctionalInterface
public interface ProgressListener {
  /**
   * Receives the fraction of pixels decided.
   *
   * @param fraction from 0 to 1, never lower than in the previous call of the same run
   * @return {@code true} to go on, {@code false} to cancel the run
   */
  boolean progress(double fraction);

  /**
   * A listener that passes each fraction to {@code consumer} and never cancels.
   *
   * @param consumer receives each fraction
   * @return the listener
   * @throws NullPointerException if {@code consumer} is null
   */
  static ProgressListener of(DoubleConsumer consumer) {
    Objects.requireNonNull(consumer, "consumer");
    return fraction -> {
      consumer.accept(fraction);
      return true;
    };
  }
}
