// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

package tarnex.segment.demo;

import java.util.Locale;

/** The colour of one seed group: the colour drawn for it and its name in messages. */
final class SeedColour {
  /** Strong red: the object, group 1 whenever it is painted. */
  static final SeedColour OBJECT = new SeedColour(0xff0000, "red");

  /** Strong blue: the background, the group after red. */
  static final SeedColour BACKGROUND = new SeedColour(0x0000ff, "blue");

  final int drawnRgb;
  final String name;

  private SeedColour(int drawnRgb, String name) {
    this.drawnRgb = drawnRgb;
    this.name = name;
  }

  /** A colour taken as it is, named by its hex code, such as #00ff00. */
  static SeedColour exact(int rgb) {
    return new SeedColour(rgb, String.format(Locale.ROOT, "#%06x", rgb));
  }

  /** Red or blue when the colour is strong red or strong blue, otherwise null. */
  static SeedColour strongRedOrBlue(int rgb) {
    int r = (rgb >> 16) & 0xff;
    int g = (rgb >> 8) & 0xff;
    int b = rgb & 0xff;
    if (r >= 200 && g <= 60 && b <= 60) {
      return OBJECT;
    }
    if (b >= 200 && r <= 60 && g <= 60) {
      return BACKGROUND;
    }
    return null;
  }
}
