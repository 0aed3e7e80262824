// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The definitions of SRG<T>'s operations, one job a file, included by the
// one source file of each pixel type that instantiates them (SRGGrey.cpp,
// SRGRgb.cpp, SRGLuv.cpp): each type's growing loops then compile in
// parallel.

#ifndef ENGINE_SRGDEFINITIONS_H
#define ENGINE_SRGDEFINITIONS_H

#include "engine/SRG.h"
#include "engine/SRGGrowthVariants.h"  // the growing loop a run takes
#include "engine/SRGResults.h"         // what a finished run returns
#include "engine/SRGRunCalls.h"        // processImage() and processVolume()
#include "engine/SRGRunChecks.h"       // what is refused before a run
#include "engine/SRGRunSetup.h"        // construction, release and a run's set-up
#include "engine/SRGSeeding.h"         // the seed operations
#include "engine/SRGSetters.h"         // the controls of the runs that follow

#endif
