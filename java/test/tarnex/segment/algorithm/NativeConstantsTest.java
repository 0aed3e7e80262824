// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.algorithm;

/**
 * Java states some of the native library's numbers itself, as constants a caller can name or as the
 * limits it checks before it allocates; each must be the number the C++ code uses. The C++ values
 * come from a small test library compiled from the C++ headers, named by the property {@code
 * tarnex.test.constants}.
 */
public final class NativeConstantsTest {
  private static native long nativeConstant(String name);

  public static void main(String[] args) {
    System.load(System.getProperty("tarnex.test.constants"));
    TestRunner tests = new TestRunner();
    same(tests, "MODE_LUV", SrgSegmenter.MODE_LUV, "luvMode");
    same(tests, "MODE_RGB", SrgSegmenter.MODE_RGB, "rgbMode");
    same(tests, "MODE_GRAY", SrgSegmenter.MODE_GRAY, "grayMode");
    same(tests, "Segmentation.UNREACHED", Segmentation.UNREACHED, "markerLabels::unreached");
    same(tests, "Segmentation.BOUNDARY", Segmentation.BOUNDARY, "markerLabels::boundary");
    same(tests, "ImageSize.MIN_SIDE", ImageSize.MIN_SIDE, "minImageSide");
    same(tests, "ImageSize.MAX_PACKED_BYTES", ImageSize.MAX_PACKED_BYTES, "maxPackedImageBytes");
    same(tests, "ImageSize.MAX_GRID_ELEMENTS", ImageSize.MAX_GRID_ELEMENTS, "srg::maxGridElements");
    // Else a misspelt name could pass as 0, the number of MODE_LUV.
    tests.run("an unknown name is refused", () -> {
      try {
        nativeConstant("noSuchConstant");
        throw new AssertionError("no exception");
      } catch (IllegalArgumentException expected) {
        // as documented
      }
    });
    tests.finish();
  }

  private static void same(TestRunner tests, String javaName, long javaValue, String cppName) {
    tests.run(javaName + " is " + cppName,
        () -> Expect.equal(javaName, nativeConstant(cppName), javaValue));
  }
}
