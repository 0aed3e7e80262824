// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_SCIKITWATERSHED_H
#define BENCH_SCIKITWATERSHED_H

#include <string>
#include <vector>

#include "SyntheticVolume.h"

namespace bench {

// scikit-image's watershed as a peer: the volume's samples and seeds are
// written once to a temporary folder, and each run() starts
// skimage_watershed.py on them in its own Python process, which times only
// the watershed calls (not reading the files nor building the markers).
class ScikitWatershed {
 public:
  // Writes the files; throws std::runtime_error if they cannot be written.
  explicit ScikitWatershed(const SyntheticVolume& volume);
  ~ScikitWatershed();
  ScikitWatershed(const ScikitWatershed&) = delete;
  ScikitWatershed& operator=(const ScikitWatershed&) = delete;

  struct Call {
    double seconds;
    double peakBytes;  // growth of the process's peak resident memory
  };

  // `calls` watershed calls with connectivity 6, 18 or 26, as the script
  // reported them. Throws std::runtime_error if the script fails.
  std::vector<Call> run(int connectivity, int calls) const;

 private:
  void removeFiles() const;

  std::string folder;
  int side;
};

}  // namespace bench

#endif
