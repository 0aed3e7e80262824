// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Arrays;
import java.util.Collections;
import java.util.Comparator;
import java.util.Map;
import java.util.TreeMap;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import java.util.zip.ZipOutputStream;

/**
 * The places the native loader must refuse, each case run with the jar's classes in a fresh class
 * loader: {@code NativeLoadingFaultsTest CASE JAR [ARGUMENTS]}, JAR being srgsegmenter.jar.
 *
 * <ul>
 *   <li>{@code named-place-fails}: a {@value SrgSegmenter#LIBRARY_PROPERTY} that names a folder,
 *       a text file, a missing file, a FIFO or a relative path is an error, not a fall-through;
 *   <li>{@code relative-tmpdir}: a relative {@code java.io.tmpdir} still extracts the jar's copy;
 *   <li>{@code damaged-jar}: a jar whose library has flipped bytes or is cut short is refused;
 *   <li>{@code unsafe-folders}: no copy is extracted where another user could replace it;
 *   <li>{@code cut-short LIBRARY}: the built LIBRARY cut inside its code, named by {@value
 *       SrgSegmenter#LIBRARY_PROPERTY} or under its versioned name on {@code java.library.path},
 *       is refused with the reason instead of ending the JVM;
 *   <li>{@code repeated-extraction FOLDER TRIES loads|refused}: extracts the jar's copy into
 *       FOLDER again and again, each time in a fresh class loader, and expects every try to load
 *       the jar's own library or every try to be refused before anything is loaded (the
 *       two-user race runs it as the first user).
 * </ul>
 */
public final class NativeLoadingFaultsTest {
  private static final int OTHER_USER = 65534;

  private NativeLoadingFaultsTest() {}

  public static void main(String[] args) throws Exception {
    TestRunner tests = new TestRunner();
    Path jar = Paths.get(args[1]);
    Path work = Files.createTempDirectory("loader-faults-");
    switch (args[0]) {
      case "named-place-fails":
        tests.run("a named place that fails is an error", () -> expectNamedPlaceFails(jar, work));
        break;
      case "relative-tmpdir":
        tests.run("a relative java.io.tmpdir", () -> expectRelativeTmpdir(jar, work));
        break;
      case "damaged-jar":
        tests.run("a damaged library is refused", () -> expectDamagedJarRefused(jar, work));
        break;
      case "unsafe-folders":
        tests.run("no copy where others could replace it", () -> expectUnsafeRefused(jar, work));
        break;
      case "cut-short":
        tests.run(
            "a library cut short is refused", () -> expectCutShortRefused(jar, work, args[2]));
        break;
      case "repeated-extraction":
        tests.run("extracting into " + args[2] + " again and again",
            () -> expectEveryTry(jar, args[2], Integer.parseInt(args[3]), args[4]));
        break;
      default:
        throw new IllegalArgumentException("unknown case " + args[0]);
    }
    deleteTree(work);
    tests.finish();
  }

  private static void expectNamedPlaceFails(Path jar, Path work) throws Exception {
    Path text = Files.writeString(work.resolve("notes.txt"),
        "These are notes, not a library; they are long enough for a header to be read.\n");
    Path fifo = work.resolve("fifo");
    run("mkfifo", fifo.toString());
    String[][] cases = {
        {work.toString(), "is a directory"},
        {text.toString(), "invalid ELF header"},
        {work.resolve("missing.so").toString(), "no such file"},
        {fifo.toString(), "not a regular file"},
        {"relative/libsrgsegmenter.so", "not an absolute path"},
        {work + "/lib\0srg.so", "not a valid path"},
    };
    for (String[] c : cases) {
      System.setProperty(SrgSegmenter.LIBRARY_PROPERTY, c[0]);
      String message = FreshLoader.failureWith(jar);
      Expect.contains(c[0], "named by the system property tarnex.segment.library=" + c[0], message);
      Expect.contains(c[0], c[1], message);
    }
  }

  private static void expectCutShortRefused(Path jar, Path work, String library) throws Exception {
    byte[] whole = Files.readAllBytes(Paths.get(library));
    Path folder = Files.createDirectory(work.resolve("cut"));
    Path cut = Files.write(
        folder.resolve(NativeLibrary.versionedFileName(System.mapLibraryName("srgsegmenter"))),
        Arrays.copyOf(whole, SharedObjectFileTest.insideSecondSegment(whole)));
    String problem = cut + ": not a whole shared object (cut short?): ";
    System.setProperty(SrgSegmenter.LIBRARY_PROPERTY, cut.toString());
    Expect.contains(
        "named by the property", "tarnex.segment.library=" + problem, FreshLoader.failureWith(jar));
    System.clearProperty(SrgSegmenter.LIBRARY_PROPERTY);
    // On java.library.path it is passed over for the jar's copy, and named when that fails too.
    System.setProperty("java.library.path", folder.toString());
    Expect.equal("on java.library.path", null, FreshLoader.segmentWith(jar));
    System.setProperty("os.arch", "unbuilt");
    Expect.contains("on java.library.path, no copy in the jar", "java.library.path: " + problem,
        FreshLoader.failureWith(jar));
  }

  private static void expectRelativeTmpdir(Path jar, Path work) throws Exception {
    Path relative = Paths.get("").toAbsolutePath().relativize(work);
    System.setProperty("java.io.tmpdir", relative.toString());
    Expect.equal("segmenting with java.io.tmpdir=" + relative, null, FreshLoader.segmentWith(jar));
  }

  private static void expectDamagedJarRefused(Path jar, Path work) throws Exception {
    String platform =
        NativeLibrary.platform(System.getProperty("os.name"), System.getProperty("os.arch"));
    String entry = "native/" + platform + "/" + System.mapLibraryName("srgsegmenter");
    Damage[] damages = {
        NativeLoadingFaultsTest::flipThreeBytes, NativeLoadingFaultsTest::cutInHalf};
    for (int i = 0; i < damages.length; i++) {
      Path damaged = work.resolve("damaged-" + i + ".jar");
      rewriteEntry(jar, damaged, entry, damages[i]);
      Expect.contains("loading from " + damaged, "the jar is damaged; replace it",
          FreshLoader.failureWith(damaged));
    }
  }

  private static byte[] flipThreeBytes(byte[] library) {
    for (int i = 1; i <= 3; i++) {
      library[i * library.length / 4] ^= 0x5a;
    }
    return library;
  }

  private static byte[] cutInHalf(byte[] library) {
    return Arrays.copyOf(library, library.length / 2);
  }

  private static void expectUnsafeRefused(Path jar, Path work) throws Exception {
    Path open = folder(work.resolve("open"), "rwxrwxrwx");
    Path underOpen = folder(open.resolve("mine"), "rwx------");
    Path sticky = folder(work.resolve("sticky"), "rwxrwxrwx");
    run("chmod", "+t", sticky.toString());
    Object[][] refused = {
        {open, "may be written by other users (mode 777, no sticky bit)"},
        {underOpen, open + " may be written by other users"},
        {work + "/nul\0folder", "is not a valid path"},
    };
    for (Object[] c : refused) {
      System.setProperty("java.io.tmpdir", c[0].toString());
      Expect.contains("extracting into " + c[0], c[1].toString(), FreshLoader.failureWith(jar));
    }
    if (runningAsRoot(work)) {
      Path others = folder(work.resolve("others"), "rwxr-xr-x");
      Files.setAttribute(others, "unix:uid", OTHER_USER);
      System.setProperty("java.io.tmpdir", others.toString());
      Expect.contains("extracting into " + others, others + " belongs to another user (uid 65534)",
          FreshLoader.failureWith(jar));
    }
    System.setProperty("java.io.tmpdir", sticky.toString());
    Expect.equal("extracting into the sticky " + sticky, null, FreshLoader.segmentWith(jar));
    // The named folder comes before java.io.tmpdir.
    System.setProperty("java.io.tmpdir", open.toString());
    System.setProperty(SrgSegmenter.EXTRACT_FOLDER_PROPERTY, sticky.toString());
    Expect.equal("extracting into the named " + sticky, null, FreshLoader.segmentWith(jar));
  }

  /**
   * Loads the jar's copy {@code tries} times with FOLDER as the extraction folder; {@code expected}
   * is "loads" (each try loads the jar's own library) or "refused" (each is refused before any
   * library is loaded).
   */
  private static void expectEveryTry(Path jar, String folder, int tries, String expected)
      throws Exception {
    System.setProperty(SrgSegmenter.EXTRACT_FOLDER_PROPERTY, folder);
    Map<String, Integer> outcomes = new TreeMap<>();
    for (int i = 0; i < tries; i++) {
      Throwable thrown = FreshLoader.segmentWith(jar);
      String outcome = thrown == null ? "loads"
          : thrown instanceof UnsatisfiedLinkError
              && thrown.getMessage().contains("the copy inside the jar (native/")
              && thrown.getMessage().contains(": not extracted: ")
          ? "refused"
          : "failed otherwise: " + thrown;
      outcomes.merge(outcome, 1, Integer::sum);
    }
    System.out.println(folder + ", " + tries + " tries:");
    outcomes.forEach((outcome, count) -> System.out.println("  " + count + " " + outcome));
    Expect.equal("outcomes in " + folder, Map.of(expected, tries), outcomes);
  }

  private interface Damage {
    byte[] apply(byte[] library);
  }

  /** Copies a jar, with one entry's bytes changed. */
  private static void rewriteEntry(Path from, Path to, String name, Damage damage)
      throws IOException {
    try (ZipFile in = new ZipFile(from.toFile());
         ZipOutputStream out = new ZipOutputStream(Files.newOutputStream(to))) {
      for (ZipEntry entry : Collections.list(in.entries())) {
        byte[] bytes;
        try (InputStream stream = in.getInputStream(entry)) {
          bytes = stream.readAllBytes();
        }
        out.putNextEntry(new ZipEntry(entry.getName()));
        out.write(entry.getName().equals(name) ? damage.apply(bytes) : bytes);
        out.closeEntry();
      }
    }
  }

  private static Path folder(Path path, String permissions) throws IOException {
    Files.createDirectory(path);
    Files.setPosixFilePermissions(path, PosixFilePermissions.fromString(permissions));
    return path;
  }

  private static void deleteTree(Path root) throws IOException {
    try (Stream<Path> paths = Files.walk(root)) {
      for (Path path : paths.sorted(Comparator.reverseOrder()).collect(Collectors.toList())) {
        Files.delete(path);
      }
    }
  }

  private static boolean runningAsRoot(Path work) throws IOException {
    return (Integer) Files.getAttribute(work, "unix:uid", LinkOption.NOFOLLOW_LINKS) == 0;
  }

  private static void run(String... command) throws IOException, InterruptedException {
    Process process = new ProcessBuilder(command).inheritIO().start();
    if (process.waitFor() != 0) {
      throw new IOException(String.join(" ", command) + " failed");
    }
  }
}
