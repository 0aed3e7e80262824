// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.awt.image.BufferedImage;
import java.util.stream.Collectors;
import java.util.stream.IntStream;
import tarnex.segment.algorithm.SeedPicture;

/** The demo's reading of a seed picture: what the library refuses, and fewer than two colours. */
final class SeedChecks {
  private SeedChecks() {}

  /** Reads the seed picture named {@code name} in messages; it must hold two colours or more. */
  static SeedPicture read(BufferedImage picture, String name) throws DemoError {
    SeedPicture seeds;
    try {
      seeds = SeedPicture.read(picture, name);
    } catch (IllegalArgumentException e) {
      throw new DemoError(e.getMessage());
    }
    if (seeds.groupCount() == 0) {
      throw new DemoError(name + ": no seed colour, every pixel is black or transparent; paint at"
          + " least two, e.g. red for the object and blue for the background");
    }
    if (seeds.groupCount() == 1) {
      String suggestion =
          seeds.colour(1) == SeedPicture.BLUE ? "red for the object" : "blue for the background";
      throw new DemoError(name + ": only one seed colour (" + seeds.colourName(1)
          + "); paint at least one more, e.g. " + suggestion);
    }
    return seeds;
  }

  /** The names of the seed colours in group order, such as "red, blue, #00ff00". */
  static String colourNames(SeedPicture seeds) {
    return IntStream.rangeClosed(1, seeds.groupCount())
        .mapToObj(seeds::colourName)
        .collect(Collectors.joining(", "));
  }
}
