// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// srg_bench: the synthetic engine benchmarks, then, when the photo is found,
// the photo, throughput, seed-group and grey benchmarks, then the volumes, and a
// summary at the end.
// Google Benchmark's flags apply; --photos=DIR names the photo folder.

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "Benchmarks.h"
#include "PhotoFolder.h"
#include "PhotoSet.h"
#include "SummaryReporter.h"

namespace {

bool isFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The photo and its seeds, or null with a message when either is missing.
std::unique_ptr<bench::PhotoSet> loadPhotos(const std::string& folder) {
  for (const char* file : {"oi.png", "oi-seeds.png"}) {
    if (!isFile(folder + "/" + file)) {
      std::cout << "photo rows skipped: " << folder << "/" << file
                << " not found (set SRG_PHOTOS or pass --photos=DIR)\n";
      return nullptr;
    }
  }
  auto photos = std::make_unique<bench::PhotoSet>(folder);
  std::cout << "photo: " << folder << "/oi.png, " << photos->native().name << "\n";
  return photos;
}

}  // namespace

int main(int argc, char** argv) try {
  const std::string folder = bench::photoFolder(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  bench::registerProcessImageBenchmarks();
  const std::unique_ptr<bench::PhotoSet> photos = loadPhotos(folder);
  if (photos) {
    bench::registerPhotoBenchmarks(*photos);
    bench::registerThroughputBenchmarks(*photos);
    bench::registerSeedGroupBenchmarks(*photos);
    bench::registerGreyPhotoBenchmarks(*photos);
  }
  bench::registerColourBenchmarks(photos.get());
  bench::VolumeSet volumes;
  bench::registerVolumeBenchmarks(volumes);
  bench::DenseVolumeSet denseVolumes;
  bench::registerDenseVolumeBenchmarks(denseVolumes);
  // Colour only on a terminal: a report written to a file stays plain text.
  bench::SummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                        : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "srg_bench: " << error.what() << "\n";
  return 1;
}
