// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

/**
 * Loads the native library {@code srgsegmenter} once per class loader, from the first of these
 * places that holds it:
 *
 * <ol>
 *   <li>the absolute path named by the system property {@value SrgSegmenter#LIBRARY_PROPERTY}: a
 *       place named so must work, and nothing else is tried when it does not;
 *   <li>the folders of {@code java.library.path}, in order, where only the file name that carries
 *       this jar's version counts ({@code libsrgsegmenter.so.VERSION} on Linux), so that an
 *       installed library of another version stays out of the way;
 *   <li>the copy inside the jar, {@code native/<os>-<arch>/}, written into an {@link
 *       ExtractionFolder}, checked against the SHA-256 recorded at build time, loaded, and removed
 *       again right after loading (or at exit, where the platform keeps a loaded file from being
 *       removed).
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
    if (fromProperty(tried) || fromLibraryPath(versionedFileName(file), tried)
        || fromJar(platform, file, tried)) {
      return;
    }
    StringBuilder message = new StringBuilder("cannot load the native library " + NAME + " "
        + LibraryVersion.VERSION + " for " + platform + "; tried, in order:");
    for (int i = 0; i < tried.size(); i++) {
      message.append("\n  ").append(i + 1).append(". ").append(tried.get(i));
    }
    message.append("\nTo fix it, name the library file with -D" + SrgSegmenter.LIBRARY_PROPERTY
        + "=/absolute/path/" + file + ", put it into a folder of -Djava.library.path as "
        + versionedFileName(file) + ", or use a srgsegmenter.jar built for " + platform
        + " (this one holds " + String.join(", ", NativeDigests.PLATFORMS)
        + "). For a platform that no jar serves, build the library from the sources on that"
        + " platform with CMake and g++ or clang++: cmake --workflow --preset release gives a"
        + " srgsegmenter.jar that holds it. If the jar's copy cannot be written or run in its"
        + " folder, point -D" + SrgSegmenter.EXTRACT_FOLDER_PROPERTY + " at a folder of your own"
        + " that may hold programs.");
    throw new UnsatisfiedLinkError(message.toString());
  }

  /**
   * The library's file name with this jar's version: {@code libsrgsegmenter.so.0.3.0} and {@code
   * libsrgsegmenter.0.3.0.dylib}, the names of the files that the build's shorter names link to,
   * and {@code srgsegmenter-0.3.0.dll} on Windows, where the build gives its DLL no version.
   */
  static String versionedFileName(String file) {
    String version = LibraryVersion.VERSION;
    if (file.endsWith(".dylib")) {
      return file.substring(0, file.length() - ".dylib".length()) + "." + version + ".dylib";
    } else if (file.endsWith(".dll")) {
      return file.substring(0, file.length() - ".dll".length()) + "-" + version + ".dll";
    }
    return file + "." + version;
  }

  /**
   * The library named by the property, if set. A place named explicitly that cannot be loaded is
   * an error: nothing else is tried.
   */
  private static boolean fromProperty(List<String> tried) {
    String where = "system property " + SrgSegmenter.LIBRARY_PROPERTY;
    String path = System.getProperty(SrgSegmenter.LIBRARY_PROPERTY, "");
    if (path.isEmpty()) {
      tried.add(where + ": not set");
      return false;
    }
    where += "=" + path;
    String problem = fileProblem(path);
    if (problem == null) {
      problem = loadProblem(Paths.get(path).toString());
    }
    if (problem == null) {
      checkVersion(where);
      return true;
    }
    throw new UnsatisfiedLinkError("cannot load the native library " + NAME + " named by the "
        + where + ": " + problem + ". Name the library file by its absolute path, or clear the"
        + " property to load the library from java.library.path or from the jar.");
  }

  /** Why the named library file cannot be loaded as it stands, or null if it may be. */
  private static String fileProblem(String path) {
    Path library;
    try {
      library = Paths.get(path);
    } catch (InvalidPathException e) {
      return "not a valid path: " + e.getReason();
    }
    if (!library.isAbsolute()) {
      return "not an absolute path";
    } else if (Files.isDirectory(library)) {
      return "is a directory";
    } else if (!Files.exists(library)) {
      return "no such file";
    } else if (!Files.isRegularFile(library)) {
      return "not a regular file";
    }
    return null;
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
    String sha256 = NativeDigests.sha256(platform);
    try (InputStream in = NativeLibrary.class.getResourceAsStream("/" + entry)) {
      if (in == null || sha256 == null) {
        tried.add(where + ": the jar holds none for " + platform + ", only for "
            + String.join(", ", NativeDigests.PLATFORMS));
        return false;
      }
      Path folder = ExtractionFolder.create();
      Path copy = folder.resolve(file);
      // Registered folder first, so that at exit the file goes before its folder.
      folder.toFile().deleteOnExit();
      copy.toFile().deleteOnExit();
      try {
        JarCopy.extract(in, copy, sha256);
        return loadFile(copy.toString(), where, tried);
      } finally {
        removeQuietly(copy);
        removeQuietly(folder);
      }
    } catch (IOException e) {
      // The loader's own IOExceptions say all in their message; the others need their type too.
      String reason = e.getClass() == IOException.class ? e.getMessage() : e.toString();
      tried.add(where + ": not extracted: " + reason);
      return false;
    }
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
    String problem = loadProblem(path);
    if (problem != null) {
      tried.add(where + ": " + problem);
      return false;
    }
    checkVersion(where);
    return true;
  }

  /**
   * Loads the library file at the absolute {@code path}; returns null if it loaded, else why not.
   * A file cut short is refused before the JVM maps it, which would end the process.
   */
  private static String loadProblem(String path) {
    String problem = SharedObjectFile.problem(Paths.get(path));
    if (problem != null) {
      return problem;
    }
    try {
      System.load(path);
      return null;
    } catch (UnsatisfiedLinkError e) {
      return e.getMessage();
    }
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
