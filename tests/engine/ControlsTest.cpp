// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The values of engine/Controls.h are the ones the engine and the entries
// take, no more and no fewer: bindings check their callers against them.

#include "engine/Controls.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/SegmentGrey.h"
#include "engine/SRG.h"
#include "img/Image.h"

namespace {

// Only std::invalid_argument counts as a refusal. Any other exception passes through and fails the
// calling test, and a call that returns normally gives false.
bool refused(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::invalid_argument&) {
    return true;
  }
  return false;
}

// A 2 x 1 image and a 1 x 1 x 2 volume, both seeded at element 0.
bool engineRefuses(int connectivity, srg::GridKind kind) {
  SRG<float> srg;
  srg.addSeed(0, 0, 0);
  // This call stands outside refused(), so an exception here would escape to the test. Callers
  // must pass a connectivity that the setter accepts; only the run is probed.
  srg.setConnectivity(connectivity);
  // The volume is an image of width 1 with 2 rows, which depth 2 splits into two slices of one row
  // each.
  const img::Image<float> values(kind == srg::GridKind::image ? 2 : 1,
                                 kind == srg::GridKind::image ? 1 : 2);
  return refused([&] {
    if (kind == srg::GridKind::image)
      srg.processImage(values, false);
    else
      srg.processVolume(values, 2, false);
  });
}

bool entryRefuses(const GreyOptions& options, srg::GridKind kind) {
  const unsigned char values[2] = {3, 5};
  const int markers[2] = {1, 0};
  int labels[2] = {};
  // Both shapes hold two elements, 2 x 1 or 1 x 1 x 2, so the same buffers serve either call.
  return refused([&] {
    if (kind == srg::GridKind::image)
      segmentGrey(values, markers, labels, 2, 1, options);
    else
      segmentGreyVolume(values, markers, labels, 1, 1, 2, options);
  });
}

TEST(Controls, ListsAreTheDocumentedOnes) {
  EXPECT_EQ(
      std::vector<int>(std::begin(srg::imageConnectivities), std::end(srg::imageConnectivities)),
      (std::vector<int>{4, 8}));
  EXPECT_EQ(
      std::vector<int>(std::begin(srg::volumeConnectivities), std::end(srg::volumeConnectivities)),
      (std::vector<int>{6, 18, 26}));
  EXPECT_EQ(srg::maxGridElements, std::int64_t{1} << 40);
}

// As engine/SRG.h documents them: 4 and 8 for images, 6, 18 and 26 for
// volumes, 0 for the default of each.
bool documented(srg::GridKind kind, int c) {
  return c == 0 || (kind == srg::GridKind::image ? c == 4 || c == 8 : c == 6 || c == 18 || c == 26);
}

TEST(Controls, EngineAndEntriesTakeExactlyTheValidConnectivities) {
  // The extremes of int join a range that holds each valid value with both its neighbours, such as
  // 25 and 27 around 26.
  std::vector<int> values = {INT_MIN, INT_MAX};
  for (int c = -2; c <= 28; ++c)
    values.push_back(c);
  for (const int c : values) {
    SCOPED_TRACE("connectivity " + std::to_string(c));
    // The setter knows no grid yet, so a value valid for either kind must pass it. With 6,
    // setConnectivity() succeeds and processImage() then refuses.
    const bool known = documented(srg::GridKind::image, c) || documented(srg::GridKind::volume, c);
    EXPECT_EQ(srg::isKnownConnectivity(c), known);
    SRG<float> srg;
    EXPECT_EQ(refused([&] { srg.setConnectivity(c); }), !known);
    for (const srg::GridKind kind : {srg::GridKind::image, srg::GridKind::volume}) {
      const bool valid = documented(kind, c);
      EXPECT_EQ(srg::isValidConnectivity(kind, c), valid);
      if (known) {
        EXPECT_EQ(engineRefuses(c, kind), !valid);
      }
      GreyOptions options;
      options.connectivity = c;
      // An entry gets the value and the grid kind in one call, so unknown and mismatched values
      // are both refused here and no guard is needed.
      EXPECT_EQ(entryRefuses(options, kind), !valid);
    }
  }
}

TEST(Controls, EngineAndEntriesTakeExactlyTheValidGrowthLimits) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // -0.0 compares equal to 0 and is valid. -1e-300 would round to -0.0f as a float, so it shows
  // that the sign is tested in double. NaN fails every ordered comparison, so a bare "limit < 0"
  // test would let it in.
  const struct {
    double limit;
    bool valid;
  } cases[] = {{0.0, true},      {-0.0, true},  {1.5, true},          {inf, true},
               {-1e-300, false}, {-inf, false}, {std::nan(""), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit));
    EXPECT_EQ(srg::isValidGrowthLimit(c.limit), c.valid);
    SRG<float> srg;
    // Validity of a limit does not depend on the grid kind, so the setter alone decides, without a
    // run.
    EXPECT_EQ(refused([&] { srg.setGrowthLimit(c.limit); }), !c.valid);
    GreyOptions options;
    options.growthLimit = c.limit;
    for (const srg::GridKind kind : {srg::GridKind::image, srg::GridKind::volume})
      EXPECT_EQ(entryRefuses(options, kind), !c.valid);
  }
}

}  // namespace
