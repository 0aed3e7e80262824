// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.imagej;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import tarnex.segment.algorithm.GreyRegionStatistics;
import tarnex.segment.algorithm.GreySamples;
import tarnex.segment.algorithm.Mode;
import tarnex.segment.algorithm.RegionStatistics;
import tarnex.segment.algorithm.SegmentOptions;
import tarnex.segment.algorithm.Segmentation;
import tarnex.segment.algorithm.SrgSegmenter;

/**
 * The macro cases' other half: {@code prepare DIR} writes the test images and seed files, {@code
 * check DIR} compares what ImageJ wrote (DIR/outcomes.txt, one line "case TAB error message", and
 * DIR/out/) with the library's own calls on the same data and seeds, byte for byte, and with the
 * error messages the plugin must give. Exits with 1 and a line per difference if any.
 */
public final class PluginMacroTest {
  private final Path dir;
  private final PluginFixtures fixtures;
  private final List<String> failures = new ArrayList<>();
  /** Per case with a table: its header and rows "label,count,box" of the library's statistics. */
  private final Map<String, List<String>> tables = new LinkedHashMap<>();

  private PluginMacroTest(Path dir, PluginFixtures fixtures) {
    this.dir = dir;
    this.fixtures = fixtures;
  }

  public static void main(String[] args) throws IOException {
    Path dir = Paths.get(args[1]);
    if (args[0].equals("prepare")) {
      PluginFixtures.write(dir);
      return;
    }
    PluginFixtures fixtures = new PluginFixtures();
    PluginMacroTest test = new PluginMacroTest(dir, fixtures);
    test.check();
    for (String failure : test.failures) {
      System.out.println("FAILED: " + failure);
    }
    if (!test.failures.isEmpty()) {
      System.exit(1);
    }
    System.out.println("every macro case gave the library's labels and the expected messages");
  }

  private void check() throws IOException {
    Map<String, String> outcomes = new LinkedHashMap<>();
    for (String line : Files.readAllLines(dir.resolve("outcomes.txt"), StandardCharsets.UTF_8)) {
      int tab = line.indexOf('\t');
      outcomes.put(line.substring(0, tab), line.substring(tab + 1));
    }
    Map<String, String> errors = expectedErrors();
    Map<String, int[]> labels = expectedLabels();
    for (String name : concat(labels.keySet(), errors.keySet())) {
      String outcome = outcomes.get(name);
      String expected = errors.getOrDefault(name, "");
      if (outcome == null) {
        failures.add(name + ": the macro did not run this case");
      } else if (!outcome.equals(expected)) {
        failures.add(name + ": expected message [" + expected + "], got [" + outcome + "]");
      }
    }
    for (Map.Entry<String, int[]> entry : labels.entrySet()) {
      compareRaw(entry.getKey(), entry.getValue(), entry.getKey().equals("wide_65536"));
    }
    compareText("blobs_markers.txt", "title=blobs16.tif-labels bits=16 size=0.5 0.5 1 mm");
    compareText("stack_multipoint_volume.txt",
        "title=stack8.tif-labels bits=16 size=0.2 0.2 0.5"
            + " mm slices=12");
    compareText("blobs_signed.txt", "max=6");
    compareText("wide_65535.txt", "bits=16");
    compareText("wide_65536.txt", "bits=32");
    for (Map.Entry<String, List<String>> table : tables.entrySet()) {
      compareTable(table.getKey(), table.getValue());
    }
  }

  private static List<String> concat(Iterable<String> first, Iterable<String> then) {
    List<String> all = new ArrayList<>();
    first.forEach(all::add);
    then.forEach(all::add);
    return all;
  }

  private Map<String, String> expectedErrors() {
    Map<String, String> errors = new LinkedHashMap<>();
    errors.put("error_no_selection",
        "seeds=[Points] needs a point selection on \"blobs16.tif\","
            + " which has no selection: click seeds with the multi-point tool first.");
    errors.put("error_empty_manager",
        "No seeds were found in the ROI Manager: click seeds with"
            + " the multi-point tool, add ROIs to the ROI Manager, or choose a marker image.");
    errors.put("error_outside_mask",
        "A seed of group 1 lies outside the mask, at x 3, y 3: move"
            + " the seed or widen the mask.");
    errors.put("error_channels",
        "\"hyper\" has 2 channels, but one channel and one frame are"
            + " segmented at a time: split the channels (Image > Color > Split Channels) or pick"
            + " one channel and frame (Image > Duplicate...) first.");
    errors.put("error_colour_256",
        "\"picture.tif\" is an 8-bit colour image whose values are not"
            + " grey levels: convert it to RGB Color or 8-bit grey (Image > Type) first.");
    errors.put("error_marker_size",
        "The marker image \"small\" is 10 x 10, but \"blobs16.tif\" is"
            + " 96 x 80.");
    errors.put("error_connectivity",
        "Connectivity 26 does not fit a single image, which takes 4"
            + " or 8.");
    errors.put("error_volume_connectivity",
        "Connectivity 8 does not fit a stack segmented as a"
            + " volume, which takes 6, 18 or 26.");
    errors.put("error_limit",
        "The growth limit \"abc\" is not a number: give one of at least 0,"
            + " or leave it empty for none.");
    errors.put("error_rgb_volume",
        "\"rgbstack\" is an RGB stack, which is segmented slice by"
            + " slice only: choose stack=[Slice by slice], or convert it to grey first.");
    return errors;
  }

  /** The library's own results for every case that makes a label image. */
  private Map<String, int[]> expectedLabels() {
    Map<String, int[]> cases = new LinkedHashMap<>();
    GreySamples blobs =
        GreySamples.image(fixtures.blobs, PluginFixtures.BLOBS_W, PluginFixtures.BLOBS_H);
    SegmentOptions defaults = SegmentOptions.defaults();
    Segmentation blobsMarkers = SrgSegmenter.segmentGrey(
        blobs, PluginFixtures.blobsMarkers(), defaults.withConnectivity(4).withBoundaries(true));
    cases.put("blobs_markers", blobsMarkers.labels());
    List<String> blobsTable = table("Label,Pixels,Area (mm^2),Mean,Min X,Min Y,Min Z,Max X,Max Y,"
        + "Max Z");
    addGreyRows(blobsTable, blobsMarkers, 0);
    tables.put("blobs_markers", blobsTable);
    int[][] blobPoints = {{24, 20}, {70, 24}, {30, 60}, {72, 62}, {48, 42}};
    put(cases, "blobs_points_mask",
        SrgSegmenter.segmentGrey(blobs,
            points(PluginFixtures.BLOBS_W, PluginFixtures.BLOBS_H, blobPoints),
            defaults.withMask(fixtures.mask).withGrowthLimit(6000)));
    int[] manager = new int[PluginFixtures.BLOBS_W * PluginFixtures.BLOBS_H];
    fillRectangle(manager, PluginFixtures.BLOBS_W, 20, 16, 8, 8, 1);
    manager[24 * PluginFixtures.BLOBS_W + 70] = 2;
    fillRectangle(manager, PluginFixtures.BLOBS_W, 0, 0, 96, 4, 3);
    put(cases, "blobs_manager", SrgSegmenter.segmentGrey(blobs, manager, defaults));

    byte[] packed = PluginFixtures.packed(fixtures.picture);
    int pw = PluginFixtures.PICTURE_W;
    int ph = PluginFixtures.PICTURE_H;
    Segmentation picturePoints =
        SrgSegmenter.segment(packed, points(pw, ph, new int[][] {{10, 10}, {50, 30}, {32, 24}}), pw,
            ph, defaults.withMode(Mode.RGB));
    cases.put("picture_points_rgb", picturePoints.labels());
    List<String> pictureTable = table("Label,Pixels,Area (pixel^2),Mean R,Mean G,Mean B,Min X,"
        + "Min Y,Min Z,Max X,Max Y,Max Z");
    for (RegionStatistics region : RegionStatistics.of(picturePoints, packed)) {
      pictureTable.add(row(region.label(), region.pixelCount(), region.minX(), region.minY(), 0,
          region.maxX(), region.maxY(), 0));
    }
    tables.put("picture_points_rgb", pictureTable);
    int[] rectangles = new int[pw * ph];
    fillRectangle(rectangles, pw, 4, 4, 6, 6, 1);
    fillRectangle(rectangles, pw, 50, 36, 6, 6, 2);
    int[] inside = new int[pw * ph];
    fillRectangle(inside, pw, 2, 2, 60, 44, 1);
    put(cases, "picture_manager_luv_selection",
        SrgSegmenter.segment(
            packed, rectangles, pw, ph, defaults.withMode(Mode.LUV).withMask(bytes(inside))));

    int sw = PluginFixtures.STACK_W;
    int sh = PluginFixtures.STACK_H;
    int sd = PluginFixtures.STACK_D;
    GreySamples volume = GreySamples.volume(fixtures.stack, sw, sh, sd);
    int[] counters = new int[sw * sh * sd];
    for (int[] p : PluginFixtures.MULTI_POINT) {
      counters[((p[3] - 1) * sh + p[1]) * sw + p[0]] = p[2] + 1;
    }
    put(cases, "stack_multipoint_volume",
        SrgSegmenter.segmentGrey(volume, counters, defaults.withConnectivity(6)));
    cases.put("stack_inverted_lut", cases.get("stack_multipoint_volume"));
    put(cases, "stack_volume_default",
        SrgSegmenter.segmentGrey(volume, counters, defaults.withBoundaries(true)));
    byte[] stackMask = new byte[sw * sh * sd];
    for (int z = 0; z < sd; z++) {
      System.arraycopy(fixtures.stackMask, 0, stackMask, z * sw * sh, sw * sh);
    }
    Segmentation masked = SrgSegmenter.segmentGrey(
        volume, counters, defaults.withConnectivity(6).withMask(stackMask));
    cases.put("stack_volume_mask", masked.labels());
    List<String> maskedTable = table("Label,Voxels,Volume (mm^3),Mean,Min X,Min Y,Min Z,Max X,"
        + "Max Y,Max Z");
    addGreyRows(maskedTable, masked, 0);
    tables.put("stack_volume_mask", maskedTable);
    int[] sliceLabels = new int[sw * sh * sd];
    List<String> slicesTable = table("Label,Pixels,Area (mm^2),Mean,Min X,Min Y,Min Z,Max X,Max Y,"
        + "Max Z");
    for (int z = 0; z < sd; z++) {
      int[] seeds = new int[sw * sh];
      fillRectangle(seeds, sw, 0, 0, 3, 3, 2);
      if (z == 3) {
        seeds[12 * sw + 12] = 1;
      }
      Segmentation slice = SrgSegmenter.segmentGrey(
          GreySamples.image(
              Arrays.copyOfRange(fixtures.stack, z * sw * sh, (z + 1) * sw * sh), sw, sh),
          seeds, defaults.withConnectivity(4).withGrowthLimit(40));
      System.arraycopy(slice.labels(), 0, sliceLabels, z * sw * sh, sw * sh);
      addGreyRows(slicesTable, slice, z);
    }
    cases.put("stack_manager_slices", sliceLabels);
    tables.put("stack_manager_slices", slicesTable);
    GreySamples wide =
        GreySamples.image(fixtures.wideGrey, PluginFixtures.WIDE, PluginFixtures.WIDE);
    for (int largest : new int[] {65535, 65536}) {
      put(cases, "wide_" + largest,
          SrgSegmenter.segmentGrey(wide, PluginFixtures.wideMarkers(largest), defaults));
    }
    return cases;
  }

  private static void put(Map<String, int[]> cases, String name, Segmentation result) {
    cases.put(name, result.labels());
  }

  private static int[] points(int width, int height, int[][] points) {
    int[] markers = new int[width * height];
    for (int k = 0; k < points.length; k++) {
      markers[points[k][1] * width + points[k][0]] = k + 1;
    }
    return markers;
  }

  private static void fillRectangle(
      int[] markers, int width, int x0, int y0, int w, int h, int group) {
    for (int y = y0; y < y0 + h; y++) {
      for (int x = x0; x < x0 + w; x++) {
        markers[y * width + x] = group;
      }
    }
  }

  private static byte[] bytes(int[] values) {
    byte[] out = new byte[values.length];
    for (int i = 0; i < values.length; i++) {
      out[i] = (byte) values[i];
    }
    return out;
  }

  private void compareRaw(String name, int[] labels, boolean wide) throws IOException {
    Path written = dir.resolve("out").resolve(name + ".raw");
    if (!Files.exists(written)) {
      failures.add(name + ": ImageJ wrote no label image");
      return;
    }
    byte[] actual = Files.readAllBytes(written);
    byte[] expected = PluginFixtures.raw(labels, wide);
    if (!Arrays.equals(actual, expected)) {
      int at = 0;
      while (at < Math.min(actual.length, expected.length) && actual[at] == expected[at]) {
        at++;
      }
      failures.add(name + ": the label image differs from the library's labels (" + actual.length
          + " bytes against " + expected.length + ", first difference at byte " + at + ")");
    }
  }

  private void compareText(String file, String expected) throws IOException {
    Path path = dir.resolve("out").resolve(file);
    String actual = Files.exists(path)
        ? new String(Files.readAllBytes(path), StandardCharsets.UTF_8).trim()
        : "(no file)";
    if (!actual.equals(expected)) {
      failures.add(file + ": expected [" + expected + "], got [" + actual + "]");
    }
  }

  private static List<String> table(String header) {
    List<String> rows = new ArrayList<>();
    rows.add(header);
    return rows;
  }

  /** The grey statistics of a run of slice z (0 for an image or a volume). */
  private static void addGreyRows(List<String> rows, Segmentation result, int z) {
    for (GreyRegionStatistics region : GreyRegionStatistics.of(result)) {
      rows.add(row(region.label(), region.pixelCount(), region.minX(), region.minY(),
          region.minZ() + z, region.maxX(), region.maxY(), region.maxZ() + z));
    }
  }

  private static String row(int... cells) {
    StringBuilder row = new StringBuilder();
    for (int cell : cells) {
      row.append(row.length() == 0 ? "" : ",").append(cell);
    }
    return row.toString();
  }

  /**
   * The saved table's header, and its label, count and box columns against the library's
   * statistics of the same run (the means and areas are shown rounded, so not compared).
   */
  private void compareTable(String name, List<String> expected) throws IOException {
    Path path = dir.resolve("out").resolve(name + "-regions.csv");
    if (!Files.exists(path)) {
      failures.add(name + ": no region table was saved");
      return;
    }
    List<String> lines = Files.readAllLines(path, StandardCharsets.UTF_8);
    List<String> actual = new ArrayList<>();
    actual.add(lines.get(0));
    for (String line : lines.subList(1, lines.size())) {
      String[] cells = line.split(",");
      actual.add(cells[0] + "," + cells[1] + ","
          + String.join(",", Arrays.copyOfRange(cells, cells.length - 6, cells.length)));
    }
    if (!actual.equals(expected)) {
      failures.add(name + " table: " + actual + ", expected " + expected);
    }
  }
}
