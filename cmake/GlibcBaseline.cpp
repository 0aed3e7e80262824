// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Build support, not library code: part of the library only where it
// carries its own C++ runtime on Linux (SRG_STATIC_RUNTIME, see
// cmake/StaticRuntime.cmake), as the jar's Linux libraries do. The static libstdc++
// of a current toolchain refers to C library symbols that glibc added after
// 2.28: __libc_single_threaded (2.32), the new version of pthread_once
// (2.34) and arc4random (2.36). The link redirects those references here
// (ld --wrap), to what every glibc since 2.17 has, so that the library loads
// on older systems too.
#include <pthread.h>
#include <sys/random.h>

#include <cerrno>
#include <cstdlib>

// The version that glibc's first release for the processor gave its symbols.
#if defined(__x86_64__)
#define SRG_GLIBC_FIRST_VERSION "GLIBC_2.2.5"
#elif defined(__aarch64__)
#define SRG_GLIBC_FIRST_VERSION "GLIBC_2.17"
#else
#error "the first glibc symbol version of this processor is not known"
#endif

extern "C" {

// pthread_once in its first version, which glibc keeps (in libpthread before
// 2.34, in libc since).
int srg_first_pthread_once(pthread_once_t* once, void (*init)());
__asm__(".symver srg_first_pthread_once, pthread_once@" SRG_GLIBC_FIRST_VERSION);

int __wrap_pthread_once(pthread_once_t* once, void (*init)()) {
  return srg_first_pthread_once(once, init);
}

// libstdc++ skips atomic reference counting while this says the process has
// one thread; never saying so is always correct.
char __wrap___libc_single_threaded = 0;

// For std::random_device, which the library never uses: the kernel's random
// bytes through getrandom (glibc 2.25).
unsigned __wrap_arc4random() {
  unsigned value;
  while (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) {
    if (errno != EINTR) std::abort();
  }
  return value;
}
}
