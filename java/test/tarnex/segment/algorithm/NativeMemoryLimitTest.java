// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import static tarnex.segment.algorithm.Fixtures.bytes;
import static tarnex.segment.algorithm.Fixtures.grey;

import java.io.BufferedReader;
import java.io.File;
import java.io.InputStreamReader;
import java.lang.management.ManagementFactory;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;

/**
 * A child JVM under a native address-space limit ({@code ulimit -v}) segments an image whose native
 * work needs more: the call throws OutOfMemoryError, the JVM lives on, and the next call is right.
 *
 * <p>The child's Java heap and the JVM's own reservations are kept small so that the JVM starts
 * within the limit; the 3000 x 3000 L*u*v* job then needs well over a gigabyte of native memory
 * for its engine image and pixel grid, while its Java arrays take 45 MB.
 */
public final class NativeMemoryLimitTest {
  private static final long LIMIT_KB = 1024 * 1024;
  private static final int SIDE = 3000;
  private static final String CHILD = "child";
  private static final String CHILD_DONE = "child: out of memory, then the right labels";

  public static void main(String[] args) throws Exception {
    if (args.length == 1 && args[0].equals(CHILD)) {
      runChild();
      return;
    }
    TestRunner tests = new TestRunner();
    tests.run("under ulimit -v: OutOfMemoryError, the JVM lives, the next call is right",
        NativeMemoryLimitTest::runParent);
    tests.finish();
  }

  private static void runParent() throws Exception {
    List<String> java = new ArrayList<>();
    java.add(System.getProperty("java.home") + File.separator + "bin" + File.separator + "java");
    java.add("-Xmx128m");
    java.add("-XX:+UseSerialGC");
    java.add("-XX:ReservedCodeCacheSize=16m");
    java.add("-XX:CompressedClassSpaceSize=16m");
    java.add("-XX:MaxMetaspaceSize=64m");
    java.add("-Xss512k");
    // The library's location and -Xcheck:jni, as this JVM was given them.
    for (String argument : ManagementFactory.getRuntimeMXBean().getInputArguments()) {
      if (argument.startsWith("-D") || argument.startsWith("-Xcheck")) {
        java.add(argument);
      }
    }
    java.add("-cp");
    java.add(System.getProperty("java.class.path"));
    java.add(NativeMemoryLimitTest.class.getName());
    java.add(CHILD);
    StringBuilder command = new StringBuilder("ulimit -v " + LIMIT_KB + " && exec");
    for (String part : java) {
      command.append(" '").append(part.replace("'", "'\\''")).append('\'');
    }

    Process child =
        new ProcessBuilder("bash", "-c", command.toString()).redirectErrorStream(true).start();
    StringBuilder output = new StringBuilder();
    try (BufferedReader reader = new BufferedReader(
             new InputStreamReader(child.getInputStream(), StandardCharsets.UTF_8))) {
      for (String line; (line = reader.readLine()) != null;) {
        System.out.println("  child: " + line);
        output.append(line).append('\n');
      }
    }
    if (!child.waitFor(120, TimeUnit.SECONDS)) {
      child.destroyForcibly();
      throw new AssertionError("the child JVM did not finish");
    }
    Expect.equal("child exit status", 0, child.exitValue());
    Expect.contains("child output", CHILD_DONE, output.toString());
  }

  private static void runChild() {
    int pixels = SIDE * SIDE;
    byte[] image = new byte[3 * pixels];
    byte[] mask = new byte[pixels];
    mask[0] = 1;
    mask[pixels - 1] = 2;
    byte[] output = Fixtures.filled(pixels, 42);
    try {
      SrgSegmenter.segment(image, mask, output, SIDE, SIDE, SrgSegmenter.MODE_LUV);
      throw new AssertionError("a " + SIDE + " x " + SIDE + " image fitted under the limit");
    } catch (OutOfMemoryError e) {
      Expect.equal("message", "segment(): out of native memory", e.getMessage());
    }
    Expect.bytes("output after the failure", Fixtures.filled(pixels, 42), output);
    byte[] labels = Fixtures.run(grey(10, 10, 40, 40), bytes(1, 0, 0, 2), 2, 2, 0);
    Expect.bytes("the next call", bytes(1, 1, 2, 2), labels);
    System.out.println(CHILD_DONE);
  }
}
