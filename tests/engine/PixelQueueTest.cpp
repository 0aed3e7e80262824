// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "engine/PixelQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace {

using PixelQueue = srg::PixelQueue<double>;

// Pixels that only carry a key; a pixel's index names it in the order reported.
struct Keyed {
  explicit Keyed(std::vector<double> keys) : keys(std::move(keys)) {}
  void push(PixelQueue& queue, std::uint32_t pixel) const { queue.push(keys[pixel], pixel); }
  std::vector<double> keys;
};

std::vector<int> drain(PixelQueue& queue) {
  std::vector<int> out;
  while (!queue.empty())
    out.push_back(static_cast<int>(queue.pop()));
  return out;
}

TEST(PixelQueue, StartsEmptyAndCountsEntries) {
  Keyed p({3.0, 1.0, 2.0});
  PixelQueue queue;
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(queue.size(), 0u);
  for (std::uint32_t i = 0; i < 3; ++i)
    p.push(queue, i);
  EXPECT_FALSE(queue.empty());
  EXPECT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue.pop(), 1u);
  EXPECT_EQ(queue.size(), 2u);
  EXPECT_EQ(drain(queue), (std::vector<int>{2, 0}));
  EXPECT_EQ(queue.size(), 0u);
}

// Equal keys leave in the order the heap's push and pop steps give, which is
// not the order they came in.
TEST(PixelQueue, EqualKeysLeaveInHeapOrder) {
  struct Case {
    int count;
    std::vector<int> order;
  };
  const Case cases[] = {
      {4, {0, 2, 1, 3}},              // a, b, c, d -> a, c, b, d
      {6, {0, 2, 5, 4, 1, 3}},        // a..f -> a, c, f, e, b, d
      {8, {0, 2, 6, 5, 7, 4, 1, 3}},  // the 8 neighbours of a 3 x 3 centre
  };
  for (const Case& c : cases) {
    Keyed p(std::vector<double>(c.count, 5.0));
    PixelQueue queue;
    for (int i = 0; i < c.count; ++i)
      p.push(queue, static_cast<std::uint32_t>(i));
    EXPECT_EQ(drain(queue), c.order) << c.count << " equal keys";
  }
}

TEST(PixelQueue, TiesAmongMixedKeysAndInterleavedPops) {
  // a b c d e f
  Keyed p({1.0, 1.0, 0.0, 1.0, 1.0, 0.5});
  PixelQueue queue;
  p.push(queue, 0);
  p.push(queue, 1);
  p.push(queue, 2);
  EXPECT_EQ(queue.pop(), 2u);
  p.push(queue, 3);
  p.push(queue, 4);
  p.push(queue, 5);
  EXPECT_EQ(drain(queue), (std::vector<int>{5, 3, 0, 1, 4}));
}

TEST(PixelQueue, GrowingExampleKeys) {
  // Keys of pixels 1, 3, 4, 5 of the 3 x 2 growing example, pushed in that order.
  Keyed p({2.0, 1.0, 30.0, 2.0});
  PixelQueue queue;
  for (std::uint32_t i = 0; i < 4; ++i)
    p.push(queue, i);
  EXPECT_EQ(drain(queue), (std::vector<int>{1, 0, 3, 2}));
}

TEST(PixelQueue, EveryPopTakesASmallestKey) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::vector<double> keys(1 + random() % 40);
    for (double& k : keys)
      k = static_cast<double>(random() % 10) / 4.0;  // many ties
    Keyed p(keys);
    PixelQueue queue;
    std::multiset<double> inside;
    auto popAndCheck = [&] {
      const double key = p.keys[queue.pop()];
      ASSERT_FALSE(inside.empty());
      EXPECT_EQ(key, *inside.begin()) << "round " << round;
      inside.erase(inside.begin());
    };
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
      p.push(queue, i);
      inside.insert(keys[i]);
      if (random() % 3 == 0) popAndCheck();
    }
    while (!queue.empty())
      popAndCheck();
    EXPECT_TRUE(inside.empty()) << "round " << round;
  }
}

// Keys that are numbers of at least +0.0 order the same as their bit
// patterns, so a queue of the patterns, whose pops stop their walk where the
// last entry belongs, pops in exactly the same order, ties included.
TEST(PixelQueue, BitPatternKeysLeaveInTheSameOrder) {
  std::mt19937 random(3);
  for (int round = 0; round < 50; ++round) {
    PixelQueue byValue;
    srg::PixelQueue<std::uint64_t> byPattern;
    std::vector<int> fromValue, fromPattern;
    const int count = 1 + static_cast<int>(random() % 300);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(count); ++i) {
      const double key = random() % 4 == 0 ? 0.0 : static_cast<double>(random() % 7) / 3.0;
      std::uint64_t pattern;
      std::memcpy(&pattern, &key, sizeof pattern);
      byValue.push(key, i);
      byPattern.push(pattern, i);
      if (random() % 3 == 0) {
        fromValue.push_back(static_cast<int>(byValue.pop()));
        fromPattern.push_back(static_cast<int>(byPattern.pop()));
      }
    }
    while (!byValue.empty()) {
      fromValue.push_back(static_cast<int>(byValue.pop()));
      fromPattern.push_back(static_cast<int>(byPattern.pop()));
    }
    EXPECT_EQ(fromPattern, fromValue) << "round " << round;
  }
}

}  // namespace
