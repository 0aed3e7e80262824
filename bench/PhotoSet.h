// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_PHOTOSET_H
#define BENCH_PHOTOSET_H

#include <map>
#include <string>
#include <utility>

#include "img/Image.h"
#include "img/RGB.h"

namespace bench {

// A picture and its seed mask (0 no seed, 1 or 2 a seed of that group), in
// the byte layout segment() takes.
struct Photo {
  std::string name;  // "WIDTHxHEIGHT"
  img::Image<img::RGB<unsigned char>> rgb;
  img::Image<unsigned char> mask;
};

// The benchmark photo oi.png with its seeds oi-seeds.png, read from one
// folder, and resized copies of it made on first use and kept.
class PhotoSet {
 public:
  // Reads both files; throws std::runtime_error if either cannot be read or
  // their sizes differ.
  explicit PhotoSet(const std::string& folder);

  const Photo& native() const { return original; }

  // The photo at width x height: itself at its own size, else resized, the
  // picture bilinearly and the seeds by nearest neighbour.
  const Photo& at(int width, int height);

 private:
  Photo original;
  std::map<std::pair<int, int>, Photo> copies;
};

// Seeds as the demo reads them from a painted picture: strong red
// (r >= 200, g <= 60, b <= 60) is group 1, strong blue (b >= 200, r <= 60,
// g <= 60) group 2, anything else no seed.
img::Image<unsigned char> seedMaskOf(const img::Image<img::RGB<unsigned char>>& painted);

// "WIDTHxHEIGHT".
std::string sizeName(int width, int height);

}  // namespace bench

#endif
