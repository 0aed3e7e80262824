import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.Arrays;
import javax.imageio.ImageIO;
import tarnex.segment.algorithm.SrgSegmenter;

/**
 * Times SrgSegmenter.segment in L*u*v* mode on the benchmark photo, to set beside the C++ figure
 * of segment() on the same bytes (srg_bench's photo/WIDTHxHEIGHT/luv): the difference is what the
 * JNI call costs. The picture and seeds are packed as the C++ benchmark packs them. Arguments: the
 * photo folder, and optionally the number of timed runs (default 7), which follow one untimed
 * warm-up run.
 */
public final class JniBench {
  private JniBench() {}

  public static void main(String[] args) throws IOException {
    if (args.length < 1 || args.length > 2) {
      System.err.println("usage: JniBench PHOTO_FOLDER [RUNS]");
      System.exit(2);
    }
    BufferedImage picture = read(new File(args[0], "oi.png"));
    BufferedImage painted = read(new File(args[0], "oi-seeds.png"));
    int runs = args.length == 2 ? Integer.parseInt(args[1]) : 7;
    int width = picture.getWidth();
    int height = picture.getHeight();
    if (painted.getWidth() != width || painted.getHeight() != height) {
      throw new IOException("oi-seeds.png is not the size of oi.png");
    }
    byte[] rgb = packedRgb(picture);
    byte[] mask = seedMask(painted);
    byte[] labels = new byte[width * height];

    SrgSegmenter.segment(rgb, mask, labels, width, height, SrgSegmenter.MODE_LUV);
    double[] ms = new double[runs];
    for (int run = 0; run < runs; run++) {
      long start = System.nanoTime();
      SrgSegmenter.segment(rgb, mask, labels, width, height, SrgSegmenter.MODE_LUV);
      ms[run] = (System.nanoTime() - start) / 1e6;
    }
    Arrays.sort(ms);
    int groupOne = 0;
    for (byte label : labels) {
      groupOne += label == 1 ? 1 : 0;
    }
    System.out.printf(
        "JNI segment, L*u*v*, %dx%d, %d runs: best %.1f ms, median %.1f ms (%d pixels in group"
            + " 1)%n",
        width, height, runs, ms[0], ms[runs / 2], groupOne);
  }

  private static BufferedImage read(File file) throws IOException {
    BufferedImage image = ImageIO.read(file);
    if (image == null) {
      throw new IOException(file + ": not a picture ImageIO can read");
    }
    return image;
  }

  private static byte[] packedRgb(BufferedImage picture) {
    int[] argb = argbOf(picture);
    byte[] packed = new byte[3 * argb.length];
    for (int i = 0; i < argb.length; i++) {
      packed[3 * i] = (byte) (argb[i] >> 16);
      packed[3 * i + 1] = (byte) (argb[i] >> 8);
      packed[3 * i + 2] = (byte) argb[i];
    }
    return packed;
  }

  // Strong red is group 1, strong blue group 2, as the demo reads painted seeds.
  private static byte[] seedMask(BufferedImage painted) {
    int[] argb = argbOf(painted);
    byte[] mask = new byte[argb.length];
    for (int i = 0; i < argb.length; i++) {
      int r = (argb[i] >> 16) & 0xff;
      int g = (argb[i] >> 8) & 0xff;
      int b = argb[i] & 0xff;
      if (r >= 200 && g <= 60 && b <= 60) {
        mask[i] = 1;
      } else if (b >= 200 && r <= 60 && g <= 60) {
        mask[i] = 2;
      }
    }
    return mask;
  }

  private static int[] argbOf(BufferedImage picture) {
    return picture.getRGB(
        0, 0, picture.getWidth(), picture.getHeight(), null, 0, picture.getWidth());
  }
}
