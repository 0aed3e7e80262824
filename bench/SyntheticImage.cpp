// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "SyntheticImage.h"

#include <cstdint>
#include <random>

namespace bench {

namespace {

struct Colour {
  double r, g, b;
};

// A soft round bump of the given colour change, largest at its centre and 0
// from its radius on. Relative coordinates, 0 .. 1 across the picture.
struct Blob {
  double cx, cy, radius;
  Colour shift;
};

constexpr Blob blobs[] = {
    {0.30, 0.35, 0.22, {90, -40, -30}},
    {0.70, 0.60, 0.28, {-50, 60, 40}},
    {0.45, 0.80, 0.15, {20, 30, -80}},
};

// Only + - * /, so the scene is the same bytes on every machine.
Colour sceneAt(double u, double v) {
  Colour c{40 + 120 * u, 70 + 90 * v, 170 - 110 * u * v};
  for (const Blob& blob : blobs) {
    const double du = u - blob.cx, dv = v - blob.cy;
    const double t = (du * du + dv * dv) / (blob.radius * blob.radius);
    if (t < 1) {
      const double weight = (1 - t) * (1 - t);
      c.r += weight * blob.shift.r;
      c.g += weight * blob.shift.g;
      c.b += weight * blob.shift.b;
    }
  }
  return c;
}

unsigned char toByte(double channel) {
  if (channel <= 0) return 0;
  if (channel >= 255) return 255;
  return static_cast<unsigned char>(channel + 0.5);
}

// Noise of up to ±noiseAmplitude per channel from the generator's raw
// output, whose sequence the language fixes for a given seed.
constexpr int noiseAmplitude = 80;

double noise(std::mt19937& generator) {
  return static_cast<int>(generator() % (2 * noiseAmplitude + 1)) - noiseAmplitude;
}

}  // namespace

const char* textureName(Texture texture) {
  return texture == Texture::smooth ? "smooth" : "noisy";
}

img::Image<img::RGB<unsigned char>> makeSyntheticImage(int width, int height, Texture texture) {
  img::Image<img::RGB<unsigned char>> image(width, height);
  img::RGB<unsigned char>* out = image.getWritableData();
  std::mt19937 generator(20240601u);
  for (int y = 0; y < height; ++y) {
    const double v = (y + 0.5) / height;
    for (int x = 0; x < width; ++x) {
      Colour c = sceneAt((x + 0.5) / width, v);
      if (texture == Texture::noisy) {
        c.r += noise(generator);
        c.g += noise(generator);
        c.b += noise(generator);
      }
      *out++ = {toByte(c.r), toByte(c.g), toByte(c.b)};
    }
  }
  return image;
}

}  // namespace bench
