#include "EngineImage.h"

#include "img/ColorConversion.h"

namespace bench {

namespace {

// An image of rgb's size whose every element is convert(rgb element).
template <typename T, typename Convert>
img::Image<T> mapPixels(const img::Image<img::RGB<unsigned char>>& rgb, Convert convert) {
  img::Image<T> out(rgb.getWidth(), rgb.getHeight());
  const img::RGB<unsigned char>* in = rgb.getData();
  T* values = out.getWritableData();
  for (unsigned i = 0, n = rgb.getSize(); i < n; ++i)
    values[i] = convert(in[i]);
  return out;
}

}  // namespace

template <>
img::Image<float> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb) {
  return mapPixels<float>(rgb, [](const img::RGB<unsigned char>& c) {
    return (static_cast<float>(c.r) + c.g + c.b) / 3;
  });
}

template <>
img::Image<img::RGB<float>> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb) {
  return mapPixels<img::RGB<float>>(rgb, [](const img::RGB<unsigned char>& c) {
    return img::RGB<float>{static_cast<float>(c.r), static_cast<float>(c.g),
                           static_cast<float>(c.b)};
  });
}

template <>
img::Image<img::luv> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb) {
  return img::to_luv(rgb);
}

}  // namespace bench
