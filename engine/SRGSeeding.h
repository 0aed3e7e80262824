// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// SRG<T>'s seed operations, and the pixel index of a seed (part of
// engine/SRGDefinitions.h).

#ifndef ENGINE_SRGSEEDING_H
#define ENGINE_SRGSEEDING_H

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/RunState.h"
#include "engine/SRG.h"
#include "engine/Seed.h"

template <typename T>
void SRG<T>::refuseWithMarks(const char* operation) const {
  if (seedMarks != nullptr) {
    throw std::logic_error(std::string(operation) +
                           ": the engine is seeded from marks (setSeedMarks())");
  }
}

template <typename T>
int SRG<T>::addSeedGroup() {
  refuseInsideRun("SRG::addSeedGroup()");
  refuseWithMarks("SRG::addSeedGroup()");
  return ++seedGroup;
}

template <typename T>
void SRG<T>::addSeed(unsigned group, unsigned x, unsigned y) {
  refuseInsideRun("SRG::addSeed()");
  refuseWithMarks("SRG::addSeed()");
  if (seedGroup == -1) seedGroup = 0;
  appendSeed(Seed{x, y, group}, 0);
}

template <typename T>
void SRG<T>::addSeed(unsigned x, unsigned y) {
  refuseInsideRun("SRG::addSeed()");
  refuseWithMarks("SRG::addSeed()");
  if (seedGroup == -1) seedGroup = 0;
  appendSeed(Seed{x, y, static_cast<unsigned>(seedGroup)}, 0);
}

template <typename T>
void SRG<T>::addSeed(unsigned group, unsigned x, unsigned y, unsigned z) {
  refuseInsideRun("SRG::addSeed()");
  refuseWithMarks("SRG::addSeed()");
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
void SRG<T>::setSeedMarks(const int* marks, int groupCount) {
  useSeedMarks(marks, false, groupCount);
}

template <typename T>
void SRG<T>::setSeedMarks(const unsigned char* marks, int groupCount) {
  useSeedMarks(marks, true, groupCount);
}

template <typename T>
void SRG<T>::useSeedMarks(const void* marks, bool bytes, int groupCount) {
  refuseInsideRun("SRG::setSeedMarks()");
  if (marks == nullptr) throw std::invalid_argument("SRG::setSeedMarks(): the marks are null");
  if (groupCount < 0) {
    throw std::invalid_argument("SRG::setSeedMarks(): negative group count " +
                                std::to_string(groupCount));
  }
  std::vector<Seed>().swap(seeds);
  std::vector<std::uint32_t>().swap(seedSlices);
  seedMarks = marks;
  seedMarkBytes = bytes;
  seedGroup = groupCount - 1;
}

// Calls visit(marks) with the marks as the type they were given in.
template <typename T>
template <typename Visit>
void SRG<T>::visitSeedMarks(Visit&& visit) const {
  if (seedMarkBytes)
    visit(static_cast<const unsigned char*>(seedMarks));
  else
    visit(static_cast<const int*>(seedMarks));
}

template <typename T>
int SRG<T>::getSeedGroupCount() const {
  refuseInsideRun("SRG::getSeedGroupCount()");
  return seedGroup + 1;
}

template <typename T>
int SRG<T>::getSeedCount() const {
  refuseInsideRun("SRG::getSeedCount()");
  refuseWithMarks("SRG::getSeedCount()");
  return static_cast<int>(seeds.size());
}

template <typename T>
int SRG<T>::getSeedCount(unsigned group) const {
  refuseInsideRun("SRG::getSeedCount()");
  refuseWithMarks("SRG::getSeedCount()");
  int count = 0;
  for (const Seed& seed : seeds)
    count += seed.group == group;
  return count;
}

namespace {

// A seed's pixel index: (z * sliceHeight + y) * width + x, for a seed
// inside the grid.
std::size_t indexOf(const Seed& seed, std::uint32_t z, int width, int sliceHeight) {
  return (std::size_t{z} * static_cast<std::size_t>(sliceHeight) + seed.y) *
             static_cast<std::size_t>(width) +
         seed.x;
}

}  // namespace

// Calls each(pixel index, group) for every seed of the next run in the order
// added: the stored seeds, or the non-zero marks in index order.
template <typename T>
template <typename Each>
void SRG<T>::forEachSeed(Each&& each) const {
  const srg::RunState<T>& run = *last;
  if (seedMarks != nullptr) {
    visitSeedMarks([&run, &each](const auto* mark) {
      for (std::size_t i = 0; i < run.pixelCount; ++i)
        if (mark[i] != 0) each(i, static_cast<unsigned>(mark[i]));
    });
    return;
  }
  for (std::size_t i = 0; i < seeds.size(); ++i)
    each(indexOf(seeds[i], sliceOf(i), run.width, run.sliceHeight), seeds[i].group);
}

#endif
