package tarnex.segment.demo;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.Locale;
import javax.imageio.ImageIO;
import tarnex.segment.algorithm.SrgSegmenter;

/**
 * Segments a picture through the native segmenter and writes segmentation.png, the picture with
 * the object's region tinted and the border between the regions outlined.
 *
 * <p>With no arguments it uses a built-in sample scene and its seeds; with {@code IMAGE SEEDS
 * [MODE]} the user's picture and a seed picture of the same size (red marks the object, blue the
 * background).
 */
public final class SegmentationDemo {
  private static final String USAGE = "usage: run-demo [IMAGE SEEDS [MODE]]\n"
      + "  IMAGE  the picture to segment (PNG, JPEG, GIF or BMP)\n"
      + "  SEEDS  a picture of the same size: red pixels (r >= 200, g and b <= 60) mark the\n"
      + "         object, blue pixels (b >= 200, r and g <= 60) the background\n"
      + "  MODE   luv (default), rgb or gray, or the mode number 0, 1 or 2\n"
      + "Without arguments a built-in sample scene is segmented.\n"
      + "The result is written to segmentation.png in the current directory.";
  private static final String OUTPUT = "segmentation.png";

  private SegmentationDemo() {}

  public static void main(String[] args) {
    try {
      run(args);
    } catch (DemoError e) {
      System.err.println("error: " + e.getMessage());
      System.exit(1);
    }
  }

  private static void run(String[] args) throws DemoError {
    if (args.length == 1 && (args[0].equals("-h") || args[0].equals("--help"))) {
      System.out.println(USAGE);
      return;
    }
    if (args.length == 1 || args.length > 3) {
      throw new DemoError("expected no arguments or IMAGE SEEDS [MODE]\n" + USAGE);
    }

    BufferedImage picture;
    byte[] mask;
    int mode = SrgSegmenter.MODE_LUV;
    String source;
    if (args.length == 0) {
      picture = SampleScene.picture();
      mask = SampleScene.seeds();
      source = "built-in sample scene";
    } else {
      picture = read(args[0], "IMAGE");
      BufferedImage seeds = read(args[1], "SEEDS");
      if (seeds.getWidth() != picture.getWidth() || seeds.getHeight() != picture.getHeight()) {
        throw new DemoError(String.format(
            "SEEDS %s is %d x %d but IMAGE %s is %d x %d; they must be the same size", args[1],
            seeds.getWidth(), seeds.getHeight(), args[0], picture.getWidth(), picture.getHeight()));
      }
      mask = SeedMask.of(seeds);
      if (!SeedMask.hasSeeds(mask)) {
        throw new DemoError(
            "SEEDS " + args[1] + " has no red (object) or blue (background) pixels");
      }
      if (args.length == 3) {
        mode = parseMode(args[2]);
      }
      source = args[0];
    }

    int width = picture.getWidth();
    int height = picture.getHeight();
    byte[] labels = new byte[width * height];
    long start = System.nanoTime();
    segment(PackedRgb.of(picture), mask, labels, width, height, mode);
    long elapsed = System.nanoTime() - start;

    File output = new File(OUTPUT);
    write(Overlay.draw(picture, labels), output);
    System.out.printf("Image:   %d x %d, %s%n", width, height, source);
    System.out.printf(Locale.ROOT, "Segment: %.1f ms (mode %s)%n", elapsed / 1e6, modeName(mode));
    System.out.println("Output:  " + output.getAbsolutePath());
  }

  private static void segment(
      byte[] image, byte[] mask, byte[] labels, int width, int height, int mode) throws DemoError {
    try {
      SrgSegmenter.segment(image, mask, labels, width, height, mode);
    } catch (UnsatisfiedLinkError e) {
      throw new DemoError("cannot load the native library: " + e.getMessage());
    } catch (OutOfMemoryError e) {
      throw new DemoError("the picture is too large to segment: " + e.getMessage());
    }
  }

  private static BufferedImage read(String path, String role) throws DemoError {
    File file = new File(path);
    if (!file.isFile()) {
      throw new DemoError(role + " " + path + ": no such file");
    }
    BufferedImage picture;
    try {
      picture = ImageIO.read(file);
    } catch (IOException e) {
      throw new DemoError(role + " " + path + ": cannot be read (" + e.getMessage() + ")");
    }
    if (picture == null) {
      throw new DemoError(role + " " + path + ": not a picture format Java reads (PNG, JPEG, ...)");
    }
    return picture;
  }

  private static void write(BufferedImage picture, File file) throws DemoError {
    try {
      ImageIO.write(picture, "png", file);
    } catch (IOException e) {
      throw new DemoError("cannot write " + file + ": " + e.getMessage());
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
