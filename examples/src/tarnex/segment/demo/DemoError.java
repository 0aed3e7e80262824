// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

/** A problem the user can fix, reported as its message alone, without a stack trace. */
final class DemoError extends Exception {
  private static final long serialVersionUID = 1L;

  DemoError(String message) {
    super(message);
  }
}
