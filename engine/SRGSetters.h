// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// SRG<T>'s controls of the runs that follow: member lists, connectivity,
// mask and growth limit (part of engine/SRGDefinitions.h).

#ifndef ENGINE_SRGSETTERS_H
#define ENGINE_SRGSETTERS_H

#include "engine/ControlChecks.h"
#include "engine/SRG.h"

template <typename T>
void SRG<T>::setMemberLists(bool recorded) {
  refuseInsideRun("SRG::setMemberLists()");
  recordMembers = recorded;
}

template <typename T>
void SRG<T>::setConnectivity(int neighbours) {
  refuseInsideRun("SRG::setConnectivity()");
  srg::requireKnownConnectivity("SRG::setConnectivity()", neighbours);
  connectivity = neighbours;
}

template <typename T>
void SRG<T>::setMask(const img::Image<unsigned char>& inside) {
  refuseInsideRun("SRG::setMask()");
  mask = inside;
}

template <typename T>
void SRG<T>::clearMask() {
  refuseInsideRun("SRG::clearMask()");
  mask.reset();
}

template <typename T>
void SRG<T>::setGrowthLimit(double limit) {
  refuseInsideRun("SRG::setGrowthLimit()");
  srg::requireGrowthLimit("SRG::setGrowthLimit()", limit);
  growthLimit = limit;
}

template <typename T>
void SRG<T>::clearGrowthLimit() {
  refuseInsideRun("SRG::clearGrowthLimit()");
  growthLimit.reset();
}

#endif
