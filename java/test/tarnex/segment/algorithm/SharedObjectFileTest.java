// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Arrays;

/**
 * Library files cut short are found before loading: {@code SharedObjectFileTest LIBRARY}, LIBRARY
 * being the built ELF library, cut at its header, a segment and its section header table; and
 * small PE and Mach-O files, whole and cut.
 */
public final class SharedObjectFileTest {
  private static final String CUT = "not a whole shared object (cut short?): ";

  private SharedObjectFileTest() {}

  public static void main(String[] args) throws Exception {
    TestRunner tests = new TestRunner();
    byte[] elf = Files.readAllBytes(Paths.get(args[0]));
    Path work = Files.createTempDirectory("shared-object-");
    tests.run("ELF", () -> expectProblems(work, elf, elfCuts(elf)));
    tests.run("ELF section count beyond the file", () -> expectSectionCountRefused(work, elf));
    byte[] pe = portableExecutable();
    tests.run("PE",
        ()
            -> expectProblems(work, pe,
                new Object[][] {
                    {70,
                        "the PE header (24 bytes from byte 64) ends past the end of the file (70 bytes)"},
                    {100,
                        "the section table (40 bytes from byte 88) ends past the end of the file"},
                    {143,
                        "section 0 (16 bytes from byte 128) ends past the end of the file (143 bytes)"},
                }));
    byte[] machO = machO();
    tests.run("Mach-O",
        ()
            -> expectProblems(work, machO,
                new Object[][] {
                    {20,
                        "the Mach-O header (32 bytes from byte 0) ends past the end of the file (20 bytes)"},
                    {131,
                        "the table of load commands (100 bytes from byte 32) ends past the end of the file"},
                }));
    tests.run("not a library", () -> {
      Path text = Files.writeString(work.resolve("notes.txt"), "no magic number here");
      Expect.equal("a text file, for the loader to refuse", null, SharedObjectFile.problem(text));
      Expect.contains("a missing file",
          "cannot be read to check it: ", SharedObjectFile.problem(work.resolve("missing")));
    });
    for (String name : new String[] {"library", "notes.txt", ""}) {
      Files.deleteIfExists(work.resolve(name));
    }
    tests.finish();
  }

  /**
   * The built library with its section count taken from the first section (e_shnum 0) and that
   * count so large that the table's length in bytes wraps round: refused, not read or passed.
   */
  private static void expectSectionCountRefused(Path work, byte[] elf) throws Exception {
    for (long count : new long[] {-(1L << 58), (1L << 58) + 1}) {
      byte[] crafted = elf.clone();
      ByteBuffer header = ByteBuffer.wrap(crafted).order(ByteOrder.LITTLE_ENDIAN);
      header.putShort(60, (short) 0);
      header.putLong((int) header.getLong(40) + 32, count);
      Path file = Files.write(work.resolve("library"), crafted);
      String entries = Long.toUnsignedString(count);
      Expect.contains("a section count of " + entries,
          "the section header table (" + entries + " entries) ends past the end of the file",
          SharedObjectFile.problem(file));
    }
  }

  /** The built library cut inside its ELF header, its second segment and its section headers. */
  private static Object[][] elfCuts(byte[] elf) {
    return new Object[][] {
        {40, "the ELF header (64 bytes from byte 0) ends past the end of the file (40 bytes)"},
        {insideSecondSegment(elf), "segment 1 ("},
        {elf.length - 1, "the section header table ("},
    };
  }

  /**
   * A length that cuts a 64-bit little-endian ELF file one byte into its second segment (the
   * library's code, which the loader maps and runs).
   */
  static int insideSecondSegment(byte[] elf) {
    ByteBuffer header = ByteBuffer.wrap(elf).order(ByteOrder.LITTLE_ENDIAN);
    long programHeaders = header.getLong(32);
    return (int) header.getLong((int) programHeaders + 56 + 8) + 1;
  }

  /**
   * The file whole is accepted; each case, {length, message}, is the file cut to that length and
   * the end of the message that refuses it.
   */
  private static void expectProblems(Path work, byte[] whole, Object[][] cuts) throws Exception {
    Path file = Files.write(work.resolve("library"), whole);
    Expect.equal("the whole file", null, SharedObjectFile.problem(file));
    for (Object[] cut : cuts) {
      int length = (Integer) cut[0];
      Files.write(file, Arrays.copyOf(whole, length));
      Expect.contains("cut to " + length + " bytes", CUT + cut[1], SharedObjectFile.problem(file));
    }
  }

  /** A DOS header pointing at a PE header at byte 64, one section of 16 bytes at byte 128. */
  private static byte[] portableExecutable() {
    ByteBuffer file = ByteBuffer.allocate(144).order(ByteOrder.LITTLE_ENDIAN);
    file.put(0, (byte) 'M').put(1, (byte) 'Z').putInt(0x3c, 64);
    file.put(64, (byte) 'P').put(65, (byte) 'E');
    file.putShort(68, (short) 0x8664).putShort(70, (short) 1); // machine, sections
    file.putInt(88 + 16, 16).putInt(88 + 20, 128); // the section's raw size and offset
    return file.array();
  }

  /** A 64-bit little-endian Mach-O header followed by 100 bytes of load commands. */
  private static byte[] machO() {
    ByteBuffer file = ByteBuffer.allocate(132).order(ByteOrder.LITTLE_ENDIAN);
    file.putInt(0, 0xfeedfacf).putInt(16, 1).putInt(20, 100); // magic, commands, their size
    return file.array();
  }
}
