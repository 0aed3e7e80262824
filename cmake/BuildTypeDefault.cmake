# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# Without a build type (and no -O option in CMAKE_CXX_FLAGS) a single-config
# build would be unoptimised, several times slower. A build of its own then
# defaults to Release; inside another project (add_subdirectory,
# FetchContent) the parent's choice stands for everything else, and
# srg_optimise_library asks for the library alone to be compiled with -O3,
# as Release would.
get_property(srg_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
set(srg_optimise_library OFF)
if(NOT srg_multi_config AND NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CXX_FLAGS MATCHES "(^| )-O")
  if(PROJECT_IS_TOP_LEVEL)
    set(CMAKE_BUILD_TYPE Release CACHE STRING
      "Choose the type of build: Release (the default here), RelWithDebInfo, Debug, ..." FORCE)
    message(STATUS "No CMAKE_BUILD_TYPE given: building Release")
  else()
    set(srg_optimise_library ON)
  endif()
endif()
