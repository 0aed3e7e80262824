// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.awt.image.BufferedImage;
import java.util.Random;
import tarnex.segment.algorithm.SeedPicture;

/**
 * A built-in photo-like test picture, the same on every run: a shaded ball (the object) resting on
 * a wooden table in front of a wall, with a framed picture and a red box as background clutter, a
 * soft shadow, texture and sensor-like noise. Seed strokes mark the ball as group 1 and the rest
 * as group 2.
 */
final class SampleScene {
  static final int WIDTH = 640;
  static final int HEIGHT = 480;

  private static final int TABLE_TOP = 300;
  private static final double BALL_X = 270;
  private static final double BALL_Y = 235;
  private static final double BALL_RADIUS = 120;
  private static final double NOISE = 5;
  private static final long NOISE_SEED = 42;

  private SampleScene() {}

  static BufferedImage picture() {
    BufferedImage picture = new BufferedImage(WIDTH, HEIGHT, BufferedImage.TYPE_INT_RGB);
    Random noise = new Random(NOISE_SEED);
    for (int y = 0; y < HEIGHT; y++) {
      for (int x = 0; x < WIDTH; x++) {
        double[] c = colourAt(x, y);
        int rgb = 0;
        for (int channel = 0; channel < 3; channel++) {
          double value = c[channel] + NOISE * noise.nextGaussian();
          rgb = (rgb << 8) | (int) Math.max(0, Math.min(255, Math.round(value)));
        }
        picture.setRGB(x, y, rgb);
      }
    }
    return picture;
  }

  /** The seed strokes, red on the ball and blue on the rest, read as a seed picture. */
  static SeedPicture seeds() {
    BufferedImage markers = new BufferedImage(WIDTH, HEIGHT, BufferedImage.TYPE_INT_RGB);
    // The ball: one stroke across its lit side, one across its shaded side.
    stroke(markers, SeedPicture.RED, 200, 170, 320, 230, 3);
    stroke(markers, SeedPicture.RED, 220, 300, 330, 320, 3);
    // The background: a frame round the picture, and a stroke through each other surface.
    int inset = 12;
    stroke(markers, SeedPicture.BLUE, inset, inset, WIDTH - inset, inset, 2);
    stroke(markers, SeedPicture.BLUE, WIDTH - inset, inset, WIDTH - inset, HEIGHT - inset, 2);
    stroke(markers, SeedPicture.BLUE, WIDTH - inset, HEIGHT - inset, inset, HEIGHT - inset, 2);
    stroke(markers, SeedPicture.BLUE, inset, HEIGHT - inset, inset, inset, 2);
    stroke(markers, SeedPicture.BLUE, 70, 95, 190, 95, 2); // framed picture
    stroke(markers, SeedPicture.BLUE, 520, 190, 520, 320, 2); // red box
    stroke(markers, SeedPicture.BLUE, 30, 400, 610, 400, 2); // table
    stroke(markers, SeedPicture.BLUE, 330, 372, 440, 372, 2); // shadow
    return SeedPicture.read(markers, "built-in seeds");
  }

  /** The noise-free colour at (x, y), channels red, green, blue. */
  private static double[] colourAt(int x, int y) {
    double dx = (x - BALL_X) / BALL_RADIUS;
    double dy = (y - BALL_Y) / BALL_RADIUS;
    if (dx * dx + dy * dy <= 1) {
      return ball(dx, dy);
    }
    if (x >= 480 && x <= 560 && y >= 170 && y <= TABLE_TOP + 20) {
      return box(x, y);
    }
    if (y >= TABLE_TOP) {
      return darken(table(x, y), shadow(x, y));
    }
    if (x >= 50 && x <= 210 && y >= 40 && y <= 150) {
      return framedPicture(x, y);
    }
    return wall(x, y);
  }

  private static double[] wall(int x, int y) {
    double t = (double) y / TABLE_TOP;
    double wave = 8 * Math.sin(x * 0.011 + y * 0.004);
    return new double[] {
        196 - 30 * t + wave,
        204 - 40 * t + wave,
        212 - 58 * t + wave,
    };
  }

  private static double[] table(int x, int y) {
    double grain = Math.sin((x + 14 * Math.sin(y * 0.045)) * 0.085) * 0.5 + 0.5;
    double depth = 1 - 0.25 * (y - TABLE_TOP) / (HEIGHT - TABLE_TOP);
    double shade = depth * (0.82 + 0.22 * grain);
    return new double[] {158 * shade, 102 * shade, 60 * shade};
  }

  /** Darkening factor of the ball's shadow on the table, 1 outside it. */
  private static double shadow(int x, int y) {
    double sx = (x - (BALL_X + 70)) / 150.0;
    double sy = (y - (TABLE_TOP + 60)) / 36.0;
    double d = Math.sqrt(sx * sx + sy * sy);
    return d >= 1 ? 1 : 0.55 + 0.45 * d * d;
  }

  private static double[] framedPicture(int x, int y) {
    boolean frame = x < 62 || x > 198 || y < 52 || y > 138;
    if (frame) {
      return new double[] {62, 48, 38};
    }
    double t = (y - 52) / 86.0;
    return new double[] {120 + 60 * t, 170 + 30 * t, 225 - 40 * t};
  }

  private static double[] box(int x, int y) {
    double side = x < 500 ? 0.75 : 1.0;
    double t = (y - 170) / 150.0;
    double shade = side * (1.05 - 0.25 * t);
    return new double[] {196 * shade, 72 * shade, 52 * shade};
  }

  /** A teal ball lit from the upper left: diffuse shading, ambient light and a highlight. */
  private static double[] ball(double dx, double dy) {
    double dz = Math.sqrt(Math.max(0, 1 - dx * dx - dy * dy));
    double lx = -0.48, ly = -0.56, lz = 0.675;
    double diffuse = Math.max(0, dx * lx + dy * ly + dz * lz);
    double reflect = Math.max(0, 2 * diffuse * dz - lz);
    double highlight = 230 * Math.pow(reflect, 30);
    double light = 0.3 + 0.8 * diffuse;
    return new double[] {
        34 * light + highlight,
        150 * light + highlight,
        132 * light + highlight,
    };
  }

  private static double[] darken(double[] rgb, double factor) {
    return new double[] {rgb[0] * factor, rgb[1] * factor, rgb[2] * factor};
  }

  /** Paints a straight stroke of the given half-width from (x0, y0) to (x1, y1). */
  private static void stroke(
      BufferedImage markers, int rgb, int x0, int y0, int x1, int y1, int radius) {
    int steps = Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0));
    for (int s = 0; s <= steps; s++) {
      int cx = x0 + Math.round((float) (x1 - x0) * s / Math.max(1, steps));
      int cy = y0 + Math.round((float) (y1 - y0) * s / Math.max(1, steps));
      for (int y = cy - radius; y <= cy + radius; y++) {
        for (int x = cx - radius; x <= cx + radius; x++) {
          if (x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT) {
            markers.setRGB(x, y, rgb);
          }
        }
      }
    }
  }
}
