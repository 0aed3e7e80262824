// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "PngFile.h"

#include <png.h>

#include <climits>
#include <stdexcept>

namespace bench {

namespace {

// Frees the decoder's state on every way out; png_image_free does nothing
// once the reader has released it itself.
struct PngReader {
  png_image png{};
  PngReader() { png.version = PNG_IMAGE_VERSION; }
  ~PngReader() { png_image_free(&png); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
};

std::runtime_error readError(const std::string& path, const char* why) {
  return std::runtime_error("readPngRgb(): " + path + ": " + why);
}

}  // namespace

img::Image<img::RGB<unsigned char>> readPngRgb(const std::string& path) {
  PngReader reader;
  png_image& png = reader.png;
  if (!png_image_begin_read_from_file(&png, path.c_str())) throw readError(path, png.message);
  if (png.width > INT_MAX || png.height > INT_MAX) throw readError(path, "picture too large");
  png.format = PNG_FORMAT_RGB;
  img::Image<img::RGB<unsigned char>> rgb(static_cast<int>(png.width),
                                          static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, rgb.getWritableData(), 0, nullptr)) {
    throw readError(path, png.message);
  }
  return rgb;
}

}  // namespace bench
