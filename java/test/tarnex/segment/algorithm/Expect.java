// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.util.Arrays;
import java.util.Objects;

/** Assertions for the test runners; each throws an AssertionError that says what differed. */
final class Expect {
  private Expect() {}

  static void bytes(String what, byte[] expected, byte[] actual) {
    if (!Arrays.equals(expected, actual)) {
      throw new AssertionError(
          what + ": expected " + Arrays.toString(expected) + " but got " + Arrays.toString(actual));
    }
  }

  static void equal(String what, Object expected, Object actual) {
    if (!Objects.equals(expected, actual)) {
      throw new AssertionError(what + ": expected " + expected + " but got " + actual);
    }
  }

  static void contains(String what, String expectedPart, String actual) {
    if (actual == null || !actual.contains(expectedPart)) {
      throw new AssertionError(what + ": expected \"" + expectedPart + "\" in \"" + actual + "\"");
    }
  }
}
