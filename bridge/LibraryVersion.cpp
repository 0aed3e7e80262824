// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "bridge/LibraryVersion.h"

#include "tarnex_srg_version.h"

const char* srg_version() noexcept {
  return TARNEX_SRG_VERSION;
}
