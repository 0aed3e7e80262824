// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The RGB engine.

#include "engine/SRGDefinitions.h"
#include "img/RGB.h"

template class SRG<img::RGB<float>>;
