// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.awt.image.BufferedImage;
import java.util.Arrays;
import java.util.HashMap;
import java.util.Locale;
import java.util.Map;
import java.util.Objects;

/**
 * Seeds painted on a picture, read as the markers of {@link SrgSegmenter#segment(BufferedImage,
 * int[], SegmentOptions)}: one seed group per colour, and the colour of each group.
 *
 * <p>Black and fully transparent pixels are no seed. Strong red (r &ge; 200, g and b &le; 60) and
 * strong blue (b &ge; 200, r and g &le; 60) are one colour each, so that slightly off shades of the
 * two usual colours still count as one; every other exact colour is a colour of its own. Groups
 * are numbered from 1 without gaps in this order: red (the object), blue (the background), then
 * the other colours in the order their first pixels appear, row by row. So red is group 1 whenever
 * it is painted, and blue the group after it.
 *
 * <p>Two kinds of picture are refused, with a message that says what was found and what to paint:
 * strokes drawn with a soft or anti-aliased brush or saved as JPEG, which give many colours with
 * few pixels each, each of which would grow into a region of its own; and a background that is not
 * black, one colour other than red and blue covering more than half of the picture, which would
 * make nearly every pixel a seed.
 *
 * <pre>{@code
 * SeedPicture seeds = SeedPicture.read(ImageIO.read(seedFile), seedFile.getName());
 * Segmentation result = SrgSegmenter.segment(picture, seeds.markers(), SegmentOptions.defaults());
 * BufferedImage shown = Overlay.draw(picture, result, seeds);
 * }</pre>
 */
public final class SeedPicture {
  /** The colour of the red group, whatever shade of strong red was painted. */
  public static final int RED = 0xff0000;

  /** The colour of the blue group, whatever shade of strong blue was painted. */
  public static final int BLUE = 0x0000ff;

  /**
   * A colour is taken for the fringe of a soft stroke when it covers fewer than this many pixels
   * and fewer than 1/{@value #FAINT_SHARE} of the pixels of the largest colour.
   */
  static final int FEW_PIXELS = 16;

  static final int FAINT_SHARE = 20;

  /** Seeds are refused when at least this many colours, and more than half of all, are faint. */
  static final int MANY_FAINT_COLOURS = 8;

  /** More colours than this are refused outright: no hand-painted seed picture has them. */
  static final int MAX_COLOURS = 65535;

  private static final String PAINT_HARD_EDGED = "Paint the seeds with a hard-edged brush"
      + " (anti-aliasing off) in a few pure colours, such as red #ff0000 for the object and blue"
      + " #0000ff for the background, on black, and save as PNG";

  private final int width;
  private final int height;
  private final int[] markers;
  private final int[] colours;

  private SeedPicture(int width, int height, int[] markers, int[] colours) {
    this.width = width;
    this.height = height;
    this.markers = markers;
    this.colours = colours;
  }

  /**
   * Reads a seed picture, named "seed picture" in messages.
   *
   * @param seeds the picture, of the size of the image to segment
   * @return the seeds
   * @throws NullPointerException if {@code seeds} is null
   * @throws IllegalArgumentException as {@link #read(BufferedImage, String)}
   */
  public static SeedPicture read(BufferedImage seeds) {
    return read(seeds, "seed picture");
  }

  /**
   * Reads a seed picture.
   *
   * @param seeds the picture, of the size of the image to segment
   * @param name what messages call the picture, such as its file name
   * @return the seeds
   * @throws NullPointerException if an argument is null
   * @throws IllegalArgumentException if the picture is too large to segment ({@code 3 * width *
   *     height} above {@code Integer.MAX_VALUE}), looks soft-edged or compressed, or has a
   *     background that is not black; the message starts with {@code name}
   */
  public static SeedPicture read(BufferedImage seeds, String name) {
    Objects.requireNonNull(seeds, "SeedPicture.read(): seeds is null");
    Objects.requireNonNull(name, "SeedPicture.read(): name is null");
    int width = seeds.getWidth();
    int height = seeds.getHeight();
    int[] markers = new int[ImageSize.pixelCount(name, width, height)];
    Groups groups = new Groups();
    int[] row = new int[width];
    for (int y = 0, i = 0; y < height; y++) {
      seeds.getRGB(0, y, width, 1, row, 0, width);
      for (int argb : row) {
        int rgb = argb & 0xffffff;
        markers[i++] = argb >>> 24 == 0 || rgb == 0 ? 0 : groups.add(rgb, name);
      }
    }
    groups.refuseBackground(markers.length, name);
    int[] colours = groups.paintedOnly(markers);
    groups.refuseFringes(name);
    return new SeedPicture(width, height, markers, colours);
  }

  /**
   * Number of columns.
   *
   * @return the picture's width
   */
  public int width() {
    return width;
  }

  /**
   * Number of rows.
   *
   * @return the picture's height
   */
  public int height() {
    return height;
  }

  /**
   * The markers, {@code width * height} of them, row-major: 0 for no seed, k for a seed of group
   * k. The array itself, not a copy.
   *
   * @return the marker array
   */
  public int[] markers() {
    return markers;
  }

  /**
   * The number of groups; each has at least one seed.
   *
   * @return the number of seed colours found, 0 if every pixel is black or transparent
   */
  public int groupCount() {
    return colours.length;
  }

  /**
   * The colour of a group: {@link #RED}, {@link #BLUE}, or the exact colour painted.
   *
   * @param group from 1 to {@link #groupCount()}
   * @return the colour as {@code 0xRRGGBB}
   * @throws IndexOutOfBoundsException if there is no such group
   */
  public int colour(int group) {
    Objects.checkIndex(group - 1, colours.length);
    return colours[group - 1];
  }

  /**
   * The name of a group's colour in messages.
   *
   * @param group from 1 to {@link #groupCount()}
   * @return "red", "blue" or the colour's hex code, such as "#00ff00"
   * @throws IndexOutOfBoundsException if there is no such group
   */
  public String colourName(int group) {
    return nameOf(colour(group));
  }

  private static String nameOf(int rgb) {
    return rgb == RED ? "red" : rgb == BLUE ? "blue" : String.format(Locale.ROOT, "#%06x", rgb);
  }

  /** Red, blue, or 0 when the colour is neither strong red nor strong blue. */
  private static int strongRedOrBlue(int rgb) {
    int r = (rgb >> 16) & 0xff;
    int g = (rgb >> 8) & 0xff;
    int b = rgb & 0xff;
    if (r >= 200 && g <= 60 && b <= 60) {
      return RED;
    }
    if (b >= 200 && r <= 60 && g <= 60) {
      return BLUE;
    }
    return 0;
  }

  /**
   * The colours found so far, numbered from 1 with red and blue always 1 and 2, painted or not,
   * each with its pixel count.
   */
  private static final class Groups {
    private final Map<Integer, Integer> groupOfExact = new HashMap<>();
    private int[] colours = {RED, BLUE};
    private int[] counts = new int[2];
    private int size = 2;

    /** The group of a painted pixel's colour; a new colour gets the next number. */
    int add(int rgb, String name) {
      int redOrBlue = strongRedOrBlue(rgb);
      int group = redOrBlue == RED ? 1 : redOrBlue == BLUE ? 2 : groupOfExact.getOrDefault(rgb, 0);
      if (group == 0) {
        if (groupOfExact.size() == MAX_COLOURS) {
          throw new IllegalArgumentException(
              name + ": more than " + MAX_COLOURS + " seed colours. " + PAINT_HARD_EDGED);
        }
        if (size == colours.length) {
          colours = Arrays.copyOf(colours, 2 * size);
          counts = Arrays.copyOf(counts, 2 * size);
        }
        colours[size++] = rgb;
        group = size;
        groupOfExact.put(rgb, group);
      }
      counts[group - 1]++;
      return group;
    }

    /** Refuses a colour other than red and blue on more than half of the pixels. */
    void refuseBackground(int pixels, String name) {
      for (int k = 2; k < size; k++) {
        if (counts[k] > pixels / 2) {
          throw new IllegalArgumentException(name + ": " + nameOf(colours[k]) + " covers "
              + counts[k] + " of the " + pixels + " pixels, so nearly every pixel would be a seed;"
              + " a seed picture needs a pure black (#000000) or transparent background: paint the"
              + " background black and only the seed strokes in colour");
        }
      }
    }

    /**
     * Renumbers the markers from 1 without the groups nobody painted, so that every group has a
     * seed and no marker exceeds the pixel count, and returns the colours left, in order.
     */
    int[] paintedOnly(int[] markers) {
      int[] renumbered = new int[size + 1];
      int painted = 0;
      for (int k = 0; k < size; k++) {
        if (counts[k] > 0) {
          colours[painted] = colours[k];
          counts[painted] = counts[k];
          renumbered[k + 1] = ++painted;
        }
      }
      if (painted < size) {
        for (int i = 0; i < markers.length; i++) {
          markers[i] = renumbered[markers[i]];
        }
      }
      size = painted;
      return Arrays.copyOf(colours, painted);
    }

    /** Refuses many colours with few pixels each, the mark of soft or compressed strokes. */
    void refuseFringes(String name) {
      int largest = 0;
      for (int k = 0; k < size; k++) {
        largest = Math.max(largest, counts[k]);
      }
      int few = Math.max(FEW_PIXELS, largest / FAINT_SHARE);
      int faint = 0;
      int example = -1;
      for (int k = 0; k < size; k++) {
        if (counts[k] < few) {
          faint++;
          example = example < 0 ? k : example;
        }
      }
      if (faint >= MANY_FAINT_COLOURS && 2 * faint > size) {
        throw new IllegalArgumentException(name + ": " + size + " seed colours, " + faint
            + " of them on fewer than " + few + " pixels each (such as " + nameOf(colours[example])
            + " on " + counts[example] + (counts[example] == 1 ? " pixel" : " pixels")
            + "); the strokes look soft-edged or anti-aliased, or the"
            + " picture was saved as JPEG. " + PAINT_HARD_EDGED);
      }
    }
  }
}
