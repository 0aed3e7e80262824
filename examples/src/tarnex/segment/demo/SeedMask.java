package tarnex.segment.demo;

import java.awt.image.BufferedImage;

/**
 * Reads seeds painted on a picture: strong red marks group 1 (the object), strong blue group 2
 * (the background); every other colour is no seed.
 */
final class SeedMask {
  private SeedMask() {}

  static byte[] of(BufferedImage seeds) {
    int width = seeds.getWidth();
    int height = seeds.getHeight();
    int[] argb = seeds.getRGB(0, 0, width, height, null, 0, width);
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

  static boolean hasSeeds(byte[] mask) {
    for (byte m : mask) {
      if (m != 0) {
        return true;
      }
    }
    return false;
  }
}
