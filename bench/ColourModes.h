// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_COLOURMODES_H
#define BENCH_COLOURMODES_H

namespace bench {

// segment()'s colour modes, as its header numbers them.
struct ColourMode {
  int number;
  const char* name;
};

constexpr ColourMode luvMode{0, "luv"};
constexpr ColourMode colourModes[] = {luvMode, {1, "rgb"}, {2, "grey"}};

}  // namespace bench

#endif
