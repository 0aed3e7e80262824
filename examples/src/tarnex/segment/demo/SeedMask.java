package tarnex.segment.demo;

import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.List;

/**
 * Reads seeds painted on a picture: strong red marks group 1 (the object), strong blue group 2
 * (the background); every other colour is no seed.
 */
final class SeedMask {
  /** A seed group the demo reads: its mask value, the colour drawn for it, its name in messages. */
  enum Group {
    OBJECT(1, 0xff0000, "red (object)"),
    BACKGROUND(2, 0x0000ff, "blue (background)");

    final byte value;
    final int drawnRgb;
    final String description;

    Group(int value, int drawnRgb, String description) {
      this.value = (byte) value;
      this.drawnRgb = drawnRgb;
      this.description = description;
    }

    /** The group of a mask value, or null for 0 (no seed). */
    static Group of(byte value) {
      for (Group group : values()) {
        if (group.value == value) {
          return group;
        }
      }
      return null;
    }
  }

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
        mask[i] = Group.OBJECT.value;
      } else if (b >= 200 && r <= 60 && g <= 60) {
        mask[i] = Group.BACKGROUND.value;
      }
    }
    return mask;
  }

  /** The groups that have no seed pixel in the mask, in group order. */
  static List<Group> missingGroups(byte[] mask) {
    boolean[] present = new boolean[Group.values().length];
    for (byte m : mask) {
      Group group = Group.of(m);
      if (group != null) {
        present[group.ordinal()] = true;
      }
    }
    List<Group> missing = new ArrayList<>();
    for (Group group : Group.values()) {
      if (!present[group.ordinal()]) {
        missing.add(group);
      }
    }
    return missing;
  }
}
