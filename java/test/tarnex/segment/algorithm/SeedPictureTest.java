// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.List;

/**
 * Seed pictures to markers: which colours make which groups and in what order, what is no seed,
 * and the two kinds of picture that are refused (soft strokes, a background that is not black),
 * each at the edge of its rule.
 */
public final class SeedPictureTest {
  private static final int OPAQUE = 0xff000000;
  private static final String HARD_EDGED = "Paint the seeds with a hard-edged brush (anti-aliasing"
      + " off) in a few pure colours, such as red #ff0000 for the object and blue #0000ff for the"
      + " background, on black, and save as PNG";

  public static void main(String[] args) {
    TestRunner tests = new TestRunner();
    tests.run("exact colours to groups, red 1 and blue 2", SeedPictureTest::exactColours);
    tests.run("without red, blue is group 1", SeedPictureTest::blueWithoutRed);
    tests.run("black and fully transparent are no seed", SeedPictureTest::noSeed);
    tests.run("anti-aliased strokes are refused", SeedPictureTest::antiAliased);
    tests.run("strokes drawn with and without anti-aliasing", SeedPictureTest::drawnStrokes);
    tests.run("few-pixel colours at the edges of the rule", SeedPictureTest::fringeEdges);
    tests.run("a background that is not black is refused", SeedPictureTest::background);
    tests.run("background at the edge of the rule", SeedPictureTest::backgroundEdges);
    tests.run("the markers segment the picture", SeedPictureTest::markersSegment);
    tests.finish();
  }

  /** A picture of the given width, pixels as 0xAARRGGBB, row by row. */
  static BufferedImage picture(int width, int... argb) {
    BufferedImage image =
        new BufferedImage(width, argb.length / width, BufferedImage.TYPE_INT_ARGB);
    image.setRGB(0, 0, width, argb.length / width, argb, 0, width);
    return image;
  }

  /** Runs of opaque colours, {colour, count} each, row-major from the top left; black after. */
  private static BufferedImage runs(int width, int height, int[]... runs) {
    int[] argb = new int[width * height];
    java.util.Arrays.fill(argb, OPAQUE);
    int at = 0;
    for (int[] run : runs) {
      for (int i = 0; i < run[1]; i++) {
        argb[at++] = OPAQUE | run[0];
      }
    }
    return picture(width, argb);
  }

  private static void exactColours() {
    SeedPicture seeds = SeedPicture.read(picture(4, OPAQUE | 0x00ff00, OPAQUE, OPAQUE | 0xff0000,
        OPAQUE | 0xd03020, OPAQUE | 0x0000ff, OPAQUE | 0x00ff00, 0x01123456, 0x00ffffff));
    MarkerFixtures.ints("markers", new int[] {3, 0, 1, 1, 2, 3, 4, 0}, seeds.markers());
    Expect.equal("groups", 4, seeds.groupCount());
    int[] colours = {SeedPicture.RED, SeedPicture.BLUE, 0x00ff00, 0x123456};
    String[] names = {"red", "blue", "#00ff00", "#123456"};
    for (int k = 1; k <= 4; k++) {
      Expect.equal("colour " + k, colours[k - 1], seeds.colour(k));
      Expect.equal("name " + k, names[k - 1], seeds.colourName(k));
    }
    Expect.equal("size", "4 x 2", seeds.width() + " x " + seeds.height());
    try {
      seeds.colour(5);
      throw new AssertionError("group 5 has a colour");
    } catch (IndexOutOfBoundsException expected) {
      // no such group
    }
  }

  private static void blueWithoutRed() {
    SeedPicture seeds = SeedPicture.read(
        picture(2, OPAQUE | 0x00ff00, OPAQUE | 0x1010f0, OPAQUE, OPAQUE | 0x00ff00));
    MarkerFixtures.ints("markers", new int[] {2, 1, 0, 2}, seeds.markers());
    Expect.equal(
        "colours", SeedPicture.BLUE + " " + 0x00ff00, seeds.colour(1) + " " + seeds.colour(2));
  }

  private static void noSeed() {
    SeedPicture seeds = SeedPicture.read(picture(2, OPAQUE, 0, 0x00ff0000, 0x00123456));
    MarkerFixtures.ints("markers", new int[4], seeds.markers());
    Expect.equal("groups", 0, seeds.groupCount());
  }

  // A red and a blue stroke, 150 pixels each, with one fringe row of 25 shades each, as a soft
  // brush paints them.
  private static void antiAliased() {
    int width = 50;
    int[] argb = new int[width * 10];
    java.util.Arrays.fill(argb, OPAQUE);
    for (int x = 0; x < width; x++) {
      argb[x + width] = OPAQUE | (100 + x % 25) << 16;
      argb[x + 5 * width] = OPAQUE | (100 + x % 25);
      for (int y = 2; y < 5; y++) {
        argb[x + y * width] = OPAQUE | SeedPicture.RED;
        argb[x + (y + 4) * width] = OPAQUE | SeedPicture.BLUE;
      }
    }
    expectRefused(picture(width, argb),
        "seed picture: 52 seed colours, 50 of them on fewer than"
            + " 16 pixels each (such as #640000 on 2 pixels); the strokes look soft-edged or"
            + " anti-aliased, or the picture was saved as JPEG. " + HARD_EDGED);
  }

  // The same two strokes drawn by Java2D: hard-edged they are two seed groups, anti-aliased their
  // edges are dozens of shades.
  private static void drawnStrokes() {
    Expect.equal("hard-edged", 2, SeedPicture.read(strokes(false)).groupCount());
    try {
      SeedPicture.read(strokes(true));
      throw new AssertionError("anti-aliased strokes accepted");
    } catch (IllegalArgumentException e) {
      Expect.contains("message", "the strokes look soft-edged or anti-aliased", e.getMessage());
    }
  }

  private static BufferedImage strokes(boolean antiAliased) {
    BufferedImage image = new BufferedImage(200, 100, BufferedImage.TYPE_INT_RGB);
    Graphics2D g = image.createGraphics();
    g.setRenderingHint(RenderingHints.KEY_ANTIALIASING,
        antiAliased ? RenderingHints.VALUE_ANTIALIAS_ON : RenderingHints.VALUE_ANTIALIAS_OFF);
    g.setStroke(new BasicStroke(6));
    g.setColor(Color.RED);
    g.drawLine(20, 30, 180, 41);
    g.setColor(Color.BLUE);
    g.drawLine(20, 70, 180, 83);
    g.dispose();
    return image;
  }

  private static int[][] colourRuns(int first, int colours, int pixelsEach) {
    int[][] runs = new int[colours][];
    for (int i = 0; i < colours; i++) {
      runs[i] = new int[] {first + i, pixelsEach};
    }
    return runs;
  }

  private static int[][] join(int[][]... parts) {
    List<int[]> all = new ArrayList<>();
    for (int[][] part : parts) {
      all.addAll(List.of(part));
    }
    return all.toArray(new int[0][]);
  }

  // Faint: fewer than 16 pixels and fewer than 1/20 of the largest colour. Refused: 8 or more
  // faint colours that are more than half of all.
  private static void fringeEdges() {
    int[][] bigTwo = {{SeedPicture.RED, 400}, {SeedPicture.BLUE, 400}};
    Object[][] cases = {
        {"7 faint of 9", join(bigTwo, colourRuns(0x100000, 7, 1)), null},
        {"8 faint of 10", join(bigTwo, colourRuns(0x100000, 8, 15)),
            "seed picture: 10 seed colours, 8 of them on fewer than 20 pixels each"},
        {"8 faint of 16", join(bigTwo, colourRuns(0x200000, 6, 400), colourRuns(0x100000, 8, 1)),
            null},
        {"8 faint of 15", join(bigTwo, colourRuns(0x200000, 5, 400), colourRuns(0x100000, 8, 1)),
            "seed picture: 15 seed colours, 8 of them on fewer than 20 pixels each"},
        {"10 of 19 pixels beside 400", join(bigTwo, colourRuns(0x100000, 10, 19)),
            "seed picture: 12 seed colours, 10 of them on fewer than 20 pixels each"},
        {"10 of 20 pixels beside 400", join(bigTwo, colourRuns(0x100000, 10, 20)), null},
        {"10 of 15 pixels beside 40",
            join(new int[][] {{SeedPicture.RED, 40}}, colourRuns(0x100000, 10, 15)),
            "seed picture: 11 seed colours, 10 of them on fewer than 16 pixels each"},
        {"10 of 16 pixels beside 40",
            join(new int[][] {{SeedPicture.RED, 40}}, colourRuns(0x100000, 10, 16)), null},
    };
    for (Object[] c : cases) {
      BufferedImage image = runs(100, 40, (int[][]) c[1]);
      if (c[2] == null) {
        SeedPicture.read(image);
      } else {
        expectRefused(image, (String) c[2]);
      }
    }
  }

  private static void background() {
    expectRefused(
        picture(2, OPAQUE | 0x080808, OPAQUE | 0xff0000, OPAQUE | 0x080808, OPAQUE | 0x080808),
        "seed picture: #080808 covers 3 of the 4 pixels, so nearly every pixel would be a seed; a"
            + " seed picture needs a pure black (#000000) or transparent background: paint the"
            + " background black and only the seed strokes in colour");
    try {
      SeedPicture.read(picture(1, OPAQUE | 0x202020, OPAQUE | 0x202020), "s.png");
      throw new AssertionError("not refused");
    } catch (IllegalArgumentException e) {
      Expect.contains("named", "s.png: #202020 covers 2 of the 2 pixels", e.getMessage());
    }
  }

  private static void backgroundEdges() {
    // Half is not most.
    SeedPicture.read(picture(2, OPAQUE | 0x080808, OPAQUE | 0xff0000, OPAQUE | 0x080808, OPAQUE));
    // Blue is the background's seed colour and may cover most of the picture.
    SeedPicture seeds = SeedPicture.read(
        picture(2, OPAQUE | 0x0000ff, OPAQUE | 0xff0000, OPAQUE | 0x0000ff, OPAQUE | 0x0000ff));
    Expect.equal("groups", 2, seeds.groupCount());
  }

  private static void markersSegment() {
    byte[] image = Fixtures.grey(10, 12, 50, 11, 40, 52);
    SeedPicture seeds =
        SeedPicture.read(picture(3, OPAQUE | 0xff0000, OPAQUE, OPAQUE | 0x00ff00, 0, 0, 0));
    Segmentation result = SrgSegmenter.segment(
        image, seeds.markers(), 3, 2, SegmentOptions.defaults().withMode(Mode.GRAY));
    MarkerFixtures.ints("labels", new int[] {1, 1, 2, 1, 2, 2}, result.labels());
  }

  private static void expectRefused(BufferedImage image, String message) {
    try {
      SeedPicture.read(image);
    } catch (IllegalArgumentException e) {
      Expect.contains("message", message, e.getMessage());
      return;
    }
    throw new AssertionError("not refused: " + message);
  }
}
