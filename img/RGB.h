#ifndef IMG_RGB_H
#define IMG_RGB_H

namespace img {

// Three colour channels in red, green, blue order; 0 by default.
template <typename T>
struct RGB {
  T r{};
  T g{};
  T b{};
};

// An image of RGB<unsigned char> is packed 8-bit RGB.
static_assert(sizeof(RGB<unsigned char>) == 3, "RGB<unsigned char> must be exactly three bytes");

}  // namespace img

#endif
