// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.io.File;
import java.util.Locale;
import javax.imageio.ImageIO;

/** Checks of the demo's files, made before any work, each failing with a one-line message. */
final class DemoPaths {
  private DemoPaths() {}

  /** A picture to read: it must be an existing, readable file. */
  static File input(String role, String path) throws DemoError {
    File file = new File(path);
    String name = role + " " + path;
    if (file.isDirectory()) {
      throw new DemoError(name + ": is a directory");
    }
    if (!file.exists()) {
      throw new DemoError(name + ": no such file");
    }
    if (!file.isFile() || !file.canRead()) {
      throw new DemoError(name + ": cannot be read");
    }
    return file;
  }

  /**
   * The picture to write: not a directory, in an existing folder where it can be written, not one
   * of the inputs, and ending in a suffix that names a format Java can write.
   */
  static File output(String path, File... inputs) throws DemoError {
    File file = new File(path).getAbsoluteFile();
    String name = "OUTPUT " + path;
    if (file.isDirectory()) {
      throw new DemoError(name + ": is a directory");
    }
    File folder = file.getParentFile();
    if (!folder.isDirectory()) {
      throw new DemoError(name + ": folder " + folder + " does not exist");
    }
    if (file.exists() ? !file.canWrite() : !folder.canWrite()) {
      throw new DemoError(name + ": cannot be written (permission denied)");
    }
    for (File input : inputs) {
      if (input.getAbsoluteFile().equals(file)) {
        throw new DemoError(name + ": is also an input; choose another name");
      }
    }
    formatOf(path);
    return file;
  }

  /** The ImageIO format name for a file's suffix, such as "png". */
  static String formatOf(String path) throws DemoError {
    String name = new File(path).getName();
    int dot = name.lastIndexOf('.');
    String suffix = dot < 0 ? "" : name.substring(dot + 1).toLowerCase(Locale.ROOT);
    if (suffix.isEmpty() || !ImageIO.getImageWritersBySuffix(suffix).hasNext()) {
      throw new DemoError("OUTPUT " + path + ": end the name in .png, .jpg, .bmp or .gif"
          + " to choose the picture format");
    }
    return suffix;
  }
}
