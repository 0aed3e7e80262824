# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# JNI_INCLUDE_DIRS: jni.h and the jni_md.h of the platform being built. A
# native build takes both from the JDK; a cross build takes jni.h from the
# JDK that runs the build, which is the same on every platform, and jni_md.h
# from the folder the toolchain file names in SRG_JNI_MD_DIR, else from the
# JDK's folder for Linux, which holds for every Linux processor.
include(${CMAKE_CURRENT_LIST_DIR}/JavaHome.cmake)
if(NOT CMAKE_CROSSCOMPILING)
  find_package(JNI REQUIRED COMPONENTS JVM)
else()
  find_path(SRG_JNI_INCLUDE_DIR jni.h
    PATHS ${JAVA_HOME}/include $ENV{JAVA_HOME}/include
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  if(NOT SRG_JNI_MD_DIR)
    if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
      message(FATAL_ERROR "No jni_md.h for ${CMAKE_SYSTEM_NAME}: name its folder in SRG_JNI_MD_DIR")
    endif()
    set(SRG_JNI_MD_DIR ${SRG_JNI_INCLUDE_DIR}/linux)
  endif()
  set(JNI_INCLUDE_DIRS ${SRG_JNI_INCLUDE_DIR} ${SRG_JNI_MD_DIR})
endif()
