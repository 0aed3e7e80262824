// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Path;

/**
 * The jar's classes in a class loader of their own, so that each test case runs the native
 * loader anew within one JVM (each class loader loads the library once).
 */
final class FreshLoader {
  private FreshLoader() {}

  /**
   * Segments a 2 × 2 grey image with the classes of {@code jar}; returns null if the labels are
   * right, else what was thrown (the loader's UnsatisfiedLinkError, for one).
   */
  static Throwable segmentWith(Path jar) throws Exception {
    URL[] path = {jar.toUri().toURL()};
    try (URLClassLoader loader = new URLClassLoader(path, ClassLoader.getPlatformClassLoader())) {
      Class<?> segmenter = Class.forName("tarnex.segment.algorithm.SrgSegmenter", true, loader);
      Method segment = segmenter.getMethod(
          "segment", byte[].class, byte[].class, byte[].class, int.class, int.class, int.class);
      byte[] output = new byte[4];
      segment.invoke(null, Fixtures.grey(0, 0, 9, 9), Fixtures.bytes(1, 0, 0, 2), output, 2, 2,
          SrgSegmenter.MODE_GRAY);
      Expect.bytes("labels", Fixtures.bytes(1, 1, 2, 2), output);
      return null;
    } catch (InvocationTargetException e) {
      return e.getCause();
    } catch (LinkageError e) {
      return e;
    }
  }

  /** Like {@link #segmentWith}, but expects an UnsatisfiedLinkError and returns its message. */
  static String failureWith(Path jar) throws Exception {
    Throwable thrown = segmentWith(jar);
    if (!(thrown instanceof UnsatisfiedLinkError)) {
      throw new AssertionError("expected an UnsatisfiedLinkError, got " + thrown);
    }
    return thrown.getMessage();
  }
}
