// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.io.EOFException;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.channels.FileChannel;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;

/**
 * Checks that a library file is whole before the JVM loads it: the dynamic loader maps a cut-short
 * file as it is and the process dies (SIGBUS) when it touches the missing bytes, so a file whose
 * own headers point past its end is refused first. Knows ELF (Linux), PE (Windows DLL) and
 * Mach-O (macOS); for anything else the loader's own check speaks.
 */
final class SharedObjectFile {
  private static final int ELF_MAGIC = 0x7f454c46;
  private static final int SECTION_WITHOUT_BYTES = 8;
  private static final int PE_SIGNATURE = 0x50450000;
  private static final int PE_SECTION_SIZE = 40;

  private final FileChannel file;
  private final long size;
  private ByteOrder order = ByteOrder.LITTLE_ENDIAN;

  private SharedObjectFile(FileChannel file) throws IOException {
    this.file = file;
    this.size = file.size();
  }

  /** What makes {@code library} no whole shared object, or null if nothing does as far as known. */
  static String problem(Path library) {
    try (FileChannel channel = FileChannel.open(library, StandardOpenOption.READ)) {
      String problem = new SharedObjectFile(channel).problem();
      return problem == null ? null : "not a whole shared object (cut short?): " + problem;
    } catch (IOException e) {
      return "cannot be read to check it: " + e;
    }
  }

  private String problem() throws IOException {
    if (size < 4) {
      return null;
    }
    int magic = read(0, 4).order(ByteOrder.BIG_ENDIAN).getInt();
    if (magic == ELF_MAGIC) {
      return elfProblem();
    } else if ((magic >>> 16) == 0x4d5a) {
      return peProblem();
    } else if (magic == 0xfeedface || magic == 0xcefaedfe) {
      return machOProblem(magic == 0xfeedface ? ByteOrder.BIG_ENDIAN : ByteOrder.LITTLE_ENDIAN, 28);
    } else if (magic == 0xfeedfacf || magic == 0xcffaedfe) {
      return machOProblem(magic == 0xfeedfacf ? ByteOrder.BIG_ENDIAN : ByteOrder.LITTLE_ENDIAN, 32);
    }
    return null;
  }

  /** The ELF header, the program headers and their segments, the section headers and sections. */
  private String elfProblem() throws IOException {
    ByteBuffer ident = read(0, Math.min(size, 16));
    if (ident.limit() < 16 || (ident.get(4) != 1 && ident.get(4) != 2)
        || (ident.get(5) != 1 && ident.get(5) != 2)) {
      return null; // The loader names what it cannot read.
    }
    boolean wide = ident.get(4) == 2;
    order = ident.get(5) == 1 ? ByteOrder.LITTLE_ENDIAN : ByteOrder.BIG_ENDIAN;
    String header = outside("the ELF header", 0, wide ? 64 : 52);
    if (header != null) {
      return header;
    }
    ByteBuffer h = read(0, wide ? 64 : 52);
    long programOffset = wide ? h.getLong(32) : Integer.toUnsignedLong(h.getInt(28));
    long sectionOffset = wide ? h.getLong(40) : Integer.toUnsignedLong(h.getInt(32));
    int programEntry = Short.toUnsignedInt(h.getShort(wide ? 54 : 42));
    int programCount = Short.toUnsignedInt(h.getShort(wide ? 56 : 44));
    int sectionEntry = Short.toUnsignedInt(h.getShort(wide ? 58 : 46));
    long sectionCount = Short.toUnsignedInt(h.getShort(wide ? 60 : 48));
    if ((programCount > 0 && programEntry < (wide ? 56 : 32))
        || (sectionOffset != 0 && sectionEntry < (wide ? 64 : 40))) {
      return "its program or section headers are shorter than ELF's (" + programEntry + " and "
          + sectionEntry + " bytes)";
    }
    String table =
        outside("the program header table", programOffset, (long) programCount * programEntry);
    if (table != null) {
      return table;
    }
    for (int i = 0; i < programCount; i++) {
      ByteBuffer p = read(programOffset + (long) i * programEntry, wide ? 40 : 20);
      long offset = wide ? p.getLong(8) : Integer.toUnsignedLong(p.getInt(4));
      long bytes = wide ? p.getLong(32) : Integer.toUnsignedLong(p.getInt(16));
      String segment = outside("segment " + i, offset, bytes);
      if (segment != null) {
        return segment;
      }
    }
    if (sectionOffset == 0) {
      return null;
    }
    if (sectionCount == 0) {
      // More sections than the header's field holds: the count is the first section's size.
      String first = outside("the first section header", sectionOffset, sectionEntry);
      if (first != null) {
        return first;
      }
      sectionCount = sectionSize(read(sectionOffset, sectionEntry), wide);
      if (sectionCount < 0 || sectionCount > size / sectionEntry) {
        return "the section header table (" + Long.toUnsignedString(sectionCount)
            + " entries) ends past the end of the file (" + size + " bytes)";
      }
    }
    table = outside("the section header table", sectionOffset, sectionCount * sectionEntry);
    if (table != null) {
      return table;
    }
    for (long i = 0; i < sectionCount; i++) {
      ByteBuffer s = read(sectionOffset + i * sectionEntry, wide ? 40 : 24);
      long offset = wide ? s.getLong(24) : Integer.toUnsignedLong(s.getInt(16));
      String section = s.getInt(4) == SECTION_WITHOUT_BYTES || s.getInt(4) == 0
          ? null
          : outside("section " + i, offset, sectionSize(s, wide));
      if (section != null) {
        return section;
      }
    }
    return null;
  }

  private static long sectionSize(ByteBuffer section, boolean wide) {
    return wide ? section.getLong(32) : Integer.toUnsignedLong(section.getInt(20));
  }

  /** The DOS header, the PE header, the section table and the sections' raw data. */
  private String peProblem() throws IOException {
    String dos = outside("the DOS header", 0, 64);
    if (dos != null) {
      return dos;
    }
    long pe = Integer.toUnsignedLong(read(0x3c, 4).getInt());
    String header = outside("the PE header", pe, 24);
    if (header != null) {
      return header;
    }
    ByteBuffer coff = read(pe, 24);
    if (coff.order(ByteOrder.BIG_ENDIAN).getInt(0) != PE_SIGNATURE) {
      return "no PE signature at byte " + pe;
    }
    coff.order(ByteOrder.LITTLE_ENDIAN);
    int sections = Short.toUnsignedInt(coff.getShort(6));
    long table = pe + 24 + Short.toUnsignedInt(coff.getShort(20));
    String tableProblem = outside("the section table", table, (long) sections * PE_SECTION_SIZE);
    if (tableProblem != null) {
      return tableProblem;
    }
    for (int i = 0; i < sections; i++) {
      ByteBuffer s = read(table + (long) i * PE_SECTION_SIZE, PE_SECTION_SIZE);
      long bytes = Integer.toUnsignedLong(s.getInt(16));
      String section = outside("section " + i, Integer.toUnsignedLong(s.getInt(20)), bytes);
      if (section != null) {
        return section;
      }
    }
    return null;
  }

  /** The Mach-O header and its load commands. */
  private String machOProblem(ByteOrder byteOrder, int headerBytes) throws IOException {
    order = byteOrder;
    String header = outside("the Mach-O header", 0, headerBytes);
    if (header != null) {
      return header;
    }
    long commands = Integer.toUnsignedLong(read(20, 4).getInt());
    return outside("the table of load commands", headerBytes, commands);
  }

  /**
   * Null if bytes [offset, offset + length) lie in the file, else a sentence saying they do not.
   */
  private String outside(String what, long offset, long length) {
    if (length == 0) {
      return null;
    }
    boolean inside = offset >= 0 && length > 0 && offset <= size && length <= size - offset;
    if (inside) {
      return null;
    }
    return what + " (" + Long.toUnsignedString(length) + " bytes from byte "
        + Long.toUnsignedString(offset) + ") ends past the end of the file (" + size + " bytes)";
  }

  private ByteBuffer read(long offset, long length) throws IOException {
    ByteBuffer buffer = ByteBuffer.allocate((int) length).order(order);
    while (buffer.hasRemaining()) {
      if (file.read(buffer, offset + buffer.position()) < 0) {
        throw new EOFException("the file ended at byte " + (offset + buffer.position()));
      }
    }
    return buffer.flip();
  }
}
