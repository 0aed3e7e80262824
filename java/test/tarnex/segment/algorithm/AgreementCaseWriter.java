package tarnex.segment.algorithm;

import java.io.BufferedOutputStream;
import java.io.DataOutputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.util.Random;

/**
 * Runs random small jobs through the native method and writes each job with its output to a file,
 * for srg_agreement_check to repeat through the C++ entry point.
 *
 * <p>File layout, big-endian: int job count; then per job int width, int height, int mode, the
 * image (3 * width * height bytes), the mask and the output (width * height bytes each).
 */
public final class AgreementCaseWriter {
  private static final int JOBS = 300;
  private static final int[] MODES = {1, 2, 0, 3, -5};

  public static void main(String[] args) {
    if (args.length != 1) {
      System.err.println("usage: AgreementCaseWriter FILE");
      System.exit(2);
    }
    TestRunner tests = new TestRunner();
    tests.run("run and record " + JOBS + " random jobs in " + args[0], () -> write(args[0]));
    tests.finish();
  }

  private static void write(String path) throws IOException {
    Random random = new Random(20240611L);
    try (DataOutputStream out =
             new DataOutputStream(new BufferedOutputStream(new FileOutputStream(path)))) {
      out.writeInt(JOBS);
      for (int job = 0; job < JOBS; job++) {
        int width = 1 + random.nextInt(12);
        int height = 1 + random.nextInt(12);
        int mode = MODES[random.nextInt(MODES.length)];
        int pixels = width * height;
        byte[] image = Fixtures.randomImage(random, pixels);
        byte[] mask =
            random.nextInt(10) == 0 ? new byte[pixels] : Fixtures.randomMask(random, pixels);
        byte[] output = Fixtures.run(image, mask, width, height, mode);
        out.writeInt(width);
        out.writeInt(height);
        out.writeInt(mode);
        out.write(image);
        out.write(mask);
        out.write(output);
      }
    }
  }
}
