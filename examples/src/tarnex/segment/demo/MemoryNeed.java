// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.lang.management.ManagementFactory;
import java.lang.management.OperatingSystemMXBean;
import java.util.Locale;
import tarnex.segment.algorithm.SrgSegmenter;

/**
 * What the demo needs to segment a picture of a given size, checked before the picture is
 * decoded: the segmenter takes at most {@link #MAX_PIXELS} pixels, and the memory estimate must fit
 * both the Java heap this JVM may use and the machine. The estimates were measured on the demo with
 * 8-bit pictures; a picture that fits them may still run out of memory, which is then reported in
 * the same terms.
 */
final class MemoryNeed {
  /** The segmenter takes packed RGB in one Java array, 3 bytes per pixel. */
  static final long MAX_PIXELS = Integer.MAX_VALUE / 3;

  /**
   * Java heap per pixel at the peak, while the overlay is drawn: the decoded picture (3 bytes for
   * 8-bit RGB), the seed markers and the labels (4 each), the packed RGB (3), and the overlay's
   * colours and picture (4 each).
   */
  private static final long HEAP_PER_PIXEL = 22;

  /**
   * Memory outside the heap per pixel besides the engine's image: the segmenter's copies of the
   * arrays (the labels written over the markers' copy) and its run's state.
   */
  private static final long NATIVE_PER_PIXEL = 16;

  private static final double GB = 1e9;
  private static final double GIB = 1L << 30;

  /** Room above the estimate in the suggested heap size, for the JVM's own use of the heap. */
  private static final double HEAP_MARGIN = 1.25;

  private final PictureSize size;
  private final long heapBytes;
  private final long totalBytes;

  MemoryNeed(PictureSize size, int mode) {
    this.size = size;
    this.heapBytes = HEAP_PER_PIXEL * size.pixels();
    this.totalBytes = heapBytes + (NATIVE_PER_PIXEL + engineBytesPerPixel(mode)) * size.pixels();
  }

  /**
   * Refuses, naming {@code name}, a picture too large for the segmenter, this JVM or the machine.
   */
  void require(String name) throws DemoError {
    if (size.pixels() > MAX_PIXELS) {
      throw new DemoError(String.format(Locale.ROOT,
          "%s: %s is %d pixels, more than the %d the segmenter takes (3 bytes each in one Java"
              + " array); use a smaller picture",
          name, size, size.pixels(), MAX_PIXELS));
    }
    long machine = physicalMemory();
    if (totalBytes > machine) {
      throw new DemoError(String.format(Locale.ROOT,
          "%s: %s needs about %.1f GB of memory (%.1f GB of it Java heap), and this machine has"
              + " %.1f GB; use a smaller picture",
          name, size, totalBytes / GB, heapBytes / GB, machine / GB));
    }
    long heap = Runtime.getRuntime().maxMemory();
    if (heapBytes > heap) {
      throw new DemoError(String.format(Locale.ROOT,
          "%s: %s needs about %.1f GB of Java heap, and this Java may use %.1f GB; run with"
              + " JAVA_TOOL_OPTIONS=-Xmx%dg or use a smaller picture",
          name, size, heapBytes / GB, heap / GB, (long) Math.ceil(HEAP_MARGIN * heapBytes / GIB)));
    }
  }

  /** The message for running out of memory all the same. */
  String outOfMemory() {
    return String.format(Locale.ROOT,
        "out of memory: %s needs about %.1f GB (%.1f GB of it Java heap, and this Java may use"
            + " %.1f GB)",
        size, totalBytes / GB, heapBytes / GB, Runtime.getRuntime().maxMemory() / GB);
  }

  /** The engine's image: three doubles per pixel for L*u*v*, three floats for RGB, one for grey. */
  private static long engineBytesPerPixel(int mode) {
    switch (mode) {
      case SrgSegmenter.MODE_RGB:
        return 12;
      case SrgSegmenter.MODE_GRAY:
        return 4;
      default:
        return 24;
    }
  }

  /** The machine's memory (a container's limit inside one), or no bound where Java cannot tell. */
  private static long physicalMemory() {
    OperatingSystemMXBean os = ManagementFactory.getOperatingSystemMXBean();
    if (os instanceof com.sun.management.OperatingSystemMXBean) {
      return ((com.sun.management.OperatingSystemMXBean) os).getTotalPhysicalMemorySize();
    }
    return Long.MAX_VALUE;
  }
}
