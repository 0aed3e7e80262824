# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# Installs the library, shared or static, its public headers (the target's
# file set, under include/tarnex-srg, so that consumers keep writing
# #include "engine/SRG.h"), the jars (with the Java side), the CMake package
# TarnexSrg with the target tarnex::srg, and the pkg-config file
# tarnex-srg.pc. Both packages give a consumer the same two things: the
# include directory and C++17.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(srg_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/tarnex-srg)
set(srg_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/TarnexSrg)
set(srg_jar_dir ${CMAKE_INSTALL_DATADIR}/java)

install(TARGETS srgsegmenter EXPORT TarnexSrgTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  FILE_SET HEADERS DESTINATION ${srg_include_dir}
  FILE_SET generated_headers DESTINATION ${srg_include_dir}
)
if(TARGET srgsegmenter_jar)
  foreach(jar srgsegmenter_jar srgsegmenter_sources_jar srgsegmenter_javadoc_jar)
    get_target_property(jar_file ${jar} JAR_FILE)
    install(FILES ${jar_file} DESTINATION ${srg_jar_dir})
  endforeach()
endif()

install(EXPORT TarnexSrgTargets
  NAMESPACE tarnex::
  FILE TarnexSrgTargets.cmake
  DESTINATION ${srg_package_dir}
)
configure_package_config_file(cmake/TarnexSrgConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TarnexSrgConfig.cmake
  INSTALL_DESTINATION ${srg_package_dir}
  PATH_VARS srg_include_dir srg_jar_dir
)
# 0.x: a new minor version may break the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TarnexSrgConfigVersion.cmake
  COMPATIBILITY SameMinorVersion
)
install(FILES
  ${PROJECT_BINARY_DIR}/TarnexSrgConfig.cmake
  ${PROJECT_BINARY_DIR}/TarnexSrgConfigVersion.cmake
  DESTINATION ${srg_package_dir}
)

# The .pc file finds its prefix from its own place, so the installed tree
# can be moved.
set(srg_pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH srg_pkgconfig_to_prefix /${srg_pkgconfig_dir} /)
string(REGEX REPLACE "/$" "" srg_pkgconfig_to_prefix "${srg_pkgconfig_to_prefix}")
configure_file(cmake/tarnex-srg.pc.in ${PROJECT_BINARY_DIR}/tarnex-srg.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tarnex-srg.pc DESTINATION ${srg_pkgconfig_dir})
