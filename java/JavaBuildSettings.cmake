# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# Java compiler, add_jar and the warning flags, for every directory that
# builds a jar (UseJava's settings are scoped to the including directory).
# Class files target Java 11 whatever JDK builds them, and the sources are
# read as UTF-8 whatever the locale (javac would take US-ASCII without one).
find_package(Java REQUIRED COMPONENTS Runtime Development)
include(UseJava)

set(CMAKE_JAVA_COMPILE_FLAGS --release 11 -encoding UTF-8 -Xlint:all)
if(SRG_WERROR)
  list(APPEND CMAKE_JAVA_COMPILE_FLAGS -Werror)
endif()

# javadoc with every doclint group checked; with SRG_WERROR a warning fails
# the build.
set(SRG_JAVADOC_FLAGS -quiet -Xdoclint:all --release 11 -encoding UTF-8 -docencoding UTF-8
  -charset UTF-8)
if(SRG_WERROR)
  list(APPEND SRG_JAVADOC_FLAGS -Werror)
endif()
