// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef ENGINE_SRGALGORITHM_H
#define ENGINE_SRGALGORITHM_H

#include <utility>

#include "img/Image.h"
#include "srgsegmenter_export.h"

// The interface of a seeded region growing segmenter over pixel type T;
// SRG<T> (engine/SRG.h) is its implementation and documents the behaviour.
template <typename T>
class SRGSEGMENTER_EXPORT SRGAlgorithm {
 public:
  virtual ~SRGAlgorithm() {}

  virtual int addSeedGroup() = 0;
  virtual void addSeed(unsigned group, unsigned x, unsigned y) = 0;
  virtual void addSeed(unsigned x, unsigned y) = 0;
  virtual int getSeedGroupCount() const = 0;
  virtual int getSeedCount() const = 0;
  virtual int getSeedCount(unsigned group) const = 0;

  virtual void processImage(const img::Image<T>& image, bool markBoundaries) = 0;

  virtual img::Image<int> getLabelTesselation() = 0;
  virtual img::Image<T> getColorTesselation() = 0;
  virtual img::Image<unsigned char> getContours() = 0;
  virtual int getRegionCount() = 0;
  virtual int getPixelCount(int region) = 0;
  virtual std::pair<int, int> getPixel(int region, int index) = 0;
};

#endif
