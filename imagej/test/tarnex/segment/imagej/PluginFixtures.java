// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import ij.IJ;
import ij.ImagePlus;
import ij.ImageStack;
import ij.gui.PointRoi;
import ij.io.RoiEncoder;
import ij.process.ByteProcessor;
import ij.process.ColorProcessor;
import ij.process.FloatProcessor;
import ij.process.ShortProcessor;
import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;

/**
 * The test images and seed files the macros open, and the labels the library's own calls give on
 * the same data and seeds, written as ImageJ writes raw data (big-endian 16-bit, or 32-bit float).
 */
final class PluginFixtures {
  static final int BLOBS_W = 96;
  static final int BLOBS_H = 80;
  static final int PICTURE_W = 64;
  static final int PICTURE_H = 48;
  static final int STACK_W = 40;
  static final int STACK_H = 32;
  static final int STACK_D = 12;
  static final int WIDE = 256;

  final short[] blobs = blobs();
  final byte[] mask = blobsMask();
  final int[] picture = picture();
  final byte[] stack = stack();
  final byte[] stackMask = stackMask();
  final byte[] wideGrey = wideGrey();

  PluginFixtures() {}

  /** Writes every file the macros open into {@code dir}. */
  static PluginFixtures write(Path dir) throws IOException {
    PluginFixtures f = new PluginFixtures();
    Files.createDirectories(dir.resolve("out"));
    save(dir, "blobs16.tif", new ShortProcessor(BLOBS_W, BLOBS_H, f.blobs.clone(), null), 0.5, 0.5,
        1, "mm");
    ImagePlus signed = new ImagePlus(
        "blobs-signed.tif", new ShortProcessor(BLOBS_W, BLOBS_H, f.blobs.clone(), null));
    signed.getCalibration().setSigned16BitCalibration();
    IJ.saveAsTiff(signed, dir.resolve("blobs-signed.tif").toString());
    save(dir, "markers16.tif", shorts(blobsMarkers(), BLOBS_W, BLOBS_H), 1, 1, 1, "pixel");
    save(dir, "mask8.tif", new ByteProcessor(BLOBS_W, BLOBS_H, scaled(f.mask)), 1, 1, 1, "pixel");
    save(dir, "picture.tif", new ColorProcessor(PICTURE_W, PICTURE_H, f.picture.clone()), 1, 1, 1,
        "pixel");
    ImageStack slices = new ImageStack(STACK_W, STACK_H);
    for (int z = 0; z < STACK_D; z++) {
      slices.addSlice(null,
          new ByteProcessor(STACK_W, STACK_H,
              Arrays.copyOfRange(f.stack, z * STACK_W * STACK_H, (z + 1) * STACK_W * STACK_H)));
    }
    ImagePlus volume = new ImagePlus("stack8.tif", slices);
    volume.getCalibration().pixelWidth = 0.2;
    volume.getCalibration().pixelHeight = 0.2;
    volume.getCalibration().pixelDepth = 0.5;
    volume.getCalibration().setUnit("mm");
    IJ.saveAsTiff(volume, dir.resolve("stack8.tif").toString());
    save(dir, "stackmask8.tif", new ByteProcessor(STACK_W, STACK_H, scaled(f.stackMask)), 1, 1, 1,
        "pixel");
    if (!RoiEncoder.save(multiPoint(), dir.resolve("multipoint.roi").toString())) {
      throw new IOException("could not write multipoint.roi");
    }
    save(dir, "grey256.tif", new ByteProcessor(WIDE, WIDE, f.wideGrey.clone()), 1, 1, 1, "pixel");
    for (int largest : new int[] {65535, 65536}) {
      save(dir, "markers" + largest + ".tif",
          new FloatProcessor(WIDE, WIDE, floats(wideMarkers(largest))), 1, 1, 1, "pixel");
    }
    return f;
  }

  private static void save(Path dir, String name, ij.process.ImageProcessor ip, double pw,
      double ph, double pd, String unit) {
    ImagePlus image = new ImagePlus(name, ip);
    image.getCalibration().pixelWidth = pw;
    image.getCalibration().pixelHeight = ph;
    image.getCalibration().pixelDepth = pd;
    image.getCalibration().setUnit(unit);
    IJ.saveAsTiff(image, dir.resolve(name).toString());
  }

  /** A small deterministic noise source, the same on every platform. */
  private static final class Noise {
    private long state = 0x2545F4914F6CDD1DL;

    int next(int bound) {
      state = state * 6364136223846793005L + 1442695040888963407L;
      return (int) ((state >>> 33) % bound);
    }
  }

  /** Four bright blobs on a noisy background. */
  private static short[] blobs() {
    int[][] centres = {{24, 20}, {70, 24}, {30, 60}, {72, 62}};
    Noise noise = new Noise();
    short[] pixels = new short[BLOBS_W * BLOBS_H];
    for (int y = 0; y < BLOBS_H; y++) {
      for (int x = 0; x < BLOBS_W; x++) {
        double value = 1000 + noise.next(500);
        for (int[] c : centres) {
          double d2 = (x - c[0]) * (x - c[0]) + (y - c[1]) * (y - c[1]);
          value += 20000 * Math.exp(-d2 / 72);
        }
        pixels[y * BLOBS_W + x] = (short) Math.min(65535, (int) value);
      }
    }
    return pixels;
  }

  /** 3 x 3 seeds in the blobs (groups 1, 2, 3, 5: 4 is left out) and the background (6). */
  static int[] blobsMarkers() {
    int[] markers = new int[BLOBS_W * BLOBS_H];
    int[][] seeds = {{24, 20, 1}, {70, 24, 2}, {30, 60, 3}, {72, 62, 5}, {48, 42, 6}};
    for (int[] s : seeds) {
      for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
          markers[(s[1] + dy) * BLOBS_W + s[0] + dx] = s[2];
        }
      }
    }
    return markers;
  }

  /** Inside (1) but for the 8 leftmost columns and the bottom 6 rows. */
  /**
   * One slice of the stack: inside but for a wall at x 20 and 21 with a gap in the bottom rows,
   * which no seed of {@link #MULTI_POINT} touches.
   */
  private static byte[] stackMask() {
    byte[] inside = new byte[STACK_W * STACK_H];
    for (int i = 0; i < inside.length; i++) {
      int x = i % STACK_W;
      inside[i] = (byte) (x == 20 || x == 21 ? (i / STACK_W >= STACK_H - 3 ? 1 : 0) : 1);
    }
    return inside;
  }

  private static byte[] blobsMask() {
    byte[] inside = new byte[BLOBS_W * BLOBS_H];
    for (int y = 0; y < BLOBS_H - 6; y++) {
      for (int x = 8; x < BLOBS_W; x++) {
        inside[y * BLOBS_W + x] = 1;
      }
    }
    return inside;
  }

  /** A red left half and a blue right half, both shaded, a green disc, and noise. */
  private static int[] picture() {
    Noise noise = new Noise();
    int[] rgb = new int[PICTURE_W * PICTURE_H];
    for (int y = 0; y < PICTURE_H; y++) {
      for (int x = 0; x < PICTURE_W; x++) {
        int r = x < PICTURE_W / 2 ? 180 + y : 30;
        int g = 40 + x / 2;
        int b = x < PICTURE_W / 2 ? 40 : 160 + y;
        if ((x - 32) * (x - 32) + (y - 24) * (y - 24) < 64) {
          r = 20;
          g = 200;
          b = 30;
        }
        r = Math.min(255, r + noise.next(24));
        g = Math.min(255, g + noise.next(24));
        b = Math.min(255, b + noise.next(24));
        rgb[y * PICTURE_W + x] = r << 16 | g << 8 | b;
      }
    }
    return rgb;
  }

  /** Two balls in a noisy 8-bit volume. */
  private static byte[] stack() {
    Noise noise = new Noise();
    byte[] voxels = new byte[STACK_W * STACK_H * STACK_D];
    for (int z = 0; z < STACK_D; z++) {
      for (int y = 0; y < STACK_H; y++) {
        for (int x = 0; x < STACK_W; x++) {
          int value = 30 + noise.next(20);
          if (sq(x - 12) + sq(y - 12) + sq(2 * (z - 3)) <= 25) {
            value = 190 + noise.next(30);
          } else if (sq(x - 28) + sq(y - 20) + sq(2 * (z - 8)) <= 16) {
            value = 140 + noise.next(30);
          }
          voxels[(z * STACK_H + y) * STACK_W + x] = (byte) value;
        }
      }
    }
    return voxels;
  }

  private static int sq(int v) {
    return v * v;
  }

  /** The multi-point seeds of the stack: point, counter, slice (from 1). */
  static final int[][] MULTI_POINT = {
      {12, 12, 0, 4}, {28, 20, 1, 9}, {2, 2, 2, 1}, {37, 29, 2, 12}};

  private static PointRoi multiPoint() {
    PointRoi roi = new PointRoi();
    for (int[] p : MULTI_POINT) {
      roi.setCounter(p[2]);
      roi.addPoint(p[0], p[1], p[3]);
    }
    return roi;
  }

  /** A grey ramp with noise. */
  private static byte[] wideGrey() {
    Noise noise = new Noise();
    byte[] pixels = new byte[WIDE * WIDE];
    for (int i = 0; i < pixels.length; i++) {
      pixels[i] = (byte) (i % WIDE / 2 + noise.next(16));
    }
    return pixels;
  }

  /** Group 1 at the top left, {@code largest} at the bottom right. */
  static int[] wideMarkers(int largest) {
    int[] markers = new int[WIDE * WIDE];
    markers[0] = 1;
    markers[markers.length - 1] = largest;
    return markers;
  }

  private static ShortProcessor shorts(int[] values, int width, int height) {
    short[] pixels = new short[values.length];
    for (int i = 0; i < values.length; i++) {
      pixels[i] = (short) values[i];
    }
    return new ShortProcessor(width, height, pixels, null);
  }

  private static float[] floats(int[] values) {
    float[] pixels = new float[values.length];
    for (int i = 0; i < values.length; i++) {
      pixels[i] = values[i];
    }
    return pixels;
  }

  private static byte[] scaled(byte[] inside) {
    byte[] pixels = new byte[inside.length];
    for (int i = 0; i < inside.length; i++) {
      pixels[i] = inside[i] != 0 ? (byte) 255 : 0;
    }
    return pixels;
  }

  /** Labels as ImageJ's raw writer gives them: 16-bit big-endian, or float when wide. */
  static byte[] raw(int[] labels, boolean wide) throws IOException {
    ByteArrayOutputStream bytes = new ByteArrayOutputStream();
    DataOutputStream out = new DataOutputStream(bytes);
    for (int label : labels) {
      int visible = Math.max(label, 0);
      if (wide) {
        out.writeFloat(visible);
      } else {
        out.writeShort(visible);
      }
    }
    return bytes.toByteArray();
  }

  /** 0xRRGGBB pixels as the library's packed red, green, blue bytes. */
  static byte[] packed(int[] rgb) {
    byte[] packed = new byte[3 * rgb.length];
    for (int i = 0; i < rgb.length; i++) {
      for (int c = 0; c < 3; c++) {
        packed[3 * i + c] = (byte) (rgb[i] >> (16 - 8 * c));
      }
    }
    return packed;
  }
}
