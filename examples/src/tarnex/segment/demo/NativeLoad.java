// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import tarnex.segment.algorithm.SrgSegmenter;

/**
 * Loads the native library ahead of the first call, so that the call's time holds no extracting
 * and checking of the library: the class loads it when it is initialised.
 */
final class NativeLoad {
  private NativeLoad() {}

  /** Loads the library if no call has yet; returns how long that took, in nanoseconds. */
  static long nanos() throws DemoError {
    long start = System.nanoTime();
    try {
      Class.forName(SrgSegmenter.class.getName(), true, NativeLoad.class.getClassLoader());
    } catch (UnsatisfiedLinkError e) {
      throw new DemoError(e.getMessage());
    } catch (ClassNotFoundException e) {
      throw new DemoError("the jar lacks " + e.getMessage() + "; rebuild it");
    }
    return System.nanoTime() - start;
  }
}
