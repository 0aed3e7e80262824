// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.io.File;
import java.io.IOException;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.Paths;

/** Checks of the demo's files, made before any work, each failing with a one-line message. */
final class DemoPaths {
  private DemoPaths() {}

  private static final String NOT_A_FILE = ": not a regular file (a device, pipe or socket)";

  /** A picture to read: it must be an existing regular file that this user may open. */
  static File input(String role, String path) throws DemoError {
    File file = new File(path);
    String name = role + " " + path;
    if (file.isDirectory()) {
      throw new DemoError(name + ": is a directory");
    }
    if (!file.exists()) {
      throw new DemoError(name + ": no such file");
    }
    if (!file.isFile()) {
      throw new DemoError(name + NOT_A_FILE);
    }
    try {
      Files.newByteChannel(file.toPath()).close();
      return file;
    } catch (AccessDeniedException e) {
      throw new DemoError(name + ": cannot be read (permission denied)");
    } catch (FileSystemException e) {
      throw new DemoError(name + ": cannot be read ("
          + (e.getReason() != null ? e.getReason() : e.getMessage()) + ")");
    } catch (IOException e) {
      throw new DemoError(name + ": cannot be read (" + e.getMessage() + ")");
    }
  }

  /**
   * The file that the result will replace: the real file behind {@code path}, links followed, or,
   * when there is none yet, its name in the real folder. It must not be a directory, read-only, in
   * a folder that is missing or cannot be written (the result is renamed into it), something other
   * than a regular file (a device or a named pipe, which the rename would replace), or the same
   * file as one of the inputs, however either is named.
   */
  static Path output(String path, File... inputs) throws DemoError {
    String name = "OUTPUT " + path;
    Path named;
    try {
      named = Paths.get(path).toAbsolutePath();
    } catch (InvalidPathException e) {
      throw new DemoError(name + ": not a valid file name (" + e.getReason() + ")");
    }
    if (Files.isDirectory(named)) {
      throw new DemoError(name + ": is a directory");
    }
    Path target = realFile(named, name);
    if (Files.exists(target) && !Files.isRegularFile(target)) {
      throw new DemoError(name + NOT_A_FILE + "; name a file to write");
    }
    for (File input : inputs) {
      if (isSameFile(target, input.toPath(), name)) {
        throw new DemoError(name + ": is also an input (" + input + "); choose another name");
      }
    }
    if (!Files.isWritable(target.getParent())
        || (Files.exists(target) && !Files.isWritable(target))) {
      throw new DemoError(name + ": cannot be written (permission denied)");
    }
    return target;
  }

  private static Path realFile(Path named, String name) throws DemoError {
    try {
      if (Files.exists(named)) {
        return named.toRealPath();
      }
      Path folder = named.getParent();
      if (!Files.isDirectory(folder)) {
        throw new DemoError(name + ": folder " + folder + " does not exist");
      }
      return folder.toRealPath().resolve(named.getFileName());
    } catch (IOException e) {
      throw new DemoError(name + ": cannot be resolved (" + e.getMessage() + ")");
    }
  }

  /** True when the target exists and is the input's file (through links or hard links alike). */
  private static boolean isSameFile(Path target, Path input, String name) throws DemoError {
    try {
      return Files.exists(target) && Files.isSameFile(target, input);
    } catch (IOException e) {
      throw new DemoError(
          name + ": cannot be compared with " + input + " (" + e.getMessage() + ")");
    }
  }
}
