# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# GoogleTest's targets GTest::gtest, GTest::gtest_main, GTest::gmock: the
# installed package, or, in a cross build, which finds none for its target,
# GoogleTest built from the sources Debian's googletest package installs.
set(SRG_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
  "GoogleTest sources, built for the target when no package is found")
if(CMAKE_CROSSCOMPILING)
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    add_subdirectory(${SRG_GTEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
else()
  find_package(GTest REQUIRED)
endif()
