// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;

/**
 * Writes the jar's native library into an {@link ExtractionFolder} and checks the bytes written
 * against the SHA-256 that the build recorded in {@link NativeDigests}, so that a damaged jar is
 * refused rather than loaded.
 */
final class JarCopy {
  private JarCopy() {}

  /**
   * Copies {@code library} to the new file {@code copy}; the IOException says what went wrong, a
   * damaged copy included.
   */
  static void extract(InputStream library, Path copy, String expectedSha256) throws IOException {
    Files.copy(library, copy);
    String found = sha256(copy);
    if (!found.equals(expectedSha256)) {
      throw new IOException("the extracted copy has SHA-256 " + found + ", but the library built"
          + " into this jar has " + expectedSha256 + ": the jar is damaged; replace it");
    }
  }

  private static String sha256(Path file) throws IOException {
    MessageDigest digest;
    try {
      digest = MessageDigest.getInstance("SHA-256");
    } catch (NoSuchAlgorithmException e) {
      throw new IOException("this JVM offers no SHA-256 to check the library with", e);
    }
    try (InputStream in = Files.newInputStream(file)) {
      byte[] buffer = new byte[65536];
      for (int n; (n = in.read(buffer)) > 0;) {
        digest.update(buffer, 0, n);
      }
    }
    StringBuilder hex = new StringBuilder();
    for (byte b : digest.digest()) {
      hex.append(String.format("%02x", b & 0xff));
    }
    return hex.toString();
  }
}
