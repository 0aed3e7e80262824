// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// Several threads calling segment() at once, each on its own buffers, get the
// bytes that the same calls give one at a time. Built alone under
// ThreadSanitizer by the tsan preset, where any shared state the calls touch
// shows up as a data race.

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <thread>
#include <vector>

#include "bridge/JavaSrgSegmenter.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct Job {
  int width, height, mode;
  Bytes image, mask;

  Bytes run() const {
    Bytes output(mask.size(), 0x5A);
    segment(image.data(), mask.data(), output.data(), width, height, mode);
    return output;
  }
};

// Sizes from 1 x 1 to 40 x 40, every colour mode, about one seed in eight.
std::vector<Job> makeJobs(int count) {
  std::mt19937 random(11);
  std::vector<Job> jobs;
  for (int j = 0; j < count; ++j) {
    const int width = 1 + static_cast<int>(random() % 40);
    const int height = 1 + static_cast<int>(random() % 40);
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    Job job{width, height, j % 3, Bytes(3 * pixels), Bytes(pixels)};
    for (unsigned char& b : job.image)
      b = static_cast<unsigned char>(random());
    for (unsigned char& m : job.mask)
      m = random() % 8 == 0 ? static_cast<unsigned char>(1 + random() % 2) : 0;
    jobs.push_back(std::move(job));
  }
  return jobs;
}

TEST(ConcurrentSegment, ThreadsGetTheSameBytesAsOneCallAtATime) {
  constexpr int threadCount = 8;
  const std::vector<Job> jobs = makeJobs(48);
  std::vector<Bytes> alone;
  for (const Job& job : jobs)
    alone.push_back(job.run());

  // Every thread runs every job, each starting at a different one.
  std::vector<std::vector<Bytes>> results(threadCount);
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&, t] {
      for (std::size_t i = 0; i < jobs.size(); ++i)
        results[t].push_back(jobs[(i + t * 5) % jobs.size()].run());
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  for (int t = 0; t < threadCount; ++t) {
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      const std::size_t job = (i + t * 5) % jobs.size();
      EXPECT_EQ(results[t][i], alone[job]) << "thread " << t << ", job " << job;
    }
  }
}

}  // namespace
