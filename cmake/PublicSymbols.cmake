# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# The shared library exports its public API and nothing else. Hidden
# visibility already keeps the library's own helpers in; the version script
# also keeps in the standard-library code instantiated inside the library,
# which the standard headers mark visible.
get_target_property(srg_library_type srgsegmenter TYPE)
if(srg_library_type STREQUAL "SHARED_LIBRARY" AND NOT APPLE AND NOT WIN32)
  set(srg_symbol_map ${PROJECT_SOURCE_DIR}/cmake/PublicSymbols.map)
  target_link_options(srgsegmenter PRIVATE "LINKER:--version-script=${srg_symbol_map}")
  set_property(TARGET srgsegmenter APPEND PROPERTY LINK_DEPENDS ${srg_symbol_map})
endif()
