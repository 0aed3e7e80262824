// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.Properties;
import java.util.jar.JarFile;
import java.util.zip.ZipEntry;

/**
 * The jar carries the licence and the Maven coordinates that mvn install:install-file reads.
 * Arguments: the jar and the project's LICENSE file.
 */
public final class JarContentsTest {
  private static final String MAVEN = "META-INF/maven/tarnex.segment/srgsegmenter/";

  public static void main(String[] args) throws IOException {
    TestRunner tests = new TestRunner();
    try (JarFile jar = new JarFile(args[0])) {
      tests.run("the licence", () -> {
        Expect.equal("META-INF/LICENSE",
            new String(Files.readAllBytes(Paths.get(args[1])), StandardCharsets.UTF_8),
            text(jar, "META-INF/LICENSE"));
      });
      tests.run("pom.properties", () -> {
        Properties pom = new Properties();
        try (InputStream in = jar.getInputStream(entry(jar, MAVEN + "pom.properties"))) {
          pom.load(in);
        }
        Expect.equal("groupId", "tarnex.segment", pom.getProperty("groupId"));
        Expect.equal("artifactId", "srgsegmenter", pom.getProperty("artifactId"));
        Expect.equal("version", LibraryVersion.VERSION, pom.getProperty("version"));
      });
      tests.run("pom.xml", () -> {
        String pom = text(jar, MAVEN + "pom.xml");
        for (String part : new String[] {"<groupId>tarnex.segment</groupId>",
                 "<artifactId>srgsegmenter</artifactId>",
                 "<version>" + LibraryVersion.VERSION + "</version>", "<packaging>jar</packaging>",
                 "<name>Apache-2.0</name>"}) {
          Expect.contains("pom.xml", part, pom);
        }
      });
    }
    tests.finish();
  }

  private static ZipEntry entry(JarFile jar, String name) {
    ZipEntry entry = jar.getEntry(name);
    if (entry == null) {
      throw new AssertionError("no " + name + " in the jar");
    }
    return entry;
  }

  private static String text(JarFile jar, String name) throws IOException {
    try (InputStream in = jar.getInputStream(entry(jar, name))) {
      return new String(in.readAllBytes(), StandardCharsets.UTF_8);
    }
  }
}
