// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.awt.image.BufferedImage;
import java.io.EOFException;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import javax.imageio.ImageIO;
import javax.imageio.ImageTypeSpecifier;
import tarnex.segment.algorithm.GreySamples;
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
 * of its own (see {@link SeedPicture}). Every argument and file is checked before any work, the
 * pictures' sizes from their headers before they are decoded; each problem is reported in one line
 * and ends the program with status 1. The result replaces its file only once it is complete, and
 * never an input. On a terminal, a run that lasts over half a second shows its progress. A 16-bit
 * grey picture (a PNG of 16-bit grey decodes to one) is segmented through the 16-bit path, its
 * values as they stand. With {@code --volume} it segments a built-in synthetic 16-bit volume
 * instead and writes a montage of its slices with the regions tinted.
 */
public final class SegmentationDemo {
  private static final String DEFAULT_OUTPUT = "segmentation.png";
  private static final String SEE_HELP = " (run-demo --help shows the usage)";

  private SegmentationDemo() {}

  public static void main(String[] args) {
    if (asksForHelp(args)) {
      System.out.print(usage());
      return;
    }
    Job job = new Job();
    try {
      run(args, job);
    } catch (DemoError e) {
      job.endLine();
      System.err.println("error: " + e.getMessage());
      System.exit(1);
    }
  }

  /** What to segment and where the result goes, every file checked. */
  private static final class Job {
    BufferedImage picture;
    SeedPicture seeds;
    String source;
    Path output;
    OutputFormat format;
    String outputPath = DEFAULT_OUTPUT;
    int mode = SrgSegmenter.MODE_LUV;
    MemoryNeed need;
    /** The user's pictures, both null for the sample scene. */
    String imagePath;
    String seedsPath;
    /** The built-in volume instead of a picture. */
    boolean volume;
    /** The status line on a terminal, otherwise null. */
    final ProgressLine line = ProgressLine.onTerminal();

    /** Shows on the terminal what the demo is doing now. */
    void stage(String text) {
      if (line != null) {
        line.stage(text);
      }
    }

    /** Clears the status line before the results are printed. */
    void endLine() {
      if (line != null) {
        line.end();
      }
    }
  }

  /** True when any argument is -h or --help, wherever it stands. */
  private static boolean asksForHelp(String[] args) {
    for (String arg : args) {
      if (arg.equals("-h") || arg.equals("--help")) {
        return true;
      }
    }
    return false;
  }

  /** The usage text, kept beside the class so that run-demo prints the same before it builds. */
  private static String usage() {
    try (InputStream text = SegmentationDemo.class.getResourceAsStream("usage.txt")) {
      return new String(text.readAllBytes(), StandardCharsets.UTF_8);
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  private static void run(String[] args, Job job) throws DemoError {
    parseOptions(args, job);
    if (job.volume) {
      if (job.imagePath != null) {
        throw new DemoError(
            "--volume segments the built-in volume and takes no IMAGE or SEEDS" + SEE_HELP);
      }
      checkOutput(job);
      segmentVolumeAndWrite(job);
      return;
    }
    if (job.imagePath == null) {
      checkOutput(job);
      job.need = new MemoryNeed(new PictureSize(SampleScene.WIDTH, SampleScene.HEIGHT), job.mode);
      job.source = "built-in sample scene";
    } else {
      checkUserPictures(job);
    }
    try {
      segmentAndWrite(job);
    } catch (OutOfMemoryError e) {
      throw new DemoError(job.need.outOfMemory());
    }
  }

  private static void segmentAndWrite(Job job) throws DemoError {
    if (job.imagePath == null) {
      job.picture = SampleScene.picture();
      job.seeds = SampleScene.seeds();
    } else {
      readUserPictures(job);
    }
    int width = job.picture.getWidth();
    int height = job.picture.getHeight();
    int[] markers = job.seeds.markers();
    boolean sixteenBit = job.picture.getType() == BufferedImage.TYPE_USHORT_GRAY;
    Segmenting call;
    if (sixteenBit) {
      call = options -> SrgSegmenter.segment(job.picture, markers, options);
    } else {
      job.stage("converting the picture");
      byte[] image = RgbPacking.pack(job.picture);
      call = options
          -> SrgSegmenter.segment(
              image, markers, width, height, options.withMode(Mode.of(job.mode)));
    }
    long load = loadLibrary(job);
    long start = System.nanoTime();
    Segmentation labels = segment(call, job);
    long elapsed = System.nanoTime() - start;

    job.stage("drawing the result");
    BufferedImage result = Overlay.draw(job.picture, labels, job.seeds);
    write(result, job);
    System.out.printf("Image:   %d x %d, %s%n", width, height, job.source);
    System.out.println("Seeds:   " + SeedChecks.colourNames(job.seeds));
    printLoad(load);
    System.out.printf(Locale.ROOT, "Segment: %.1f ms (%s)%n", elapsed / 1e6,
        sixteenBit ? "16-bit grey" : "mode " + modeName(job.mode));
    System.out.println("Output:  " + job.output);
  }

  /** Segments the built-in volume and writes the montage of its slices. */
  private static void segmentVolumeAndWrite(Job job) throws DemoError {
    int width = SampleVolume.WIDTH;
    int height = SampleVolume.HEIGHT;
    int depth = SampleVolume.DEPTH;
    short[] voxels = SampleVolume.voxels();
    int[] markers = SampleVolume.markers();
    GreySamples volume = GreySamples.volume(voxels, width, height, depth);
    long load = loadLibrary(job);
    long start = System.nanoTime();
    Segmentation labels =
        segment(options -> SrgSegmenter.segmentGrey(volume, markers, options), job);
    long elapsed = System.nanoTime() - start;

    write(VolumeMontage.draw(
              voxels, labels.labels(), width, height, depth, SampleVolume.BACKGROUND_GROUP),
        job);
    System.out.printf(
        "Volume:  %d x %d x %d, built-in synthetic 16-bit volume%n", width, height, depth);
    System.out.println("Seeds:   3 blobs (tinted) and the background (grey)");
    printLoad(load);
    System.out.printf(Locale.ROOT, "Segment: %.1f ms (26 neighbours)%n", elapsed / 1e6);
    System.out.printf("Output:  %s (%d slices, %d to a row, each voxel %d x %d pixels)%n",
        job.output, depth, VolumeMontage.COLUMNS, VolumeMontage.SCALE, VolumeMontage.SCALE);
  }

  /** Takes -o, --volume, IMAGE, SEEDS and MODE into the job. */
  private static void parseOptions(String[] args, Job job) throws DemoError {
    List<String> operands = new ArrayList<>();
    for (int i = 0; i < args.length; i++) {
      if (args[i].equals("--volume")) {
        job.volume = true;
      } else if (args[i].equals("-o")) {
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
    if (!operands.isEmpty()) {
      job.imagePath = operands.get(0);
      job.seedsPath = operands.get(1);
    }
  }

  /** The output's file and format, the result never replacing one of the inputs. */
  private static void checkOutput(Job job, File... inputs) throws DemoError {
    job.output = DemoPaths.output(job.outputPath, inputs);
    job.format = OutputFormat.of(
        job.outputPath, ImageTypeSpecifier.createFromBufferedImageType(BufferedImage.TYPE_INT_RGB));
  }

  /** Every check of the user's pictures that needs no decoding: files, output, sizes, memory. */
  private static void checkUserPictures(Job job) throws DemoError {
    String imagePath = job.imagePath;
    String seedsPath = job.seedsPath;
    File imageFile = DemoPaths.input("IMAGE", imagePath);
    File seedsFile = DemoPaths.input("SEEDS", seedsPath);
    checkOutput(job, imageFile, seedsFile);
    PictureSize image = PictureSize.of(imageFile, "IMAGE " + imagePath);
    PictureSize seeds = PictureSize.of(seedsFile, "SEEDS " + seedsPath);
    if (seeds.width != image.width || seeds.height != image.height) {
      throw new DemoError("SEEDS " + seedsPath + " is " + seeds + " but IMAGE " + imagePath + " is "
          + image + "; they must be the same size");
    }
    job.need = new MemoryNeed(image, job.mode);
    job.need.require("IMAGE " + imagePath);
    job.source = imagePath;
  }

  private static void readUserPictures(Job job) throws DemoError {
    String imageName = "IMAGE " + job.imagePath;
    String seedsName = "SEEDS " + job.seedsPath;
    job.stage("reading " + imageName);
    job.picture = read(new File(job.imagePath), imageName);
    job.stage("reading " + seedsName);
    job.seeds = SeedChecks.read(read(new File(job.seedsPath), seedsName), seedsName);
  }

  /** Loads the native library before the timed call; returns how long that took. */
  private static long loadLibrary(Job job) throws DemoError {
    job.stage("loading the native library");
    return NativeLoad.nanos();
  }

  private static void printLoad(long nanos) {
    System.out.printf(Locale.ROOT, "Library: %.1f ms to find, check and load%n", nanos / 1e6);
  }

  /** One segmentation call, given the demo's options. */
  private interface Segmenting {
    Segmentation run(SegmentOptions options);
  }

  /** The labels of the pixels or voxels: k for the region of group k. */
  private static Segmentation segment(Segmenting call, Job job) throws DemoError {
    job.stage("segmenting");
    if (job.line != null) {
      job.line.runStarts();
    }
    return call.run(SegmentOptions.defaults().withProgressListener(job.line));
  }

  private static BufferedImage read(File file, String name) throws DemoError {
    BufferedImage picture;
    try {
      picture = ImageIO.read(file);
    } catch (IOException e) {
      throw new DemoError(name + ": cannot be read (" + innermostMessage(e) + ")");
    }
    if (picture == null) {
      throw new DemoError(name + ": not a picture format Java reads (PNG, JPEG, GIF, BMP or TIFF)");
    }
    return picture;
  }

  /** Writes the result all at once: a failure leaves the output file as it was. */
  private static void write(BufferedImage picture, Job job) throws DemoError {
    job.stage("writing OUTPUT " + job.outputPath);
    try {
      SafeOutput.replace(job.output, file -> job.format.write(picture, file));
      job.endLine();
    } catch (IOException e) {
      throw new DemoError(
          "OUTPUT " + job.outputPath + ": cannot be written (" + innermostMessage(e) + ")");
    }
  }

  /**
   * The message of the innermost cause that has one, such as "No space left on device" under an
   * encoder's own; a file that ends early says so.
   */
  static String innermostMessage(Throwable e) {
    String message = e.getMessage();
    for (Throwable cause = e; cause != null; cause = cause.getCause()) {
      if (cause instanceof EOFException) {
        return "the file ends too early";
      }
      if (cause.getMessage() != null) {
        message = cause.getMessage();
      }
    }
    return message != null ? message : e.getClass().getSimpleName();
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
        if (text.equals("0") || text.equals("1") || text.equals("2")) {
          return Integer.parseInt(text);
        }
        throw new DemoError(
            "MODE must be luv, rgb, gray or the number 0, 1 or 2, not '" + text + "'" + SEE_HELP);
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
