// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

// srg_luv_corrections FILE: writes to FILE the source of
// img::detail::lightnessRootCorrections, the Y of 8-bit colours for which
// this machine's pow(Y, 1/3) is not the nearest double, as found by
// comparing it with img::detail::powOneThird on every such Y. Run on x86-64
// Linux with glibc, where the library's L*u*v* values were fixed:
//
//   build/bench/tools/srg_luv_corrections img/LightnessRootCorrections.cpp
//
// Fails, writing nothing, if powOneThird cannot round some Y with certainty
// (its power found too close to a midpoint) or if pow gives neither of the
// two doubles around the power.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "PlatformConversions.h"
#include "img/RoundedPowers.h"
#include "support/FloatBits.h"

namespace {

using img::detail::PowerParts;
using support::bitsOf;

// powOneThirdParts is good to 2^-95 relative, below 2^-42 of a gap.
constexpr double kCertain = 0x1p-40;

// The Y of every colour that takes the cube-root branch, ascending, once each.
std::vector<double> rootBranchYs() {
  std::vector<double> ys;
  for (std::uint32_t i = 0; i < tools::kColourCount; ++i) {
    const double Y = tools::xyzOf(tools::colourNumber(i)).Y;
    if (Y >= img::detail::kEpsilon) ys.push_back(Y);
  }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  return ys;
}

// Distance of nearest + rest from the midpoint between nearest and farther,
// in units of their gap.
double fromMidpoint(const PowerParts& power) {
  const double gap = std::fabs(img::detail::farther(power) - power.nearest);
  return std::fabs(gap / 2 - std::fabs(power.rest)) / gap;
}

void writeList(std::ostream& out, const char* name, const std::vector<std::uint64_t>& keys) {
  out << "constexpr std::uint64_t " << name << "[] = {\n";
  for (std::size_t i = 0; i < keys.size(); i += 4) {
    out << "   ";
    for (std::size_t j = i; j < std::min(i + 4, keys.size()); ++j) {
      char text[24];
      std::snprintf(text, sizeof text, " 0x%016llxu,", static_cast<unsigned long long>(keys[j]));
      out << text;
    }
    out << "\n";
  }
  out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: srg_luv_corrections FILE\n";
    return 2;
  }
  const std::vector<double> ys = rootBranchYs();
  std::vector<std::uint64_t> farther;
  double widest = 0, closest = 1;
  for (const double Y : ys) {
    const PowerParts root = img::detail::powOneThirdParts(Y);
    closest = std::min(closest, fromMidpoint(root));
    if (img::detail::nearMidpoint(root, kCertain)) {
      std::cerr << "srg_luv_corrections: cannot round the root of " << Y << " with certainty\n";
      return 1;
    }
    const double platform = tools::platformRoot(Y);
    if (platform == root.nearest) continue;
    if (platform != img::detail::farther(root)) {
      std::cerr << "srg_luv_corrections: pow of " << Y << " is neither double around it\n";
      return 1;
    }
    farther.push_back(bitsOf(Y));
    widest = std::max(widest, fromMidpoint(root));
  }
  // Look-ups within the least power of two beyond the widest distance found.
  double width = 0x1p-20;
  while (width <= widest)
    width *= 2;
  for (const std::uint64_t listed : farther) {
    const double Y = support::fromBits(listed);
    if (!img::detail::nearMidpoint(img::detail::powOneThirdParts(Y), width) ||
        !img::detail::nearMidpoint(img::detail::roughPowOneThirdParts(Y),
                                   width + img::detail::roughError)) {
      std::cerr << "srg_luv_corrections: the root of " << Y << " would not be looked up\n";
      return 1;
    }
  }

  std::ostringstream out;
  out << "// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors\n"
         "// SPDX-License-Identifier: Apache-2.0\n\n"
         "// Made by srg_luv_corrections (tools/luv/MakeCorrections.cpp); do not edit.\n"
         "// The Y of 8-bit colours whose root in the L* formula is the farther of\n"
         "// the two doubles around the power: "
      << farther.size() << " of " << ys.size()
      << ".\n\n"
         "#include <iterator>\n\n"
         "#include \"img/LightnessRoot.h\"\n\n"
         "namespace img::detail {\n"
         "namespace {\n\n";
  writeList(out, "farther", farther);
  char widthText[32];
  std::snprintf(widthText, sizeof widthText, "%a", width);
  out << "\n}  // namespace\n\n"
         "const RootCorrections lightnessRootCorrections{farther, std::size(farther), "
      << widthText << "};\n\n}  // namespace img::detail\n";

  std::ofstream file(argv[1], std::ios::binary);
  file << out.str();
  if (!file.flush()) {
    std::cerr << "srg_luv_corrections: cannot write " << argv[1] << "\n";
    return 1;
  }
  std::cout << ys.size() << " values of Y; pow(Y, 1/3) is the farther double for " << farther.size()
            << "; the closest to a midpoint lies " << closest
            << " gaps from it; the corrections lie within " << widest << " gaps (look-ups within "
            << width << ")\n";
  return 0;
}
