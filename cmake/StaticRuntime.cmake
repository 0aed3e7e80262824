# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# SRG_STATIC_RUNTIME links the C++ runtime (libstdc++, libgcc) into the
# library, so that it needs only the C library of the system that loads it:
# the jar's libraries are built so. The runtime's symbols stay hidden, so the
# library exports only its own and never puts a second C++ runtime in front
# of the process's own (the JVM's, another JNI library's). A consequence for
# C++ programs that link it: a replaced global operator new does not reach
# the library's allocations.
option(SRG_STATIC_RUNTIME "Link the C++ runtime into the library, its symbols hidden" OFF)
if(SRG_STATIC_RUNTIME)
  target_link_options(srgsegmenter PRIVATE
    -static-libstdc++ -static-libgcc $<$<PLATFORM_ID:Linux>:-Wl,--exclude-libs,ALL>)
endif()
