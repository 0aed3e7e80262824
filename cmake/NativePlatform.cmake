# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# SRG_NATIVE_PLATFORM: the folder native/<os>-<arch>/ of the jar that holds
# the native library for the platform being built. The names are normalised
# as tarnex.segment.algorithm.NativeLibrary normalises os.name and os.arch
# at run time: os linux, macos, windows; arch x86_64, aarch64, x86; other
# values lower-cased with everything but letters, digits and _ removed.
string(TOLOWER "${CMAKE_SYSTEM_NAME}" srg_os)
if(srg_os STREQUAL "darwin")
  set(srg_os macos)
endif()
string(REGEX REPLACE "[^a-z0-9]" "" srg_os "${srg_os}")

string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" srg_arch)
if(srg_arch MATCHES "^(amd64|x86_64|x64)$")
  set(srg_arch x86_64)
elseif(srg_arch MATCHES "^(aarch64|arm64)$")
  set(srg_arch aarch64)
elseif(srg_arch MATCHES "^(x86|i[3-6]86)$")
  set(srg_arch x86)
endif()
string(REGEX REPLACE "[^a-z0-9_]" "" srg_arch "${srg_arch}")

set(SRG_NATIVE_PLATFORM "${srg_os}-${srg_arch}")
