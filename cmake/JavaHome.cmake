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
