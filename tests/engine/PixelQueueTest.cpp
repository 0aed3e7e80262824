// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "engine/PixelQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The queue holds doubles, or the bit patterns of keys known to be numbers
// of at least +0.0; every case below keeps to such keys and runs on both.
template <typename Key>
Key asKey(double key) {
  if constexpr (std::is_same_v<Key, double>) {
    return key;
  } else {
    Key pattern;
    std::memcpy(&pattern, &key, sizeof pattern);
    return pattern;
  }
}

// A queue's key type and whether its entries carry a note (16 bytes) or not
// (12 bytes): the order must not depend on either.
template <typename QueueKey, bool Noted>
struct Layout {
  using Key = QueueKey;
  static constexpr bool noted = Noted;
};

struct LayoutNames {
  template <typename L>
  static std::string GetName(int) {
    return std::string(std::is_same_v<typename L::Key, double> ? "double" : "bitPattern") +
           (L::noted ? "Noted" : "Plain");
  }
};

template <typename L>
class PixelQueueOrder : public testing::Test {
 protected:
  using Key = typename L::Key;
  using Queue = srg::PixelQueue<Key, L::noted>;
  // Room for every case below.
  static constexpr std::size_t capacity = 1000;

  // Pushes pixel `pixel` with its key from `keys`; a pixel's index names it
  // in the order reported.
  static void push(Queue& queue, const std::vector<double>& keys, std::uint32_t pixel) {
    queue.push(asKey<Key>(keys[pixel]), pixel);
  }

  static std::vector<int> drain(Queue& queue) {
    std::vector<int> out;
    while (!queue.empty())
      out.push_back(static_cast<int>(queue.pop()));
    return out;
  }
};

using Layouts = testing::Types<Layout<double, true>, Layout<std::uint64_t, true>,
                               Layout<double, false>, Layout<std::uint64_t, false>>;
TYPED_TEST_SUITE(PixelQueueOrder, Layouts, LayoutNames);

TYPED_TEST(PixelQueueOrder, StartsEmptyAndEmptiesAgain) {
  const std::vector<double> keys = {3.0, 1.0, 2.0};
  typename TestFixture::Queue queue(TestFixture::capacity);
  EXPECT_TRUE(queue.empty());
  for (std::uint32_t i = 0; i < 3; ++i)
    this->push(queue, keys, i);
  EXPECT_FALSE(queue.empty());
  EXPECT_EQ(queue.top(), 1u);
  EXPECT_EQ(queue.pop(), 1u);
  EXPECT_FALSE(queue.empty());
  EXPECT_EQ(this->drain(queue), (std::vector<int>{2, 0}));
  EXPECT_TRUE(queue.empty());
  this->push(queue, keys, 0);
  EXPECT_EQ(this->drain(queue), std::vector<int>{0});
}

// Equal keys leave in the order the heap's push and pop steps give, which is
// not the order they came in.
TYPED_TEST(PixelQueueOrder, EqualKeysLeaveInHeapOrder) {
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
    const std::vector<double> keys(c.count, 5.0);
    typename TestFixture::Queue queue(TestFixture::capacity);
    for (int i = 0; i < c.count; ++i)
      this->push(queue, keys, static_cast<std::uint32_t>(i));
    EXPECT_EQ(this->drain(queue), c.order) << c.count << " equal keys";
  }
}

TYPED_TEST(PixelQueueOrder, TiesAmongMixedKeysAndInterleavedPops) {
  // a b c d e f
  const std::vector<double> keys = {1.0, 1.0, 0.0, 1.0, 1.0, 0.5};
  typename TestFixture::Queue queue(TestFixture::capacity);
  this->push(queue, keys, 0);
  this->push(queue, keys, 1);
  this->push(queue, keys, 2);
  EXPECT_EQ(queue.pop(), 2u);
  this->push(queue, keys, 3);
  this->push(queue, keys, 4);
  this->push(queue, keys, 5);
  EXPECT_EQ(this->drain(queue), (std::vector<int>{5, 3, 0, 1, 4}));
}

TYPED_TEST(PixelQueueOrder, GrowingExampleKeys) {
  // Keys of pixels 1, 3, 4, 5 of the 3 x 2 growing example, pushed in that order.
  const std::vector<double> keys = {2.0, 1.0, 30.0, 2.0};
  typename TestFixture::Queue queue(TestFixture::capacity);
  for (std::uint32_t i = 0; i < 4; ++i)
    this->push(queue, keys, i);
  EXPECT_EQ(this->drain(queue), (std::vector<int>{1, 0, 3, 2}));
}

// Random keys with many ties, pushes and pops interleaved.
TYPED_TEST(PixelQueueOrder, EveryPopTakesASmallestKey) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::vector<double> keys(1 + random() % (round < 40 ? 40 : 400));
    for (double& k : keys)
      k = static_cast<double>(random() % 10) / 4.0;  // many ties
    typename TestFixture::Queue queue(TestFixture::capacity);
    std::multiset<double> inside;
    auto popAndCheck = [&] {
      const double key = keys[queue.pop()];
      ASSERT_FALSE(inside.empty());
      EXPECT_EQ(key, *inside.begin()) << "round " << round;
      inside.erase(inside.begin());
    };
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
      this->push(queue, keys, i);
      inside.insert(keys[i]);
      if (random() % 3 == 0) popAndCheck();
    }
    while (!queue.empty())
      popAndCheck();
    EXPECT_TRUE(inside.empty()) << "round " << round;
  }
}

// A queue takes exactly its capacity: filled to it, growing in place over
// many steps of its block (3 to 5 MB here), it keeps every entry and
// refuses one more, and the keys leave in order.
TYPED_TEST(PixelQueueOrder, HoldsExactlyItsCapacity) {
  constexpr std::uint32_t count = 300000;
  std::mt19937 random(11);
  std::vector<double> keys(count);
  for (double& k : keys)
    k = static_cast<double>(random() % 1000) / 8.0;
  typename TestFixture::Queue queue(count);
  for (std::uint32_t i = 0; i < count; ++i)
    this->push(queue, keys, i);
  EXPECT_THROW(queue.push(asKey<typename TestFixture::Key>(0.0), 0), std::length_error);
  std::vector<bool> seen(count);
  double previous = 0;
  std::uint32_t popped = 0;
  while (!queue.empty()) {
    const std::uint32_t p = queue.pop();
    ASSERT_LT(p, count);
    ASSERT_FALSE(seen[p]);
    seen[p] = true;
    ASSERT_LE(previous, keys[p]);
    previous = keys[p];
    ++popped;
  }
  EXPECT_EQ(popped, count);
}

// The entry layout (16 bytes with a note, 12 without) changes no step of
// the heap: both leave in one order, ties included, over a queue that grows
// through its block's steps; the note stays with its pixel.
TEST(PixelQueue, NotedAndPlainEntriesLeaveInTheSameOrder) {
  std::mt19937 random(5);
  constexpr std::uint32_t count = 200000;
  srg::PixelQueue<std::uint64_t, true> noted(count);
  srg::PixelQueue<std::uint64_t, false> plain(count);
  std::vector<std::uint32_t> fromNoted, fromPlain;
  const auto popBoth = [&] {
    ASSERT_EQ(noted.topNote(), noted.top() * 3);
    fromNoted.push_back(noted.pop());
    fromPlain.push_back(plain.pop());
  };
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto key = asKey<std::uint64_t>(static_cast<double>(random() % 50));
    noted.push(key, i, i * 3);
    plain.push(key, i);
    if (random() % 4 == 0) popBoth();
  }
  while (!noted.empty())
    popBoth();
  EXPECT_TRUE(plain.empty());
  EXPECT_EQ(fromNoted, fromPlain);
}

// Keys that are numbers of at least +0.0 order the same as their bit
// patterns, so a queue of the patterns, whose pops stop their walk where the
// last entry belongs, pops in exactly the same order, ties included.
TEST(PixelQueue, BitPatternKeysLeaveInTheSameOrder) {
  std::mt19937 random(3);
  for (int round = 0; round < 50; ++round) {
    srg::PixelQueue<double> byValue(300);
    srg::PixelQueue<std::uint64_t> byPattern(300);
    std::vector<int> fromValue, fromPattern;
    const int count = 1 + static_cast<int>(random() % 300);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(count); ++i) {
      const double key = random() % 4 == 0 ? 0.0 : static_cast<double>(random() % 7) / 3.0;
      byValue.push(key, i);
      byPattern.push(asKey<std::uint64_t>(key), i);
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
