// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_CONTROLCHECKS_H
#define ENGINE_CONTROLCHECKS_H

#include "engine/Controls.h"

// The refusals of the values engine/Controls.h states, with their messages:
// the engine's setters and runs throw them, and so does an entry point that
// checks its caller's values before it builds an engine. Each throws
// std::invalid_argument, its message starting with `operation` and naming
// the value.
namespace srg {

// A connectivity that a run of `kind` does not take.
void requireConnectivity(const char* operation, GridKind kind, int connectivity);

// A connectivity that no run takes (SRG::setConnectivity()).
void requireKnownConnectivity(const char* operation, int connectivity);

// A growth limit that is NaN or below 0.
void requireGrowthLimit(const char* operation, double limit);

}  // namespace srg

#endif
