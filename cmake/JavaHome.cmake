# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# FindJNI and FindJava only look in JAVA_HOME, so derive it from the javac on
# PATH when neither the cache nor the environment names one.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(SRG_JAVAC javac)
  if(SRG_JAVAC)
    file(REAL_PATH "${SRG_JAVAC}" _srg_javac)
    cmake_path(GET _srg_javac PARENT_PATH _srg_jdk_bin)
    cmake_path(GET _srg_jdk_bin PARENT_PATH _srg_jdk)
    set(JAVA_HOME "${_srg_jdk}" CACHE PATH "JDK used for the JNI headers and the Java side")
  endif()
endif()

# A JAVA_HOME without a JDK would end in FindJNI's list of the paths it
# missed, which never names JAVA_HOME.
if(JAVA_HOME)
  set(_srg_java_home "${JAVA_HOME}")
  set(_srg_java_home_unset "configure with -UJAVA_HOME")
elseif(NOT "$ENV{JAVA_HOME}" STREQUAL "")
  set(_srg_java_home "$ENV{JAVA_HOME}")
  set(_srg_java_home_unset "unset JAVA_HOME")
endif()
if(DEFINED _srg_java_home AND NOT (EXISTS "${_srg_java_home}/include/jni.h"
    AND (EXISTS "${_srg_java_home}/bin/javac" OR EXISTS "${_srg_java_home}/bin/javac.exe")))
  message(FATAL_ERROR "JAVA_HOME=${_srg_java_home} points to no JDK (no bin/javac and "
    "include/jni.h there); ${_srg_java_home_unset} or point it at a JDK")
endif()
