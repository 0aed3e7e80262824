// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The CIE L*u*v* engine.

#include "engine/SRGDefinitions.h"
#include "img/luv.h"

template class SRG<img::luv>;
