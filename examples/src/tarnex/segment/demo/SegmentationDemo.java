// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import javax.imageio.ImageIO;
import tarnex.segment.algorithm.Mode;
import tarnex.segment.algorithm.Overlay;
import tarnex.segment.algorithm.RgbPacking;
import tarnex.segment.algorithm.SeedPicture;
import tarnex.segment.algorithm.SegmentOptions;
import tarnex.segment.algorithm.Segmentation;
import tarnex.segment.algorithm.SrgSegmenter;

/**
 * Segments a picture through the native segmenter and writes the picture with each region tinted
 * in its seed colour, the borders between regions outlined and the seed strokes drawn on top.
 *
 * <p>With no arguments it uses a built-in sample scene and its seeds; with {@code IMAGE SEEDS
 * [MODE]} the user's picture and a seed picture of the same size, each colour in it a seed group
 * of its own (see {@link SeedPicture}). Every argument and file is checked before any work; each
 * problem is reported in one line and ends the program with status 1. On a terminal, a run that
 * lasts over half a second shows its progress.
 */
public final class SegmentationDemo {
  private static final String USAGE = "usage: run-demo [-o OUTPUT] [IMAGE SEEDS [MODE]]\n"
      + "  IMAGE      the picture to segment (PNG, JPEG, GIF or BMP)\n"
      + "  SEEDS      a picture of the same size in which each colour but black marks a region:\n"
      + "             red (r >= 200, g and b <= 60) the object, blue (b >= 200, r and g <= 60)\n"
      + "             the background, each other exact colour one more; at least two colours\n"
      + "  MODE       luv (default), rgb or gray, or the mode number 0, 1 or 2\n"
      + "  -o OUTPUT  where to write the result (default segmentation.png); its ending, .png,\n"
      + "             .jpg, .bmp or .gif, chooses the format\n"
      + "Without IMAGE and SEEDS a built-in sample scene is segmented.";
  private static final String DEFAULT_OUTPUT = "segmentation.png";
  private static final String SEE_HELP = " (run-demo --help shows the usage)";

  private SegmentationDemo() {}

  public static void main(String[] args) {
    try {
      run(args);
    } catch (DemoError e) {
      System.err.println("error: " + e.getMessage());
      System.exit(1);
    }
  }

  /** What to segment and where the result goes, every file checked. */
  private static final class Job {
    BufferedImage picture;
    SeedPicture seeds;
    String source;
    File output;
    String outputPath = DEFAULT_OUTPUT;
    int mode = SrgSegmenter.MODE_LUV;
  }

  private static void run(String[] args) throws DemoError {
    if (args.length == 1 && (args[0].equals("-h") || args[0].equals("--help"))) {
      System.out.println(USAGE);
      return;
    }
    Job job = new Job();
    List<String> operands = parseOptions(args, job);
    if (operands.isEmpty()) {
      job.output = DemoPaths.output(job.outputPath);
      job.picture = SampleScene.picture();
      job.seeds = SampleScene.seeds();
      job.source = "built-in sample scene";
    } else {
      readUserPictures(operands.get(0), operands.get(1), job);
    }

    int width = job.picture.getWidth();
    int height = job.picture.getHeight();
    byte[] image = RgbPacking.pack(job.picture);
    long start = System.nanoTime();
    Segmentation labels = segment(image, job.seeds.markers(), width, height, job.mode);
    long elapsed = System.nanoTime() - start;

    write(Overlay.draw(job.picture, labels, job.seeds), job.output, job.outputPath);
    System.out.printf("Image:   %d x %d, %s%n", width, height, job.source);
    System.out.println("Seeds:   " + SeedChecks.colourNames(job.seeds));
    System.out.printf(
        Locale.ROOT, "Segment: %.1f ms (mode %s)%n", elapsed / 1e6, modeName(job.mode));
    System.out.println("Output:  " + job.output);
  }

  /** Takes -o and MODE into the job and returns IMAGE and SEEDS, or nothing. */
  private static List<String> parseOptions(String[] args, Job job) throws DemoError {
    List<String> operands = new ArrayList<>();
    for (int i = 0; i < args.length; i++) {
      if (args[i].equals("-o")) {
        if (++i == args.length) {
          throw new DemoError("-o needs a file name" + SEE_HELP);
        }
        job.outputPath = args[i];
      } else if (args[i].startsWith("-") && !args[i].matches("-\\d+")) {
        throw new DemoError("unknown option " + args[i] + SEE_HELP);
      } else {
        operands.add(args[i]);
      }
    }
    if (operands.size() == 1 || operands.size() > 3) {
      String got = operands.size() == 1 ? "only IMAGE" : operands.size() + " arguments";
      throw new DemoError("expected IMAGE and SEEDS together, or neither, and at most a MODE"
          + " after them; got " + got + SEE_HELP);
    }
    if (operands.size() == 3) {
      job.mode = parseMode(operands.get(2));
    }
    return operands;
  }

  private static void readUserPictures(String imagePath, String seedsPath, Job job)
      throws DemoError {
    File imageFile = DemoPaths.input("IMAGE", imagePath);
    File seedsFile = DemoPaths.input("SEEDS", seedsPath);
    job.output = DemoPaths.output(job.outputPath, imageFile, seedsFile);
    job.picture = read(imageFile, "IMAGE " + imagePath);
    BufferedImage seeds = read(seedsFile, "SEEDS " + seedsPath);
    if (seeds.getWidth() != job.picture.getWidth()
        || seeds.getHeight() != job.picture.getHeight()) {
      throw new DemoError(
          String.format("SEEDS %s is %d x %d but IMAGE %s is %d x %d; they must be the same size",
              seedsPath, seeds.getWidth(), seeds.getHeight(), imagePath, job.picture.getWidth(),
              job.picture.getHeight()));
    }
    job.seeds = SeedChecks.read(seeds, "SEEDS " + seedsPath);
    job.source = imagePath;
  }

  /** The labels of the pixels: k for the region of group k. */
  private static Segmentation segment(byte[] image, int[] markers, int width, int height, int mode)
      throws DemoError {
    ProgressLine progress = ProgressLine.onTerminal();
    SegmentOptions options =
        SegmentOptions.defaults().withMode(Mode.of(mode)).withProgressListener(progress);
    try {
      return SrgSegmenter.segment(image, markers, width, height, options);
    } catch (UnsatisfiedLinkError e) {
      throw new DemoError(e.getMessage());
    } catch (OutOfMemoryError e) {
      throw new DemoError("the picture is too large to segment: " + e.getMessage());
    } finally {
      if (progress != null) {
        progress.end();
      }
    }
  }

  private static BufferedImage read(File file, String name) throws DemoError {
    BufferedImage picture;
    try {
      picture = ImageIO.read(file);
    } catch (IOException e) {
      throw new DemoError(name + ": cannot be read (" + e.getMessage() + ")");
    }
    if (picture == null) {
      throw new DemoError(name + ": not a picture format Java reads (PNG, JPEG, GIF or BMP)");
    }
    return picture;
  }

  private static void write(BufferedImage picture, File file, String path) throws DemoError {
    try {
      if (!ImageIO.write(picture, DemoPaths.formatOf(path), file)) {
        throw new DemoError("OUTPUT " + path + ": no writer for this format");
      }
    } catch (IOException e) {
      throw new DemoError("OUTPUT " + path + ": cannot be written (" + e.getMessage() + ")");
    }
  }

  private static int parseMode(String text) throws DemoError {
    switch (text.toLowerCase(Locale.ROOT)) {
      case "luv":
        return SrgSegmenter.MODE_LUV;
      case "rgb":
        return SrgSegmenter.MODE_RGB;
      case "gray":
      case "grey":
        return SrgSegmenter.MODE_GRAY;
      default:
        try {
          return Integer.parseInt(text);
        } catch (NumberFormatException e) {
          throw new DemoError("MODE must be luv, rgb, gray or a number, not '" + text + "'");
        }
    }
  }

  private static String modeName(int mode) {
    switch (mode) {
      case SrgSegmenter.MODE_RGB:
        return "RGB";
      case SrgSegmenter.MODE_GRAY:
        return "gray";
      default:
        return "L*u*v*";
    }
  }
}
