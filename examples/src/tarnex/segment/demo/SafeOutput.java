// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.PosixFileAttributeView;
import java.util.concurrent.ThreadLocalRandom;

/**
 * Replaces a file all at once: the content goes to a new file beside it, which is flushed to disk
 * and then renamed onto the target. A full disk or a failing writer leaves the target as it was
 * and removes the new file.
 */
final class SafeOutput {
  /** Writes the whole content into a new, empty file. */
  interface Content {
    void writeTo(Path file) throws IOException;
  }

  private static final int NAME_ATTEMPTS = 100;

  private SafeOutput() {}

  /**
   * Writes {@code content} and renames it onto {@code target}, a real path (no link) in an existing
   * folder. An existing target keeps its permissions; a new one gets those of any new file.
   */
  static void replace(Path target, Content content) throws IOException {
    Path partial = createBeside(target);
    // Also gone when the program is interrupted while writing.
    partial.toFile().deleteOnExit();
    try {
      copyPermissions(target, partial);
      content.writeTo(partial);
      try (FileChannel channel = FileChannel.open(partial, StandardOpenOption.WRITE)) {
        channel.force(true);
      }
      Files.move(partial, target, StandardCopyOption.ATOMIC_MOVE);
    } catch (Throwable e) {
      try {
        Files.deleteIfExists(partial);
      } catch (IOException cleanup) {
        e.addSuppressed(cleanup);
      }
      throw e;
    }
  }

  /**
   * A new empty file in the target's folder, hidden and named after the target. Created without
   * attributes, so that it gets the permissions that the user's umask gives new files.
   */
  private static Path createBeside(Path target) throws IOException {
    String prefix = "." + target.getFileName() + ".";
    for (int attempt = 1;; attempt++) {
      String suffix = Long.toString(ThreadLocalRandom.current().nextLong() & Long.MAX_VALUE, 36);
      try {
        return Files.createFile(target.resolveSibling(prefix + suffix + ".partial"));
      } catch (FileAlreadyExistsException e) {
        if (attempt == NAME_ATTEMPTS) {
          throw e;
        }
      }
    }
  }

  private static void copyPermissions(Path from, Path to) throws IOException {
    if (Files.exists(from)
        && Files.getFileAttributeView(from, PosixFileAttributeView.class) != null) {
      Files.setPosixFilePermissions(to, Files.getPosixFilePermissions(from));
    }
  }
}
