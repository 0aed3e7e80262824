// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

/** Runs named test cases, reports each failure and ends with the line "N passed, N failed". */
final class TestRunner {
  /** One test case; it fails by throwing. */
  interface Case {
    void run() throws Exception;
  }

  private int passed;
  private int failed;

  void run(String name, Case testCase) {
    try {
      testCase.run();
      passed++;
    } catch (Throwable failure) {
      failed++;
      System.out.println("FAILED " + name + ": " + failure);
    }
  }

  /** Prints the summary and exits, with status 1 if any case failed. */
  void finish() {
    System.out.println(passed + " passed, " + failed + " failed");
    System.exit(failed == 0 ? 0 : 1);
  }
}
