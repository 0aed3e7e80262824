// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.io.File;
import java.io.IOException;
import java.util.Iterator;
import javax.imageio.ImageIO;
import javax.imageio.ImageReader;
import javax.imageio.stream.ImageInputStream;

/**
 * The width and height of a picture file, read from its header without decoding the pixels, so
 * that a picture too large to segment is refused before it fills the memory.
 */
final class PictureSize {
  final int width;
  final int height;

  PictureSize(int width, int height) {
    this.width = width;
    this.height = height;
  }

  /** The size of the picture in {@code file}, named {@code name} in messages. */
  static PictureSize of(File file, String name) throws DemoError {
    try (ImageInputStream stream = ImageIO.createImageInputStream(file)) {
      Iterator<ImageReader> readers = ImageIO.getImageReaders(stream);
      if (!readers.hasNext()) {
        throw new DemoError(
            name + ": not a picture format Java reads (PNG, JPEG, GIF, BMP or TIFF)");
      }
      ImageReader reader = readers.next();
      try {
        reader.setInput(stream, true, true);
        return new PictureSize(reader.getWidth(0), reader.getHeight(0));
      } finally {
        reader.dispose();
      }
    } catch (IOException e) {
      throw new DemoError(name + ": cannot be read (" + SegmentationDemo.innermostMessage(e) + ")");
    }
  }

  long pixels() {
    return (long) width * height;
  }

  @Override
  public String toString() {
    return width + " x " + height;
  }
}
