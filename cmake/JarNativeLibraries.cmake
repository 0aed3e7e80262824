# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# The native libraries that srgsegmenter.jar carries: the one this build
# makes and, with SRG_JAR_CROSS, one for each platform that has a toolchain
# file cmake/toolchains/PLATFORM.cmake (named as the jar's folders are) and
# whose compiler this machine has: each is a cross build of this source tree
# with that toolchain file. Sets
#   srg_jar_platforms          the platforms, this build's own first
#   srg_jar_library_PLATFORM   the library file for native/PLATFORM/
#   srg_jar_entry_PLATFORM     its name in the jar, as System.mapLibraryName gives it
#   srg_jar_library_targets    the targets that build them
option(SRG_JAR_CROSS
  "Add the other platforms' native libraries to the jar, cross-built with the toolchains found" OFF)

# The library's file name on a CMAKE_SYSTEM_NAME, as Java's
# System.mapLibraryName("srgsegmenter") gives it there.
function(srg_jar_entry_name system out)
  if(system STREQUAL "Windows")
    set(${out} srgsegmenter.dll PARENT_SCOPE)
  elseif(system STREQUAL "Darwin")
    set(${out} libsrgsegmenter.dylib PARENT_SCOPE)
  else()
    set(${out} libsrgsegmenter.so PARENT_SCOPE)
  endif()
endfunction()

# The system and C++ compiler that a toolchain file names (its settings stay
# inside this function).
function(srg_toolchain_target toolchain system_out compiler_out)
  include(${toolchain})
  set(${system_out} ${CMAKE_SYSTEM_NAME} PARENT_SCOPE)
  set(${compiler_out} ${CMAKE_CXX_COMPILER} PARENT_SCOPE)
endfunction()

set(srg_jar_platforms ${SRG_NATIVE_PLATFORM})
set(srg_jar_library_${SRG_NATIVE_PLATFORM} $<TARGET_FILE:srgsegmenter>)
srg_jar_entry_name(${CMAKE_SYSTEM_NAME} srg_jar_entry_${SRG_NATIVE_PLATFORM})
set(srg_jar_library_targets srgsegmenter)
set(srg_jar_left_out "")

file(GLOB srg_toolchains ${PROJECT_SOURCE_DIR}/cmake/toolchains/*.cmake)
foreach(toolchain IN LISTS srg_toolchains)
  cmake_path(GET toolchain STEM platform)
  if(platform STREQUAL SRG_NATIVE_PLATFORM)
    continue()
  endif()
  if(NOT SRG_JAR_CROSS)
    list(APPEND srg_jar_left_out "${platform} (SRG_JAR_CROSS is OFF)")
    continue()
  endif()
  srg_toolchain_target(${toolchain} system compiler)
  find_program(SRG_CROSS_COMPILER_${platform} ${compiler})
  if(NOT SRG_CROSS_COMPILER_${platform})
    list(APPEND srg_jar_left_out "${platform} (no ${compiler}, which tools/install-deps cross installs)")
    continue()
  endif()

  include(ExternalProject)
  set(binary ${CMAKE_CURRENT_BINARY_DIR}/native-${platform})
  srg_jar_entry_name(${system} entry)
  if(system STREQUAL "Windows")
    set(built lib${entry})
  else()
    set(built ${entry})
  endif()
  ExternalProject_Add(srg_native_${platform}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${binary}
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${toolchain}
      -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
      -DCMAKE_LIBRARY_OUTPUT_DIRECTORY=${binary}/out
      -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${binary}/out
      -DJAVA_HOME=${JAVA_HOME}
      -DSRG_TESTS=OFF
      -DSRG_WERROR=${SRG_WERROR}
      -DSRG_STATIC_RUNTIME=${SRG_STATIC_RUNTIME}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target srgsegmenter
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${binary}/out/${built}
    INSTALL_COMMAND ""
  )
  list(APPEND srg_jar_platforms ${platform})
  set(srg_jar_library_${platform} ${binary}/out/${built})
  set(srg_jar_entry_${platform} ${entry})
  list(APPEND srg_jar_library_targets srg_native_${platform})
endforeach()

string(REPLACE ";" ", " srg_jar_message "${srg_jar_platforms}")
message(STATUS "srgsegmenter.jar: native libraries for ${srg_jar_message}")
foreach(left_out IN LISTS srg_jar_left_out)
  message(STATUS "srgsegmenter.jar: leaving out ${left_out}")
endforeach()
