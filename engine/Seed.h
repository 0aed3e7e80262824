// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_SEED_H
#define ENGINE_SEED_H

#include <cstdint>

// One seed pixel: column x, row y (both from 0) and the seed group, which is
// also the index of the region the seed starts.
struct Seed {
  std::uint32_t x;
  std::uint32_t y;
  std::uint32_t group;
};

#endif
