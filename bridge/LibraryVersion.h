// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BRIDGE_LIBRARYVERSION_H
#define BRIDGE_LIBRARYVERSION_H

#include "srgsegmenter_export.h"

// The version of this library, "MAJOR.MINOR.PATCH", the same string as
// TARNEX_SRG_VERSION in tarnex_srg_version.h of the headers it was built with.
SRGSEGMENTER_EXPORT const char* srg_version() noexcept;

#endif
