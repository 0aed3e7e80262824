// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.io.IOException;
import java.nio.file.FileSystems;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.attribute.PosixFilePermissions;

/**
 * The folder that the jar's native library is extracted into: a new folder that only the current
 * user may enter, made inside the folder named by {@value SrgSegmenter#EXTRACT_FOLDER_PROPERTY}
 * or else in {@code java.io.tmpdir} (a relative path counts from the working directory).
 *
 * <p>The JVM loads a library by its path, so nobody else may be able to replace the file, or any
 * folder on its path, between its writing and its loading. Where files have Unix owners and
 * modes, every folder from the root down to the new one must therefore belong to the current
 * user or to root, and no one else may write to it unless its sticky bit keeps them from renaming
 * or removing what they do not own (as in {@code /tmp}). Elsewhere (Windows) the folder is made
 * as the platform makes temporary folders, in the user's own temporary folder by default.
 */
final class ExtractionFolder {
  private static final int WRITABLE_BY_GROUP_OR_OTHERS = 0022;
  private static final int STICKY = 01000;
  private static final int ROOT = 0;

  private ExtractionFolder() {}

  /** Makes the folder; the IOException says why none can be made in a safe place. */
  static Path create() throws IOException {
    Path parent = parent();
    if (!FileSystems.getDefault().supportedFileAttributeViews().contains("unix")) {
      return Files.createTempDirectory(parent, "tarnex-srg-");
    }
    // Modes first, before anything is made where others may write; owners once the new
    // folder's owner tells who this JVM runs as.
    for (Path step = parent; step != null; step = step.getParent()) {
      requireNotWritableByOthers(step);
    }
    Path folder = Files.createTempDirectory(parent, "tarnex-srg-",
        PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------")));
    try {
      int user = attribute(folder, "uid");
      for (Path step = folder; step != null; step = step.getParent()) {
        requireOwnedBy(step, user);
      }
      return folder;
    } catch (IOException e) {
      try {
        Files.deleteIfExists(folder);
      } catch (IOException removal) {
        // The reason to refuse stays the news.
        e.addSuppressed(removal);
      }
      throw e;
    }
  }

  /** The folder to make the new one in, with every link resolved. */
  private static Path parent() throws IOException {
    String named = System.getProperty(SrgSegmenter.EXTRACT_FOLDER_PROPERTY, "");
    String path = named.isEmpty() ? System.getProperty("java.io.tmpdir") : named;
    try {
      return Paths.get(path).toAbsolutePath().toRealPath();
    } catch (NoSuchFileException e) {
      throw new IOException("the folder " + path + " does not exist", e);
    }
  }

  private static void requireNotWritableByOthers(Path folder) throws IOException {
    int mode = attribute(folder, "mode");
    if ((mode & WRITABLE_BY_GROUP_OR_OTHERS) != 0 && (mode & STICKY) == 0) {
      throw new IOException(folder + " may be written by other users (mode "
          + Integer.toOctalString(mode & 07777) + ", no sticky bit), who could replace what is"
          + " in it");
    }
  }

  private static void requireOwnedBy(Path folder, int user) throws IOException {
    int owner = attribute(folder, "uid");
    if (owner != user && owner != ROOT) {
      throw new IOException(
          folder + " belongs to another user (uid " + owner + "), who could replace what is in it");
    }
  }

  private static int attribute(Path path, String name) throws IOException {
    return (Integer) Files.getAttribute(path, "unix:" + name, LinkOption.NOFOLLOW_LINKS);
  }
}
