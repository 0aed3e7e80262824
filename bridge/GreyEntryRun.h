// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_GREYENTRYRUN_H
#define BRIDGE_GREYENTRYRUN_H

#include <cstddef>
#include <utility>

#include "bridge/EntryChecks.h"
#include "bridge/EntryRun.h"
#include "engine/SRG.h"

namespace bridge {

// runEntry() for grey samples of the caller's, which the engine reads in
// place as floats, seeded from int or byte marks (checkedMarkerGroups());
// write(SRG<float>&) fills the outputs as runEntry() says.
template <typename Value, typename Mark, typename Write>
void runGreyEntry(const char* function, const Value* samples, const EntryBuffers<Mark>& buffers,
                  const EntryGrid& grid, const GrowthOptions& options, Write&& write) {
  runEntry(
      function, buffers, grid, options,
      [function](const Mark* marks, std::size_t pixelCount) {
        return checkedMarkerGroups(function, marks, pixelCount);
      },
      [&](auto&& visit) {
        visit(GreySamples<Value>{samples, grid.width, grid.height * grid.depth});
      },
      std::forward<Write>(write));
}

}  // namespace bridge

#endif
