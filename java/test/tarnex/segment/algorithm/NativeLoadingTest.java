// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import static tarnex.segment.algorithm.Fixtures.bytes;
import static tarnex.segment.algorithm.Fixtures.grey;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.List;
import java.util.stream.Collectors;

/**
 * How the native library was found, run in a JVM set up for one case: {@code NativeLoadingTest
 * CASE [ARGUMENT]}.
 *
 * <ul>
 *   <li>{@code loaded-from FILE}: a segmentation works and the library mapped into the process is
 *       FILE;
 *   <li>{@code loaded-from-jar}: it works, and the mapped library is the jar's copy, extracted into
 *       a private temporary folder that is already gone;
 *   <li>{@code nothing-loads}: every call fails with the same message, which names the three places
 *       tried, the platforms the jar holds, and how to fix it or build a library;
 *   <li>{@code refused VERSION}: a library reporting VERSION (or, for "none", no version) was
 *       refused with a clear message;
 *   <li>{@code platforms}: os.name and os.arch values map to the jar folders the build names;
 *   <li>{@code temporary-folder}: the folder for the jar's copy is open to its owner alone.
 * </ul>
 */
public final class NativeLoadingTest {
  private NativeLoadingTest() {}

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    String argument = args.length > 1 ? args[1] : "";
    switch (args[0]) {
      case "loaded-from":
        tests.run("segments, with " + argument + " mapped", () -> expectLoadedFrom(argument));
        break;
      case "loaded-from-jar":
        tests.run("segments with the jar's copy, whose folder is gone", () -> expectJarCopy());
        break;
      case "nothing-loads":
        tests.run("every use names the places tried", () -> expectNothingLoads());
        break;
      case "refused":
        tests.run("refuses version " + argument, () -> expectRefused(argument));
        break;
      case "platforms":
        tests.run("os.name and os.arch normalised", () -> expectPlatformNames());
        break;
      case "temporary-folder":
        tests.run("owner-only temporary folder", () -> expectPrivateFolder());
        break;
      default:
        throw new IllegalArgumentException("unknown case " + args[0]);
    }
    tests.finish();
  }

  private static void segmentTinyImage() {
    byte[] output = new byte[4];
    SrgSegmenter.segment(grey(0, 0, 9, 9), bytes(1, 0, 0, 2), output, 2, 2, SrgSegmenter.MODE_GRAY);
    Expect.bytes("labels", bytes(1, 1, 2, 2), output);
  }

  /** The lines of /proc/self/maps that map the segmenter library. */
  private static List<String> mappedLibrary() throws IOException {
    return Files.readAllLines(Paths.get("/proc/self/maps"))
        .stream()
        .filter(line -> line.contains("libsrgsegmenter"))
        .collect(Collectors.toList());
  }

  private static void expectLoadedFrom(String file) throws IOException {
    segmentTinyImage();
    String real = Paths.get(file).toRealPath().toString();
    for (String line : mappedLibrary()) {
      if (!line.endsWith(" " + real)) {
        throw new AssertionError("expected only " + real + " mapped, found: " + line);
      }
    }
  }

  private static void expectJarCopy() throws IOException {
    segmentTinyImage();
    List<String> mapped = mappedLibrary();
    Expect.equal("libraries mapped", false, mapped.isEmpty());
    for (String line : mapped) {
      Expect.contains("mapped library", "/tarnex-srg-", line);
      Expect.contains("mapped library", " (deleted)", line);
      String path = line.substring(line.indexOf('/'), line.indexOf(" (deleted)"));
      Path folder = Paths.get(path).getParent();
      Expect.equal("temporary folder " + folder + " exists", false, Files.exists(folder));
    }
  }

  private static void expectNothingLoads() {
    String first = failureOf(NativeLoadingTest::segmentTinyImage, UnsatisfiedLinkError.class);
    String[] expectedParts = {
        "cannot load the native library srgsegmenter " + SrgSegmenter.VERSION,
        "1. system property tarnex.segment.library",
        "2. java.library.path (",
        "3. the copy inside the jar (native/linux-",
        "To fix it, name the library file with -Dtarnex.segment.library=",
        "(this one holds " + String.join(", ", NativeDigests.PLATFORMS) + ")",
        "build the library from the sources on that platform with CMake and g++ or clang++",
    };
    for (String part : expectedParts) {
      Expect.contains("first failure", part, first);
    }
    // The JVM keeps a class whose initialiser failed unusable; its error carries the message.
    Throwable later = thrown(NativeLoadingTest::segmentTinyImage);
    Expect.equal("later use", NoClassDefFoundError.class, later.getClass());
    Expect.contains("cause of the later failure", first, String.valueOf(later.getCause()));
    Expect.equal(
        "loading again", first, failureOf(NativeLibrary::load, UnsatisfiedLinkError.class));
  }

  private static void expectRefused(String version) {
    String message = failureOf(NativeLoadingTest::segmentTinyImage, UnsatisfiedLinkError.class);
    Expect.contains("refusal", "refusing the native library from system property", message);
    String found =
        version.equals("none") ? "older than 0.2.0 (it reports no version)" : "version " + version;
    Expect.contains("refusal",
        "it is " + found + ", but this srgsegmenter.jar is version " + SrgSegmenter.VERSION,
        message);
  }

  private static void expectPlatformNames() {
    String[][] cases = {
        {"Linux", "amd64", "linux-x86_64"},
        {"Linux", "aarch64", "linux-aarch64"},
        {"Mac OS X", "x86_64", "macos-x86_64"},
        {"Mac OS X", "aarch64", "macos-aarch64"},
        {"Windows 11", "amd64", "windows-x86_64"},
        {"Windows 10", "x86", "windows-x86"},
        {"Linux", "i686", "linux-x86"},
        {"FreeBSD", "ppc64le", "freebsd-ppc64le"},
        {"SunOS", "sparcv9", "sunos-sparcv9"},
        {"Linux", "riscv-64", "linux-riscv64"},
    };
    for (String[] c : cases) {
      Expect.equal(c[0] + ", " + c[1], c[2], NativeLibrary.platform(c[0], c[1]));
    }
    Expect.equal("the build's folder for this JVM", LibraryVersion.BUILT_PLATFORM,
        NativeLibrary.platform(System.getProperty("os.name"), System.getProperty("os.arch")));
  }

  private static void expectPrivateFolder() throws IOException {
    Path folder = ExtractionFolder.create();
    try {
      Expect.equal("permissions of " + folder, "rwx------",
          PosixFilePermissions.toString(Files.getPosixFilePermissions(folder)));
    } finally {
      Files.delete(folder);
    }
  }

  private interface Action {
    void run() throws Exception;
  }

  private static Throwable thrown(Action action) {
    try {
      action.run();
    } catch (Throwable t) {
      return t;
    }
    throw new AssertionError("no exception");
  }

  private static String failureOf(Action action, Class<? extends Throwable> expected) {
    Throwable t = thrown(action);
    Expect.equal("exception of " + t, expected, t.getClass());
    return t.getMessage();
  }
}
