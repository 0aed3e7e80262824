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
import java.util.concurrent.TimeUnit;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import java.util.zip.ZipOutputStream;

/**
 * The places the native loader must refuse, each case run with the jar's classes in a fresh class
 * loader: {@code NativeLoadingFaultsTest CASE JAR [STAND_IN]}, JAR being srgsegmenter.jar.
 *
 * <ul>
 *   <li>{@code named-place-fails}: a {@value SrgSegmenter#LIBRARY_PROPERTY} that names a folder,
 *       a text file, a missing file, a FIFO or a relative path is an error, not a fall-through;
 *   <li>{@code relative-tmpdir}: a relative {@code java.io.tmpdir} still extracts the jar's copy;
 *   <li>{@code damaged-jar}: a jar whose library has flipped bytes or is cut short is refused;
 *   <li>{@code unsafe-folders}: no copy is extracted where another user could replace it;
 *   <li>{@code racing-user STAND_IN}: while a second user keeps swapping folders in java.io.tmpdir
 *       for ones holding STAND_IN (a library that reports this version), the loader either
 *       refuses or loads the jar's own library. Needs root to run the second user; otherwise it
 *       exits with 77 (skipped).
 * </ul>
 */
public final class NativeLoadingFaultsTest {
  private static final int SKIPPED = 77;
  private static final int OTHER_USER = 65534;

  private NativeLoadingFaultsTest() {}

  public static void main(String[] args) throws Exception {
    TestRunner tests = new TestRunner();
    Path jar = Paths.get(args[1]);
    // Open to the second user of the race, which must reach the folders inside.
    Path work = Files.createTempDirectory("loader-faults-");
    Files.setPosixFilePermissions(work, PosixFilePermissions.fromString("rwxr-xr-x"));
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
      case "racing-user":
        if (!runningAsRoot(work)) {
          System.out.println("skipped: a second user needs root");
          System.exit(SKIPPED);
        }
        tests.run("a second user racing the loader", () -> expectRaceLost(jar, work, args[2]));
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
    };
    for (String[] c : cases) {
      System.setProperty(SrgSegmenter.LIBRARY_PROPERTY, c[0]);
      String message = FreshLoader.failureWith(jar);
      Expect.contains(c[0], "named by the system property tarnex.segment.library=" + c[0], message);
      Expect.contains(c[0], c[1], message);
    }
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
   * A second user renames every folder that appears in java.io.tmpdir and puts one of the same
   * name with the stand-in library in its place, as fast as it can.
   */
  private static void expectRaceLost(Path jar, Path work, String standIn) throws Exception {
    String file = System.mapLibraryName("srgsegmenter");
    String[][] folders = {{"rwxrwxrwx", "refused"}, {"rwxrwxrwx", "sticky"}};
    for (String[] f : folders) {
      Path tmpdir = folder(work.resolve(f[1]), f[0]);
      if (f[1].equals("sticky")) {
        run("chmod", "+t", tmpdir.toString());
      }
      Path planted = tmpdir.resolve("planted.so");
      Files.copy(Paths.get(standIn), planted);
      String swap = "while :; do for d in \"$0\"/tarnex-srg-*; do case \"$d\" in *.gone|*\\*) "
          + "continue;; esac; mv \"$d\" \"$d.gone\" 2>/dev/null && mkdir \"$d\" && cp \"$1\" "
          + "\"$d/$2\"; done; done";
      Process racer =
          new ProcessBuilder("setpriv", "--reuid=" + OTHER_USER, "--regid=" + OTHER_USER,
              "--clear-groups", "sh", "-c", swap, tmpdir.toString(), planted.toString(), file)
              .inheritIO()
              .start();
      try {
        System.setProperty("java.io.tmpdir", tmpdir.toString());
        for (int attempt = 0; attempt < 20; attempt++) {
          Throwable thrown = FreshLoader.segmentWith(jar);
          if (f[1].equals("sticky")) {
            Expect.equal("attempt " + attempt + " in " + tmpdir, null, thrown);
          } else {
            Expect.contains("attempt " + attempt + " in " + tmpdir, "may be written by other users",
                String.valueOf(thrown));
          }
        }
      } finally {
        racer.destroyForcibly().waitFor(10, TimeUnit.SECONDS);
      }
    }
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
