// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.OptionalInt;

/**
 * The Unix user id this JVM runs as, asked of the process itself and never read from a file or
 * folder that another user could have made or swapped.
 *
 * <p>First {@code com.sun.security.auth.module.UnixSystem} (module jdk.security.auth, which a
 * runtime trimmed with jlink may leave out): {@code getuid()} on every Unix. Else, on Linux, the
 * effective user id in {@code /proc/self/status}, which the kernel writes for this process (it
 * is missing where no {@code /proc} is mounted, as in some chroots). Not {@code user.name}: a
 * command line may set it, and it is {@code ?} for a user id without an account (as in many
 * containers), so a name looked up from it proves nothing. When neither source answers, the id is
 * unknown and the caller refuses rather than guesses.
 */
final class ProcessUser {
  private static final Path PROCESS_STATUS = Paths.get("/proc/self/status");

  private ProcessUser() {}

  /** The user id, as the {@code unix:uid} file attribute gives owners; empty if unknown. */
  static OptionalInt uid() {
    try {
      return OptionalInt.of((int) new com.sun.security.auth.module.UnixSystem().getUid());
    } catch (LinkageError | SecurityException e) {
      // Not in this runtime, or not allowed: try the kernel's own account of this process.
    }
    return fromProcessStatus();
  }

  /** The line "Uid: real effective saved filesystem"; the effective id owns what is created. */
  private static OptionalInt fromProcessStatus() {
    try {
      for (String line : Files.readAllLines(PROCESS_STATUS)) {
        String[] fields = line.trim().split("\\s+");
        if (fields.length >= 3 && fields[0].equals("Uid:")) {
          return OptionalInt.of((int) Long.parseLong(fields[2]));
        }
      }
    } catch (IOException | NumberFormatException | SecurityException e) {
      // No such file, or not in the form known: the id stays unknown.
    }
    return OptionalInt.empty();
  }
}
