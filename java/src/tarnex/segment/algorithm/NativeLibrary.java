// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.FileSystems;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

/**
 * Loads the native library {@code srgsegmenter} once per class loader, from the first of these
 * places that holds it:
 *
 * <ol>
 *   <li>the absolute path named by the system property {@value SrgSegmenter#LIBRARY_PROPERTY};
 *   <li>the folders of {@code java.library.path}, in order;
 *   <li>the copy inside the jar, {@code native/<os>-<arch>/}, extracted into a temporary folder
 *       that only the current user may enter and removed again right after loading (or at exit,
 *       where the platform keeps a loaded file from being removed).
 * </ol>
 *
 * <p>A library that loads but reports another version than this jar is refused, without trying
 * further places: once loaded, its methods would be the ones the JVM binds. When nothing loads, a
 * single {@link UnsatisfiedLinkError} names every place tried and how to fix it; the failure is
 * remembered, and every later call throws the same message.
 *
 * <p>Every class that declares native methods calls {@link #load()} from its static initialiser.
 */
final class NativeLibrary {
  private static final String NAME = "srgsegmenter";

  private static boolean loaded;
  private static String failure;

  private NativeLibrary() {}

  /** Loads the library unless this class loader has already loaded it. */
  static synchronized void load() {
    if (loaded) {
      return;
    }
    if (failure == null) {
      try {
        loadFirstThatWorks();
        loaded = true;
        return;
      } catch (UnsatisfiedLinkError e) {
        failure = e.getMessage();
        throw e;
      }
    }
    throw new UnsatisfiedLinkError(failure);
  }

  /**
   * The jar folder for this platform, {@code <os>-<arch>}: os {@code linux}, {@code macos} or
   * {@code windows}, arch {@code x86_64}, {@code aarch64} or {@code x86}; other values lower-cased
   * with everything but letters, digits and {@code _} removed (the build names its folder alike).
   */
  static String platform(String osName, String osArch) {
    return os(osName) + "-" + arch(osArch);
  }

  private static String os(String osName) {
    String os = osName.toLowerCase(Locale.ROOT);
    if (os.startsWith("linux")) {
      return "linux";
    } else if (os.startsWith("mac") || os.startsWith("darwin")) {
      return "macos";
    } else if (os.startsWith("windows")) {
      return "windows";
    }
    return os.replaceAll("[^a-z0-9]", "");
  }

  private static String arch(String osArch) {
    String arch = osArch.toLowerCase(Locale.ROOT);
    switch (arch) {
      case "amd64":
      case "x86_64":
      case "x64":
        return "x86_64";
      case "aarch64":
      case "arm64":
        return "aarch64";
      case "x86":
      case "i386":
      case "i486":
      case "i586":
      case "i686":
        return "x86";
      default:
        return arch.replaceAll("[^a-z0-9_]", "");
    }
  }

  private static void loadFirstThatWorks() {
    String file = System.mapLibraryName(NAME);
    String platform = platform(System.getProperty("os.name"), System.getProperty("os.arch"));
    List<String> tried = new ArrayList<>();
    if (fromProperty(tried) || fromLibraryPath(file, tried) || fromJar(platform, file, tried)) {
      return;
    }
    StringBuilder message = new StringBuilder("cannot load the native library " + NAME + " "
        + LibraryVersion.VERSION + " for " + platform + "; tried, in order:");
    for (int i = 0; i < tried.size(); i++) {
      message.append("\n  ").append(i + 1).append(". ").append(tried.get(i));
    }
    message.append("\nTo fix it, name the library file with -D" + SrgSegmenter.LIBRARY_PROPERTY
        + "=/absolute/path/" + file + ", add its folder to -Djava.library.path, or use a"
        + " srgsegmenter.jar built for " + platform + " (this one is for "
        + LibraryVersion.BUILT_PLATFORM + "); if the temporary folder "
        + System.getProperty("java.io.tmpdir") + " may not hold programs, point"
        + " -Djava.io.tmpdir at one that may.");
    throw new UnsatisfiedLinkError(message.toString());
  }

  private static boolean fromProperty(List<String> tried) {
    String where = "system property " + SrgSegmenter.LIBRARY_PROPERTY;
    String path = System.getProperty(SrgSegmenter.LIBRARY_PROPERTY, "");
    if (path.isEmpty()) {
      tried.add(where + ": not set");
      return false;
    }
    where += "=" + path;
    File library = new File(path);
    if (!library.isAbsolute()) {
      tried.add(where + ": not an absolute path");
      return false;
    }
    if (!library.isFile()) {
      tried.add(where + (library.isDirectory() ? ": is a directory" : ": no such file"));
      return false;
    }
    return loadFile(library.getPath(), where, tried);
  }

  private static boolean fromLibraryPath(String file, List<String> tried) {
    String path = System.getProperty("java.library.path", "");
    boolean found = false;
    for (String folder : path.split(File.pathSeparator)) {
      File library = new File(folder, file);
      if (!folder.isEmpty() && library.isFile()) {
        found = true;
        String where = "java.library.path: " + library.getAbsolutePath();
        if (loadFile(library.getAbsolutePath(), where, tried)) {
          return true;
        }
      }
    }
    if (!found) {
      tried.add("java.library.path (" + path + "): no " + file + " in any of its folders");
    }
    return false;
  }

  private static boolean fromJar(String platform, String file, List<String> tried) {
    String entry = "native/" + platform + "/" + file;
    String where = "the copy inside the jar (" + entry + ")";
    try (InputStream in = NativeLibrary.class.getResourceAsStream("/" + entry)) {
      if (in == null) {
        tried.add(where + ": the jar holds none for " + platform);
        return false;
      }
      Path folder = privateTemporaryFolder();
      Path copy = folder.resolve(file);
      // Registered folder first, so that at exit the file goes before its folder.
      folder.toFile().deleteOnExit();
      copy.toFile().deleteOnExit();
      try {
        Files.copy(in, copy);
        return loadFile(copy.toString(), where, tried);
      } finally {
        removeQuietly(copy);
        removeQuietly(folder);
      }
    } catch (IOException e) {
      tried.add(where + ": cannot extract it into a temporary folder: " + e);
      return false;
    }
  }

  static Path privateTemporaryFolder() throws IOException {
    if (FileSystems.getDefault().supportedFileAttributeViews().contains("posix")) {
      return Files.createTempDirectory("tarnex-srg-",
          PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------")));
    }
    return Files.createTempDirectory("tarnex-srg-");
  }

  /** Removes a file now if the platform allows it; otherwise deleteOnExit does it later. */
  private static void removeQuietly(Path path) {
    try {
      Files.deleteIfExists(path);
    } catch (IOException e) {
      // Still registered for removal at exit.
    }
  }

  private static boolean loadFile(String path, String where, List<String> tried) {
    try {
      System.load(path);
    } catch (UnsatisfiedLinkError e) {
      tried.add(where + ": " + e.getMessage());
      return false;
    }
    checkVersion(where);
    return true;
  }

  private static void checkVersion(String where) {
    String version;
    try {
      version = nativeVersion();
    } catch (UnsatisfiedLinkError e) {
      version = null;
    }
    if (!LibraryVersion.VERSION.equals(version)) {
      throw new UnsatisfiedLinkError("refusing the native library from " + where + ": it is "
          + (version == null ? "older than 0.2.0 (it reports no version)" : "version " + version)
          + ", but this srgsegmenter.jar is version " + LibraryVersion.VERSION
          + ". Use the library built together with the jar, or remove the other one so that the"
          + " jar's own copy is loaded.");
    }
  }

  private static native String nativeVersion();
}
