// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "Resample.h"

#include <vector>

namespace bench {

namespace {

// Where one target row or column reads from: the two source indices around
// its centre and the weight of the second.
struct Tap {
  // Both are valid source indices. They coincide when first is the last index, and the weight is
  // then 0.
  int first, second;
  double weight;
};

// One tap per target index, so that resizeBilinear works out each axis once instead of for each
// pixel. Going from 4 to 2, index 0 lands at 0.5 and gives {0, 1, 0.5}. Going from 2 to 4, index 3
// lands at 1.25, is clamped to 1 and gives {1, 1, 0}.
std::vector<Tap> bilinearTaps(int source, int target) {
  std::vector<Tap> taps(static_cast<std::size_t>(target));
  for (int i = 0; i < target; ++i) {
    double position = (i + 0.5) * source / target - 0.5;
    // Enlarging puts the outermost centres outside the source. Without the clamp, -0.25 would
    // truncate to index 0 with weight -0.25 and extrapolate.
    if (position < 0) position = 0;
    if (position > source - 1) position = source - 1;
    const int first = static_cast<int>(position);
    const int second = first + 1 < source ? first + 1 : first;
    taps[static_cast<std::size_t>(i)] = {first, second, position - first};
  }
  return taps;
}

double blend(double a, double b, double weight) {
  return a + (b - a) * weight;
}

unsigned char roundToByte(double channel) {
  return static_cast<unsigned char>(channel + 0.5);
}

// The result stays below source for i < target: 5 to 3 gives 0, 2, 4. The 2LL factors make the
// products 64-bit before they can overflow int.
int nearestIndex(int i, int source, int target) {
  // floor((i + 0.5) * source / target) in integers.
  return static_cast<int>((2LL * i + 1) * source / (2LL * target));
}

}  // namespace

img::Image<img::RGB<unsigned char>> resizeBilinear(const img::Image<img::RGB<unsigned char>>& rgb,
                                                   int width, int height) {
  const std::vector<Tap> columns = bilinearTaps(rgb.getWidth(), width);
  const std::vector<Tap> rows = bilinearTaps(rgb.getHeight(), height);
  img::Image<img::RGB<unsigned char>> out(width, height);
  img::RGB<unsigned char>* target = out.getWritableData();
  const img::RGB<unsigned char>* source = rgb.getData();
  const int stride = rgb.getWidth();
  for (const Tap& row : rows) {
    const img::RGB<unsigned char>* upper = source + static_cast<std::ptrdiff_t>(row.first) * stride;
    const img::RGB<unsigned char>* lower =
        source + static_cast<std::ptrdiff_t>(row.second) * stride;
    for (const Tap& column : columns) {
      const img::RGB<unsigned char>& a = upper[column.first];
      const img::RGB<unsigned char>& b = upper[column.second];
      const img::RGB<unsigned char>& c = lower[column.first];
      const img::RGB<unsigned char>& d = lower[column.second];
      // Blends along the row first, then between the rows. With corners 0, 100 above and 100, 200
      // below, column weight 0.5 and row weight 0.25, top is 50, bottom 150 and the result 75.
      const auto channel = [&](unsigned char img::RGB<unsigned char>::*member) {
        const double top = blend(a.*member, b.*member, column.weight);
        const double bottom = blend(c.*member, d.*member, column.weight);
        return roundToByte(blend(top, bottom, row.weight));
      };
      *target++ = {channel(&img::RGB<unsigned char>::r), channel(&img::RGB<unsigned char>::g),
                   channel(&img::RGB<unsigned char>::b)};
    }
  }
  return out;
}

img::Image<unsigned char> resizeNearest(const img::Image<unsigned char>& labels, int width,
                                        int height) {
  img::Image<unsigned char> out(width, height);
  unsigned char* target = out.getWritableData();
  const unsigned char* source = labels.getData();
  for (int y = 0; y < height; ++y) {
    // Copies whole labels without mixing them: averaging 0 and 2 would invent a seed of group 1.
    const unsigned char* row =
        source + static_cast<std::ptrdiff_t>(nearestIndex(y, labels.getHeight(), height)) *
                     labels.getWidth();
    for (int x = 0; x < width; ++x)
      *target++ = row[nearestIndex(x, labels.getWidth(), width)];
  }
  return out;
}

}  // namespace bench
