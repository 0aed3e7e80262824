// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.awt.image.RenderedImage;
import java.io.File;
import java.io.IOException;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.Locale;
import java.util.Set;
import javax.imageio.ImageIO;
import javax.imageio.ImageTypeSpecifier;
import javax.imageio.ImageWriter;
import javax.imageio.stream.FileImageOutputStream;
import javax.imageio.stream.ImageOutputStream;

/**
 * The picture format that the output's suffix names, one of those the usage lists, checked before
 * any work to have a writer that can encode the kind of picture the demo writes.
 */
final class OutputFormat {
  /** The suffixes the usage lists; Java's other writers (such as .wbmp) are not offered. */
  private static final Set<String> SUFFIXES =
      Set.of("png", "jpg", "jpeg", "bmp", "gif", "tif", "tiff");

  private static final String CHOOSE =
      "end the name in .png, .jpg, .bmp, .gif or .tif to choose the picture format";

  private final String suffix;

  private OutputFormat(String suffix) {
    this.suffix = suffix;
  }

  /** The format of the file {@code path}, which must be able to hold pictures of {@code type}. */
  static OutputFormat of(String path, ImageTypeSpecifier type) throws DemoError {
    String name = new File(path).getName();
    int dot = name.lastIndexOf('.');
    String suffix = dot < 0 ? "" : name.substring(dot + 1).toLowerCase(Locale.ROOT);
    if (!SUFFIXES.contains(suffix)) {
      throw new DemoError("OUTPUT " + path + ": " + CHOOSE);
    }
    ImageWriter writer = writerFor(suffix, type);
    if (writer == null) {
      throw new DemoError("OUTPUT " + path + ": this Java has no writer of colour pictures as ."
          + suffix + "; " + CHOOSE);
    }
    writer.dispose();
    return new OutputFormat(suffix);
  }

  /** Encodes {@code picture} into {@code file}, which it overwrites from the start. */
  void write(RenderedImage picture, Path file) throws IOException {
    ImageWriter writer = writerFor(suffix, ImageTypeSpecifier.createFromRenderedImage(picture));
    if (writer == null) {
      throw new IOException("no ." + suffix + " writer encodes this picture");
    }
    try (ImageOutputStream stream = new FileImageOutputStream(file.toFile())) {
      writer.setOutput(stream);
      writer.write(picture);
    } finally {
      writer.dispose();
    }
  }

  /** A writer for the suffix that can encode pictures of the type, or null. */
  private static ImageWriter writerFor(String suffix, ImageTypeSpecifier type) {
    Iterator<ImageWriter> writers = ImageIO.getImageWritersBySuffix(suffix);
    while (writers.hasNext()) {
      ImageWriter writer = writers.next();
      if (writer.getOriginatingProvider().canEncodeImage(type)) {
        return writer;
      }
      writer.dispose();
    }
    return null;
  }
}
