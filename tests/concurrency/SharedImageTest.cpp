// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// One image shared by threads: copies made, assigned, written and dropped on
// several threads at once, and engines on several threads segmenting the same
// image. The block's count of holders must end where it started, and no
// thread may see another's writes. Under ThreadSanitizer (the tsan preset) a
// count changed without atomics shows up as a data race.

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "engine/SRG.h"
#include "img/Image.h"
#include "img/luv.h"

namespace {

constexpr int threadCount = 8;

// Runs work(t) on threads t = 0 .. threadCount - 1, released together.
template <typename Work>
void onThreads(Work work) {
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&go, &work, t] {
      while (!go.load(std::memory_order_acquire))
        std::this_thread::yield();
      work(t);
    });
  }
  go.store(true, std::memory_order_release);
  for (std::thread& thread : threads)
    thread.join();
}

img::Image<img::luv> rampImage(int width, int height) {
  img::Image<img::luv> image(width, height);
  img::luv* data = image.getWritableData();
  for (int i = 0; i < width * height; ++i)
    data[i] = img::luv{static_cast<double>(i % 97), static_cast<double>(i % 13), 0.5 * (i % 7)};
  return image;
}

TEST(ConcurrentImageSharing, CopiesOnThreadsKeepTheCountAndDetachAlone) {
  const img::Image<img::luv> shared = rampImage(16, 16);
  const img::luv first = shared.getData()[0];
  std::vector<int> wrongWrites(threadCount, 0);
  onThreads([&](int t) {
    for (int round = 0; round < 300; ++round) {
      img::Image<img::luv> copy(shared);
      img::Image<img::luv> assigned;
      assigned = copy;
      // A write detaches this thread's copy alone; the others keep reading
      // the shared block unchanged.
      img::luv* own = copy.getWritableData();
      own[0].L = 1000.0 + t;
      wrongWrites[t] += copy.getData() == shared.getData();
      wrongWrites[t] += assigned.getData()[0].L != first.L;
      wrongWrites[t] += copy.getRefCount() != 1;
    }
  });
  for (int t = 0; t < threadCount; ++t)
    EXPECT_EQ(wrongWrites[t], 0) << "thread " << t;
  EXPECT_EQ(shared.getRefCount(), 1);
  EXPECT_EQ(shared.getData()[0].L, first.L);
}

// Engines that share the image they segment: each keeps a shared copy for its
// run and lets it go at the next run or its end.
TEST(ConcurrentImageSharing, EnginesOnThreadsSegmentOneImage) {
  const img::Image<img::luv> shared = rampImage(40, 30);
  const auto labelsOf = [&shared](int t) {
    SRG<img::luv> engine;
    engine.addSeedGroup();
    engine.addSeedGroup();
    engine.addSeed(0, static_cast<unsigned>(t), 0);
    engine.addSeed(1, 39, 29);
    engine.processImage(shared, false);
    const img::Image<int> labels = engine.getLabelTesselation();
    return std::vector<int>(labels.getData(), labels.getData() + labels.getSize());
  };
  std::vector<std::vector<int>> alone;
  for (int t = 0; t < threadCount; ++t)
    alone.push_back(labelsOf(t));

  std::vector<int> differing(threadCount, 0);
  onThreads([&](int t) {
    for (int round = 0; round < 20; ++round)
      differing[t] += labelsOf(t) != alone[static_cast<std::size_t>(t)];
  });
  for (int t = 0; t < threadCount; ++t)
    EXPECT_EQ(differing[t], 0) << "thread " << t;
  EXPECT_EQ(shared.getRefCount(), 1);
}

}  // namespace
