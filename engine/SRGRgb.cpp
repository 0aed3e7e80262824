// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The RGB engine: SRG<img::RGB<float>>, with the 24 growing loops of its
// values (engine/SRGGrowthVariants.h).

#include "engine/SRGDefinitions.h"
#include "img/RGB.h"

template class SRG<img::RGB<float>>;
