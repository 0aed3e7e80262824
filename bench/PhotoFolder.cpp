// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "PhotoFolder.h"

#include <cstdlib>
#include <cstring>

namespace bench {

std::string photoFolder(int& argc, char** argv) {
  constexpr const char flag[] = "--photos=";
  std::string folder;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    // sizeof counts the terminating null, so the - 1 compares just the nine characters of the
    // prefix.
    if (std::strncmp(argv[i], flag, sizeof flag - 1) == 0) {
      folder = argv[i] + sizeof flag - 1;
    } else {
      argv[kept++] = argv[i];
    }
  }
  // Shrinking argc hides the flag from Google Benchmark, which would report it as unrecognized. An
  // empty DIR falls through to the environment.
  argc = kept;
  if (!folder.empty()) return folder;
  if (const char* environment = std::getenv("SRG_PHOTOS")) return environment;
  return SRG_PHOTO_DIR;
}

}  // namespace bench
