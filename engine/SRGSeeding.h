// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// SRG<T>'s seed operations, and the pixel index of a seed (part of
// engine/SRGDefinitions.h).

#ifndef ENGINE_SRGSEEDING_H
#define ENGINE_SRGSEEDING_H

#include <cstddef>
#include <cstdint>

#include "engine/SRG.h"
#include "engine/Seed.h"

template <typename T>
int SRG<T>::addSeedGroup() {
  refuseInsideRun("SRG::addSeedGroup()");
  return ++seedGroup;
}

template <typename T>
void SRG<T>::addSeed(unsigned group, unsigned x, unsigned y) {
  refuseInsideRun("SRG::addSeed()");
  if (seedGroup == -1) seedGroup = 0;
  appendSeed(Seed{x, y, group}, 0);
}

template <typename T>
void SRG<T>::addSeed(unsigned x, unsigned y) {
  refuseInsideRun("SRG::addSeed()");
  if (seedGroup == -1) seedGroup = 0;
  appendSeed(Seed{x, y, static_cast<unsigned>(seedGroup)}, 0);
}

template <typename T>
void SRG<T>::addSeed(unsigned group, unsigned x, unsigned y, unsigned z) {
  refuseInsideRun("SRG::addSeed()");
  if (seedGroup == -1) seedGroup = 0;
  appendSeed(Seed{x, y, group}, z);
}

// The slices are recorded from the first seed beyond slice 0 on. The seed is
// added last, so that a failed allocation leaves both lists as they were.
template <typename T>
void SRG<T>::appendSeed(const Seed& seed, std::uint32_t z) {
  const bool recorded = z != 0 || !seedSlices.empty();
  if (recorded) {
    seedSlices.resize(seeds.size());
    seedSlices.push_back(z);
  }
  try {
    seeds.push_back(seed);
  } catch (...) {
    if (recorded) seedSlices.pop_back();
    throw;
  }
}

template <typename T>
int SRG<T>::getSeedGroupCount() const {
  refuseInsideRun("SRG::getSeedGroupCount()");
  return seedGroup + 1;
}

template <typename T>
int SRG<T>::getSeedCount() const {
  refuseInsideRun("SRG::getSeedCount()");
  return static_cast<int>(seeds.size());
}

template <typename T>
int SRG<T>::getSeedCount(unsigned group) const {
  refuseInsideRun("SRG::getSeedCount()");
  int count = 0;
  for (const Seed& seed : seeds)
    count += seed.group == group;
  return count;
}

namespace {

// A seed's pixel index: (z * sliceHeight + y) * width + x.
std::uint32_t indexOf(const Seed& seed, std::uint32_t z, int width, int sliceHeight) {
  return (z * static_cast<std::uint32_t>(sliceHeight) + seed.y) *
             static_cast<std::uint32_t>(width) +
         seed.x;
}

}  // namespace

#endif
