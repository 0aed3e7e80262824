// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_PHOTOFOLDER_H
#define BENCH_PHOTOFOLDER_H

#include <string>

namespace bench {

// The folder holding the benchmark photo: the argument of --photos=DIR if
// given (which is then taken out of argv), else the environment variable
// SRG_PHOTOS, else the build's default, the project's ../shared/photos.
std::string photoFolder(int& argc, char** argv);

}  // namespace bench

#endif
