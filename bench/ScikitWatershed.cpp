// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "ScikitWatershed.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

// POSIX leaves this declaration to the program. runProgram passes it on so that the child inherits
// this process's environment.
extern char** environ;

namespace bench {

namespace {

// Each name starts with a slash because it is appended directly to folder.
const std::string valuesFile = "/values.raw";
const std::string seedsFile = "/seeds.raw";
const std::string callsFile = "/calls.txt";

// Writes the elements as they lie in memory, with no header or length, so the reader must already
// know the type and the size. T must be trivially copyable.
template <typename T>
void writeRaw(const std::string& path, const std::vector<T>& data) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data.data()),
            static_cast<std::streamsize>(data.size() * sizeof(T)));
  // A failed open ends up here too, since it leaves the stream in a failed state.
  if (!out) throw std::runtime_error("ScikitWatershed: cannot write " + path);
}

// (index, marker) for every seed voxel.
std::vector<std::int32_t> seedPairs(const SyntheticVolume& volume) {
  // Flat list of index and marker in turn: markers {0, 0, 1, 0, 2} give {2, 1, 4, 2}.
  std::vector<std::int32_t> pairs;
  for (std::size_t i = 0; i < volume.markers.size(); ++i) {
    if (volume.markers[i] == 0) continue;
    pairs.push_back(static_cast<std::int32_t>(i));
    pairs.push_back(volume.markers[i]);
  }
  return pairs;
}

// Runs `arguments` with its standard output in `outputPath`; returns its exit
// status, or -1 if it could not be started or ended by a signal.
int runProgram(std::vector<std::string> arguments, const std::string& outputPath) {
  // The pointers refer to the strings in arguments, which must stay unchanged until the spawn.
  // argv ends with a null pointer, as posix_spawn requires.
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child;
  // argv[0] is taken as a path; PATH is not searched.
  const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

ScikitWatershed::ScikitWatershed(const SyntheticVolume& volume) : side(volume.side) {
  // mkdtemp replaces the X's in place, so this must be a writable array, and folder is set only
  // afterwards.
  char pattern[] = "/tmp/srg-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("ScikitWatershed: mkdtemp failed");
  folder = pattern;
  // The destructor does not run for an object whose constructor throws, so the folder has to be
  // removed here.
  try {
    writeRaw(folder + valuesFile, volume.values);
    writeRaw(folder + seedsFile, seedPairs(volume));
  } catch (...) {
    removeFiles();
    throw;
  }
}

ScikitWatershed::~ScikitWatershed() {
  removeFiles();
}

// Results are ignored because a file may be absent, such as calls.txt before the first run(). The
// files go first, since rmdir takes only an empty folder.
void ScikitWatershed::removeFiles() const {
  for (const std::string* file : {&valuesFile, &seedsFile, &callsFile})
    std::remove((folder + *file).c_str());
  rmdir(folder.c_str());
}

// Waits for the script to end. Although const, each run overwrites the same calls.txt, so runs on
// one object must not overlap.
std::vector<ScikitWatershed::Call> ScikitWatershed::run(int connectivity, int calls) const {
  const std::string output = folder + callsFile;
  const int status = runProgram(
      {SRG_BENCH_PYTHON, SRG_BENCH_WATERSHED_SCRIPT, folder + valuesFile, folder + seedsFile,
       std::to_string(side), std::to_string(connectivity), std::to_string(calls)},
      output);
  if (status != 0) {
    throw std::runtime_error(std::string("ScikitWatershed: ") + SRG_BENCH_WATERSHED_SCRIPT +
                             " failed (status " + std::to_string(status) + ")");
  }
  std::ifstream in(output);
  std::vector<Call> result;
  double ms, peak;
  // Reads pairs of milliseconds and peak until the end or the first text that is not a number.
  while (in >> ms >> peak)
    result.push_back({ms * 1e-3, peak});
  // Catches a script that exits with 0 but printed too few or too many pairs.
  if (static_cast<int>(result.size()) != calls) {
    throw std::runtime_error("ScikitWatershed: the script reported " +
                             std::to_string(result.size()) + " calls of " + std::to_string(calls));
  }
  return result;
}

}  // namespace bench
