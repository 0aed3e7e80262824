# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# SRG_STATIC_RUNTIME links libstdc++ into the library, so that it needs only
# the C library (and, on Linux, libgcc_s, which every system has) of the
# system that loads it: the jar's libraries are built so. On Linux its
# references to glibc symbols newer than 2.28 are redirected to older ones
# (cmake/GlibcBaseline.cpp), and the runtime's symbols stay hidden, so the
# library exports only its own and never puts a second C++ runtime in front
# of the process's own (the JVM's, another JNI library's). A consequence for
# C++ programs that link it: a replaced global operator new does not reach
# the library's allocations. (Windows builds link every runtime part
# statically anyway: see cmake/toolchains/windows-x86_64.cmake.)
option(SRG_STATIC_RUNTIME "Link the C++ runtime into the library, its symbols hidden" OFF)
if(SRG_STATIC_RUNTIME AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  target_sources(srgsegmenter PRIVATE ${PROJECT_SOURCE_DIR}/cmake/GlibcBaseline.cpp)
  # --as-needed drops the maths library, which the compiler driver links
  # with libstdc++ but nothing of the library calls.
  target_link_options(srgsegmenter PRIVATE
    -static-libstdc++ -Wl,--exclude-libs,ALL -Wl,--as-needed
    -Wl,--wrap=pthread_once -Wl,--wrap=__libc_single_threaded -Wl,--wrap=arc4random
    # Where pthread_once lives before glibc 2.34.
    -Wl,--push-state,--no-as-needed -l:libpthread.so.0 -Wl,--pop-state)
endif()
# The libraries a jar carries are optimised builds that nobody debugs in
# place: their symbol tables go (the exported symbols stay), a quarter of
# each file.
if(SRG_STATIC_RUNTIME AND CMAKE_SYSTEM_NAME MATCHES "^(Linux|Windows)$")
  target_link_options(srgsegmenter PRIVATE $<$<CONFIG:Release>:LINKER:--strip-all>)
endif()
