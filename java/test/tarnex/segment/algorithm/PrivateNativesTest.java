// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

/**
 * SrgSegmenter's private native methods called by reflection, as any code on the class path can:
 * each checks its arguments itself, so a null entry-point name or a null image is a
 * NullPointerException that names it, never a crash.
 */
public final class PrivateNativesTest {
  private PrivateNativesTest() {}

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    tests.run("every native method found", PrivateNativesTest::found);
    for (Method method : natives()) {
      tests.run(method.getName() + ": a null name", () -> expectNull(method, null, "function"));
      tests.run(method.getName() + ": null arrays", () -> expectNull(method, "caller()", null));
    }
    tests.finish();
  }

  private static void found() {
    if (natives().isEmpty()) {
      throw new AssertionError("no native method of SrgSegmenter takes a name first");
    }
  }

  /** The native methods whose first argument is the calling entry point's name. */
  private static List<Method> natives() {
    List<Method> found = new ArrayList<>();
    for (Method method : SrgSegmenter.class.getDeclaredMethods()) {
      Class<?>[] types = method.getParameterTypes();
      if (Modifier.isNative(method.getModifiers()) && types.length > 0
          && types[0] == String.class) {
        found.add(method);
      }
    }
    return found;
  }

  /**
   * Calls with {@code name} as the entry point's name and every other argument null, false or 0,
   * and expects a NullPointerException for the argument {@code missing}, or for some array if that
   * is null: its message starts with the name, or with the method's own for a null name.
   */
  private static void expectNull(Method method, String name, String missing) throws Exception {
    Class<?>[] types = method.getParameterTypes();
    Object[] arguments = new Object[types.length];
    arguments[0] = name;
    for (int i = 1; i < types.length; i++) {
      arguments[i] = zero(types[i]);
    }
    method.setAccessible(true);
    try {
      method.invoke(null, arguments);
      throw new AssertionError(method.getName() + " accepted null arguments");
    } catch (InvocationTargetException e) {
      Throwable thrown = e.getCause();
      if (!(thrown instanceof NullPointerException)) {
        throw new AssertionError("expected a NullPointerException, got " + thrown, thrown);
      }
      String message = thrown.getMessage();
      String start = name != null ? name + ": " : "segment";
      String end = missing != null ? "(): " + missing + " is null" : " is null";
      if (!message.startsWith(start) || !message.endsWith(end)) {
        throw new AssertionError(
            "expected \"" + start + "..." + end + "\", got \"" + message + "\"");
      }
    }
  }

  private static Object zero(Class<?> type) {
    if (type == boolean.class) {
      return false;
    } else if (type == int.class) {
      return 0;
    } else if (type == double.class) {
      return 0.0;
    }
    return null;
  }
}
