// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "img/luv.h"

#include <ostream>

namespace img {

std::ostream& operator<<(std::ostream& out, const luv& colour) {
  return out << '[' << colour.L << ',' << colour.u << ',' << colour.v << ']';
}

}  // namespace img
