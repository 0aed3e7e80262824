// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.io.IOException;
import java.nio.file.FileSystems;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Map;
import java.util.OptionalInt;

/**
 * The folder that the jar's native library is extracted into: a new folder that only the current
 * user may enter, made inside the folder named by {@value SrgSegmenter#EXTRACT_FOLDER_PROPERTY}
 * or else in {@code java.io.tmpdir} (a relative path counts from the working directory).
 *
 * <p>The JVM loads a library by its path, so nobody else may be able to replace the file, or any
 * folder on its path, between its check and its loading. Where files have Unix owners and modes:
 *
 * <ul>
 *   <li>the current user is the id of this process ({@link ProcessUser}), never the owner of
 *       something found on disk; when it cannot be known, nothing is extracted;
 *   <li>every folder from the root down to the parent, checked in that order, must be a folder
 *       (not a link) of that user or of root, and no one else may write to it unless its sticky
 *       bit keeps them from renaming or removing what they do not own (as in {@code /tmp}). Once
 *       a folder passes, only root or the user can change its entry in the folder above, which
 *       passed before it; so the whole path stays as checked;
 *   <li>the new folder gets a name no one can guess and mode 0700 as it is made, and making it
 *       fails if the name exists; it must then be a folder of the user's with no access for
 *       anyone else. In a parent that passed, no one else can rename it, and no one else can
 *       enter it, so the file written in it is the file checked and then loaded.
 * </ul>
 *
 * <p>Elsewhere (Windows) the folder is made as the platform makes temporary folders, in the
 * user's own temporary folder by default.
 */
final class ExtractionFolder {
  private static final int WRITABLE_BY_GROUP_OR_OTHERS = 0022;
  private static final int ANY_ACCESS_BY_GROUP_OR_OTHERS = 0077;
  private static final int STICKY = 01000;
  private static final int FILE_TYPE = 0170000;
  private static final int FOLDER = 0040000;
  private static final int ROOT = 0;

  private ExtractionFolder() {}

  /** Makes the folder; the IOException says why none can be made in a safe place. */
  static Path create() throws IOException {
    Path parent = parent();
    if (!FileSystems.getDefault().supportedFileAttributeViews().contains("unix")) {
      return Files.createTempDirectory(parent, "tarnex-srg-");
    }
    OptionalInt uid = ProcessUser.uid();
    if (uid.isEmpty()) {
      throw new IOException("cannot tell which user this JVM runs as (this runtime has neither"
          + " the module jdk.security.auth nor /proc/self/status), so no folder can be checked");
    }
    int user = uid.getAsInt();
    // From the root down: each folder is trusted only once the one holding it is.
    Path step = parent.getRoot();
    requireSafe(step, user);
    for (Path name : parent) {
      step = step.resolve(name);
      requireSafe(step, user);
    }
    Path folder = Files.createTempDirectory(parent, "tarnex-srg-",
        PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------")));
    try {
      requirePrivate(folder, user);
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
    } catch (InvalidPathException e) {
      throw new IOException("the folder " + path + " is not a valid path: " + e.getReason(), e);
    }
  }

  /** A folder on the way: the user's or root's, and others may replace nothing in it. */
  private static void requireSafe(Path folder, int user) throws IOException {
    Map<String, Object> found = attributes(folder);
    int mode = (Integer) found.get("mode");
    int owner = (Integer) found.get("uid");
    if ((mode & FILE_TYPE) != FOLDER) {
      throw new IOException(folder + " is no longer a folder but a link or file (mode "
          + Integer.toOctalString(mode) + "): it changed while it was checked");
    }
    if (owner != user && owner != ROOT) {
      throw new IOException(
          folder + " belongs to another user (uid " + owner + "), who could replace what is in it");
    }
    if ((mode & WRITABLE_BY_GROUP_OR_OTHERS) != 0 && (mode & STICKY) == 0) {
      throw new IOException(folder + " may be written by other users (mode "
          + Integer.toOctalString(mode & 07777) + ", no sticky bit), who could replace what is"
          + " in it");
    }
  }

  /** The new folder: the user's, and no one else may enter it. */
  private static void requirePrivate(Path folder, int user) throws IOException {
    Map<String, Object> found = attributes(folder);
    int mode = (Integer) found.get("mode");
    int owner = (Integer) found.get("uid");
    if ((mode & FILE_TYPE) != FOLDER || owner != user
        || (mode & ANY_ACCESS_BY_GROUP_OR_OTHERS) != 0) {
      throw new IOException("the new folder " + folder + " is not a private folder of uid " + user
          + " (uid " + owner + ", mode " + Integer.toOctalString(mode) + ")");
    }
  }

  /** Owner and mode of what the path names, links not followed, read at once. */
  private static Map<String, Object> attributes(Path path) throws IOException {
    return Files.readAttributes(path, "unix:uid,mode", LinkOption.NOFOLLOW_LINKS);
  }
}
