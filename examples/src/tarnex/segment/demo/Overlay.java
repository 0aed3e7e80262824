package tarnex.segment.demo;

import java.awt.image.BufferedImage;

/**
 * Draws a segmentation over its picture: the object's region (group 1) tinted, the border between
 * regions outlined, on both sides of it, and on top the seed strokes in their group's colour.
 */
final class Overlay {
  private static final int TINT = 0xff3ca0; // pink, rarely a scene colour
  private static final double TINT_WEIGHT = 0.45;
  private static final int OUTLINE = 0xffff00;

  private Overlay() {}

  static BufferedImage draw(BufferedImage picture, byte[] labels, byte[] mask) {
    int width = picture.getWidth();
    int height = picture.getHeight();
    BufferedImage result = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
    for (int y = 0; y < height; y++) {
      for (int x = 0; x < width; x++) {
        int i = y * width + x;
        SeedMask.Group seed = SeedMask.Group.of(mask[i]);
        int rgb = picture.getRGB(x, y) & 0xffffff;
        if (seed != null) {
          rgb = seed.drawnRgb;
        } else if (onBorder(labels, width, height, x, y)) {
          rgb = OUTLINE;
        } else if (labels[i] == SeedMask.Group.OBJECT.value) {
          rgb = blend(rgb, TINT, TINT_WEIGHT);
        }
        result.setRGB(x, y, rgb);
      }
    }
    return result;
  }

  /** True when a 4-neighbour of (x, y) has another label. */
  private static boolean onBorder(byte[] labels, int width, int height, int x, int y) {
    byte label = labels[y * width + x];
    return (x > 0 && labels[y * width + x - 1] != label)
        || (x < width - 1 && labels[y * width + x + 1] != label)
        || (y > 0 && labels[(y - 1) * width + x] != label)
        || (y < height - 1 && labels[(y + 1) * width + x] != label);
  }

  private static int blend(int rgb, int tint, double weight) {
    int result = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
      int base = (rgb >> shift) & 0xff;
      int over = (tint >> shift) & 0xff;
      result |= (int) Math.round(base + weight * (over - base)) << shift;
    }
    return result;
  }
}
