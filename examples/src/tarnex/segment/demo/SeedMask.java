// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Seeds painted on a picture, one seed group per colour. Black and fully transparent pixels are no
 * seed. Strong red (r >= 200, g and b <= 60) and strong blue (b >= 200, r and g <= 60) are one
 * colour each, so that slightly off shades of the two usual colours still count as one; every
 * other exact colour is a colour of its own. Groups are numbered from 1 in this order: red (the
 * object), blue (the background), then the other colours in the order their first pixels appear,
 * row by row.
 */
final class SeedMask {
  /**
   * More colours than this besides red and blue are taken for a soft-edged or compressed seed
   * picture, whose stroke edges would each become a region of their own.
   */
  static final int MAX_OTHER_COLOURS = 64;

  /** One marker per pixel: 0 no seed, k a seed of group k. */
  final int[] markers;

  /** The colour of group k at index k - 1; each marks at least one pixel. */
  private final List<SeedColour> colours;

  private SeedMask(int[] markers, List<SeedColour> colours) {
    this.markers = markers;
    this.colours = colours;
  }

  /** Markers of red (1) and blue (2) seeds, both painted, such as the sample scene's. */
  static SeedMask redAndBlue(int[] markers) {
    return new SeedMask(markers, List.of(SeedColour.OBJECT, SeedColour.BACKGROUND));
  }

  /** Reads the seed picture named {@code name} in messages; refuses one with too many colours. */
  static SeedMask read(BufferedImage seeds, String name) throws DemoError {
    int width = seeds.getWidth();
    int height = seeds.getHeight();
    int[] argb = seeds.getRGB(0, 0, width, height, null, 0, width);
    // First numbered with red and blue always 1 and 2, painted or not.
    int[] markers = new int[argb.length];
    List<SeedColour> numbered = new ArrayList<>(List.of(SeedColour.OBJECT, SeedColour.BACKGROUND));
    Map<Integer, Integer> groupOfExact = new HashMap<>();
    boolean[] painted = new boolean[numbered.size() + MAX_OTHER_COLOURS + 1];
    for (int i = 0; i < argb.length; i++) {
      int rgb = argb[i] & 0xffffff;
      if (argb[i] >>> 24 == 0 || rgb == 0) {
        continue;
      }
      SeedColour redOrBlue = SeedColour.strongRedOrBlue(rgb);
      int group =
          redOrBlue != null ? numbered.indexOf(redOrBlue) + 1 : groupOfExact.getOrDefault(rgb, 0);
      if (group == 0) {
        if (groupOfExact.size() == MAX_OTHER_COLOURS) {
          throw new DemoError(name + ": more than " + MAX_OTHER_COLOURS + " seed colours; are the"
              + " strokes soft-edged or saved as JPEG? Paint them with a hard-edged brush in a"
              + " few pure colours and save as PNG");
        }
        numbered.add(SeedColour.exact(rgb));
        group = numbered.size();
        groupOfExact.put(rgb, group);
      }
      markers[i] = group;
      painted[group] = true;
    }
    return new SeedMask(markers, paintedOnly(markers, numbered, painted));
  }

  /**
   * Renumbers the markers from 1 without the groups nobody painted, so that every group has a seed
   * and no marker exceeds the pixel count, and returns the colours left, in order.
   */
  private static List<SeedColour> paintedOnly(
      int[] markers, List<SeedColour> numbered, boolean[] painted) {
    int[] renumbered = new int[numbered.size() + 1];
    List<SeedColour> colours = new ArrayList<>();
    for (int group = 1; group <= numbered.size(); group++) {
      if (painted[group]) {
        colours.add(numbered.get(group - 1));
        renumbered[group] = colours.size();
      }
    }
    if (colours.size() < numbered.size()) {
      for (int i = 0; i < markers.length; i++) {
        markers[i] = renumbered[markers[i]];
      }
    }
    return colours;
  }

  /** The colour of a group, from 1 on. */
  SeedColour colourOf(int group) {
    return colours.get(group - 1);
  }

  /** The colours in group order. */
  List<SeedColour> colours() {
    return colours;
  }

  /** Refuses seeds of fewer than two colours, saying what is there and what to add. */
  void requireTwoColours(String name) throws DemoError {
    if (colours.isEmpty()) {
      throw new DemoError(name + ": no seed colour, every pixel is black or transparent; paint at"
          + " least two, e.g. red for the object and blue for the background");
    }
    if (colours.size() == 1) {
      SeedColour only = colours.get(0);
      String suggestion =
          only == SeedColour.BACKGROUND ? "red for the object" : "blue for the background";
      throw new DemoError(name + ": only one seed colour (" + only.name
          + "); paint at least one more, e.g. " + suggestion);
    }
  }
}
