// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.bench;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;
import tarnex.segment.algorithm.SeedPicture;

/** The benchmark photo oi.png and its seed strokes oi-seeds.png, read from the photo folder. */
final class BenchPhoto {
  final BufferedImage picture;
  final SeedPicture seeds;

  private BenchPhoto(BufferedImage picture, SeedPicture seeds) {
    this.picture = picture;
    this.seeds = seeds;
  }

  static BenchPhoto read(File folder) throws IOException {
    BufferedImage picture = readPicture(new File(folder, "oi.png"));
    BufferedImage painted = readPicture(new File(folder, "oi-seeds.png"));
    if (painted.getWidth() != picture.getWidth() || painted.getHeight() != picture.getHeight()) {
      throw new IOException("oi-seeds.png is not the size of oi.png");
    }
    return new BenchPhoto(picture, SeedPicture.read(painted, "oi-seeds.png"));
  }

  int width() {
    return picture.getWidth();
  }

  int height() {
    return picture.getHeight();
  }

  private static BufferedImage readPicture(File file) throws IOException {
    BufferedImage image = ImageIO.read(file);
    if (image == null) {
      throw new IOException(file + ": not a picture ImageIO can read");
    }
    return image;
  }
}
