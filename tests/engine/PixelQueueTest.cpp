#include "engine/PixelQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>
#include <vector>

#include "engine/Pixel.h"
#include "engine/PixelPtrCompare.h"

namespace {

// Pixels that only carry a key; x holds a name to report the order by.
struct Keyed {
  explicit Keyed(const std::vector<double>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      pixels.emplace_back(static_cast<int>(i), 0, 0.0f, nullptr);
      pixels.back().distance = keys[i];
    }
  }
  Pixel<float>* operator[](std::size_t i) { return &pixels[i]; }
  std::deque<Pixel<float>> pixels;  // stable addresses
};

std::vector<int> drain(PixelQueue<float>& queue) {
  std::vector<int> out;
  while (!queue.empty())
    out.push_back(queue.pop()->x);
  return out;
}

TEST(PixelPtrCompare, OrdersByGreaterKey) {
  Keyed p({1.0, 2.0, 2.0});
  const PixelPtrCompare<float> greater;
  EXPECT_TRUE(greater(p[1], p[0]));
  EXPECT_FALSE(greater(p[0], p[1]));
  EXPECT_FALSE(greater(p[1], p[2]));
}

TEST(PixelQueue, StartsEmptyAndCountsEntries) {
  Keyed p({3.0, 1.0, 2.0});
  PixelQueue<float> queue;
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(queue.size(), 0u);
  for (std::size_t i = 0; i < 3; ++i)
    queue.push(p[i]);
  EXPECT_FALSE(queue.empty());
  EXPECT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue.pop(), p[1]);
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
    PixelQueue<float> queue;
    for (int i = 0; i < c.count; ++i)
      queue.push(p[i]);
    EXPECT_EQ(drain(queue), c.order) << c.count << " equal keys";
  }
}

TEST(PixelQueue, TiesAmongMixedKeysAndInterleavedPops) {
  // a b c d e f
  Keyed p({1.0, 1.0, 0.0, 1.0, 1.0, 0.5});
  PixelQueue<float> queue;
  queue.push(p[0]);
  queue.push(p[1]);
  queue.push(p[2]);
  EXPECT_EQ(queue.pop(), p[2]);
  queue.push(p[3]);
  queue.push(p[4]);
  queue.push(p[5]);
  EXPECT_EQ(drain(queue), (std::vector<int>{5, 3, 0, 1, 4}));
}

TEST(PixelQueue, GrowingExampleKeys) {
  // Keys of pixels 1, 3, 4, 5 of the 3 x 2 growing example, pushed in that order.
  Keyed p({2.0, 1.0, 30.0, 2.0});
  PixelQueue<float> queue;
  for (std::size_t i = 0; i < 4; ++i)
    queue.push(p[i]);
  EXPECT_EQ(drain(queue), (std::vector<int>{1, 0, 3, 2}));
}

TEST(PixelQueue, EveryPopTakesASmallestKey) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::vector<double> keys(1 + random() % 40);
    for (double& k : keys)
      k = static_cast<double>(random() % 10) / 4.0;  // many ties
    Keyed p(keys);
    PixelQueue<float> queue;
    std::multiset<double> inside;
    auto popAndCheck = [&] {
      const double key = queue.pop()->distance;
      ASSERT_FALSE(inside.empty());
      EXPECT_EQ(key, *inside.begin()) << "round " << round;
      inside.erase(inside.begin());
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
      queue.push(p[i]);
      inside.insert(keys[i]);
      if (random() % 3 == 0) popAndCheck();
    }
    while (!queue.empty())
      popAndCheck();
    EXPECT_TRUE(inside.empty()) << "round " << round;
  }
}

}  // namespace
