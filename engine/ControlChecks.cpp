// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "engine/ControlChecks.h"

#include <cmath>
#include <cstddef>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

namespace srg {

namespace {

// The shortest of 15, 16 or 17 significant digits that reads back as
// `value`, with a point whatever the process's locale; NaN and the
// infinities by name, as C libraries spell them differently.
std::string numberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-infinity" : "infinity";
  std::string text;
  // Seventeen digits tell any two doubles apart, so the last pass needs no check of its own. -0.1
  // stops at 15 digits as "-0.1", while -(0.1 + 0.2) goes on to 17 as "-0.30000000000000004".
  for (int digits = 15; digits <= 17; ++digits) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(digits) << value;
    text = out.str();
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double back = 0;
    // A failed read counts as a mismatch and moves on to more digits.
    if (in >> back && back == value) break;
  }
  return text;
}

// "4 and 8", "6, 18 and 26".
template <std::size_t Count>
std::string listed(const int (&values)[Count]) {
  std::string text;
  for (std::size_t i = 0; i < Count; ++i) {
    // The last value is tested by i + 1 == Count, so with three values i = 1 adds ", " and i = 2
    // adds " and ".
    if (i > 0) text += i + 1 == Count ? " and " : ", ";
    text += std::to_string(values[i]);
  }
  return text;
}

}  // namespace

// The default, 0, passes for either kind. For an image, 6 is refused with "connectivity 6 is not
// one of 4 and 8 (or 0) for an image" after the operation.
void requireConnectivity(const char* operation, GridKind kind, int connectivity) {
  if (isValidConnectivity(kind, connectivity)) return;
  const bool volume = kind == GridKind::volume;
  throw std::invalid_argument(
      std::string(operation) + ": connectivity " + std::to_string(connectivity) +
      " is not one of " + (volume ? listed(volumeConnectivities) : listed(imageConnectivities)) +
      " (or " + std::to_string(defaultConnectivity) + ") for " +
      (volume ? "a volume" : "an image"));
}

// With no kind given, 6 passes here although an image run does not take it; only
// requireConnectivity() can tell.
void requireKnownConnectivity(const char* operation, int connectivity) {
  if (isKnownConnectivity(connectivity)) return;
  throw std::invalid_argument(std::string(operation) + ": " + std::to_string(connectivity) +
                              " is none of " + listed(imageConnectivities) + " (images), " +
                              listed(volumeConnectivities) + " (volumes) and " +
                              std::to_string(defaultConnectivity) + " (the default)");
}

// NaN fails the check's limit >= 0 like a negative does, while -0.0 and +infinity pass.
void requireGrowthLimit(const char* operation, double limit) {
  if (isValidGrowthLimit(limit)) return;
  throw std::invalid_argument(std::string(operation) +
                              ": the growth limit must be a number of at least 0, got " +
                              numberText(limit));
}

}  // namespace srg
