// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The CIE L*u*v* engine: SRG<img::luv>, with the 24 growing loops of its
// values (engine/SRGGrowthVariants.h).

#include "engine/SRGDefinitions.h"
#include "img/luv.h"

template class SRG<img::luv>;
