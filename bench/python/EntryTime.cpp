// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Times the C++ entries on inputs that bench_grow.py wrote, so that its
// grow() times have the plain C++ call beside them. Linked with the same
// static library as the Python module.
//
//   srg_entry_time photo RGB MARKERS WIDTH HEIGHT RUNS        segmentMarkers, L*u*v*
//   srg_entry_time grey16 VALUES MARKERS WIDTH HEIGHT RUNS    segmentGrey, 16-bit
//   srg_entry_time volume VALUES MARKERS SIDE NEIGHBOURS RUNS segmentGreyVolume, 16-bit
//
// Files hold native-endian arrays (bytes, uint16, int32 markers). Prints the
// milliseconds of each run, one a line. Each run makes its labels afresh, as
// grow() returns a new array (uninitialised, as numpy's).

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/SegmentGrey.h"
#include "bridge/SegmentMarkers.h"

namespace {

template <typename T>
std::vector<T> readArray(const std::string& path, std::size_t count) {
  std::vector<T> values(count);
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(count * sizeof(T)));
  if (!in)
    throw std::runtime_error("cannot read " + std::to_string(count) + " values from " + path);
  return values;
}

template <typename Call>
void timeRuns(int runs, Call&& call) {
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    call();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", took.count());
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::cerr << "usage: srg_entry_time photo|grey16|volume VALUES MARKERS A B RUNS\n";
    return 2;
  }
  const std::string kind = argv[1];
  const int a = std::atoi(argv[4]), b = std::atoi(argv[5]), runs = std::atoi(argv[6]);
  try {
    if (kind == "photo") {
      const std::size_t pixels = static_cast<std::size_t>(a) * b;
      const auto rgb = readArray<unsigned char>(argv[2], 3 * pixels);
      const auto markers = readArray<int>(argv[3], pixels);
      timeRuns(runs, [&] {
        const std::unique_ptr<int[]> labels(new int[pixels]);
        segmentMarkers(rgb.data(), markers.data(), labels.get(), a, b, MarkerOptions());
      });
    } else if (kind == "grey16") {
      const std::size_t pixels = static_cast<std::size_t>(a) * b;
      const auto values = readArray<std::uint16_t>(argv[2], pixels);
      const auto markers = readArray<int>(argv[3], pixels);
      timeRuns(runs, [&] {
        const std::unique_ptr<int[]> labels(new int[pixels]);
        segmentGrey(values.data(), markers.data(), labels.get(), a, b, GreyOptions());
      });
    } else if (kind == "volume") {
      const std::size_t voxels = static_cast<std::size_t>(a) * a * a;
      const auto values = readArray<std::uint16_t>(argv[2], voxels);
      const auto markers = readArray<int>(argv[3], voxels);
      GreyOptions options;
      options.connectivity = b;
      timeRuns(runs, [&] {
        const std::unique_ptr<int[]> labels(new int[voxels]);
        segmentGreyVolume(values.data(), markers.data(), labels.get(), a, a, a, options);
      });
    } else {
      std::cerr << "srg_entry_time: unknown kind " << kind << "\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "srg_entry_time: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
