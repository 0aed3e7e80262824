// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef IMG_LUV_H
#define IMG_LUV_H

#include <iosfwd>

#include "srgsegmenter_export.h"

namespace img {

// A CIE 1976 L*u*v* colour; all fields 0 by default. Exported so that library
// templates instantiated over it stay visible to users.
struct SRGSEGMENTER_EXPORT luv {
  double L = 0;
  double u = 0;
  double v = 0;
};

// Writes "[L,u,v]" with the stream's own number formatting, nothing else.
SRGSEGMENTER_EXPORT std::ostream& operator<<(std::ostream& out, const luv& colour);

}  // namespace img

#endif
