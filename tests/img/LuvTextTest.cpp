// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "img/luv.h"

namespace {

// The default of 6 is also a new stream's own precision.
std::string text(const img::luv& colour, int precision = 6) {
  std::ostringstream out;
  out << std::setprecision(precision) << colour;
  return out.str();
}

TEST(LuvText, DefaultIsThreeZeros) {
  EXPECT_EQ(text(img::luv{}), "[0,0,0]");
}

TEST(LuvText, UsesTheStreamsNumberFormat) {
  EXPECT_EQ(text(img::luv{50, -12.5, 0.25}), "[50,-12.5,0.25]");
  // Precision counts significant digits, so 1/3 is cut to 0.333, while 2 and 3 get no trailing
  // zeros.
  EXPECT_EQ(text(img::luv{1.0 / 3, 2, 3}, 3), "[0.333,2,3]");
}

}  // namespace
