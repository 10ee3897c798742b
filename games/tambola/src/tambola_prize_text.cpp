#include "tambola_prize_text.h"

#include <cmath>
#include <string>

#include "tolvi/core/format.h"

namespace Tambola {

namespace {

// Whole prizes and counts are the common case: their text is the integer's.
template <class F>
std::string shortest(F value) {
  if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < F(1e6)) {
    return std::to_string(static_cast<long long>(value));
  }
  return tolvi::core::formatGeneral(value);
}

}  // namespace

std::string shortestDecimal(float value) { return shortest(value); }

std::string shortestDecimal(double value) { return shortest(value); }

std::string prizeText(float value) { return std::string(kCoinIcon) + shortestDecimal(value); }

}  // namespace Tambola
