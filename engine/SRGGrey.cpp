// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// The grey engine, with its runs over the caller's own samples: SRG<float>
// and its processImage() and processVolume() over GreySamples of 8 bits,
// 16 bits and float. Its growing loops (engine/SRGGrowthVariants.h): 24 over
// float values, images' or the caller's, and 12 over each integer sample
// type, 48 in all.

#include <cstdint>

#include "engine/SRGDefinitions.h"

// Compiles the float engine and its image and volume runs over three sample types into one object
// file, so that callers can link to them without the template definitions.
template class SRG<float>;
// Instantiating the class does not instantiate its member templates, so each sample type needs its
// own line.
template void SRG<float>::processImage(const GreySamples<unsigned char>&, bool,
                                       const ProgressCallback&);
template void SRG<float>::processImage(const GreySamples<std::uint16_t>&, bool,
                                       const ProgressCallback&);
template void SRG<float>::processImage(const GreySamples<float>&, bool, const ProgressCallback&);
// A sample type added above for images still fails to link for volumes until it is listed here
// too.
template void SRG<float>::processVolume(const GreySamples<unsigned char>&, int, bool,
                                        const ProgressCallback&);
template void SRG<float>::processVolume(const GreySamples<std::uint16_t>&, int, bool,
                                        const ProgressCallback&);
template void SRG<float>::processVolume(const GreySamples<float>&, int, bool,
                                        const ProgressCallback&);
