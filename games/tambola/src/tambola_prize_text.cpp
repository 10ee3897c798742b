#include "tambola_prize_text.h"

#include "tolvi/core/format.h"

namespace Tambola {

std::string shortestDecimal(float value) { return tolvi::core::formatGeneral(value); }

std::string shortestDecimal(double value) { return tolvi::core::formatGeneral(value); }

std::string prizeText(float value) { return std::string(kCoinIcon) + shortestDecimal(value); }

}  // namespace Tambola
