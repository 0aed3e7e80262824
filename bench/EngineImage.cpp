#include "EngineImage.h"

#include "img/ColorConversion.h"
#include "img/MapElements.h"

namespace bench {

template <>
img::Image<float> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb) {
  return img::mapElements<float>(rgb, [](const img::RGB<unsigned char>& c) {
    return (static_cast<float>(c.r) + c.g + c.b) / 3;
  });
}

template <>
img::Image<img::RGB<float>> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb) {
  return img::mapElements<img::RGB<float>>(rgb, [](const img::RGB<unsigned char>& c) {
    return img::RGB<float>{static_cast<float>(c.r), static_cast<float>(c.g),
                           static_cast<float>(c.b)};
  });
}

template <>
img::Image<img::luv> toEngineImage(const img::Image<img::RGB<unsigned char>>& rgb) {
  return img::to_luv(rgb);
}

}  // namespace bench
