/*
 * Converts between doubles and plain decimal text, and reads the server's number fields with a
 * logged fallback of 0.
 */
#include "callbreak_decimal_text.h"

#include <charconv>
#include <cmath>

#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

std::string plainDecimalText(double value) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) return "0";  // also -0
  // Fixed notation can be long: the largest double has 309 digits, and a tiny one such as
  // 2.2250738585072014e-308 needs 326 characters. Both fit in 400.
  char buffer[400];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc{}) return "0";
  return std::string(buffer, end);
}

double decimalField(std::string_view text, bool present, std::string_view field) {
  // An absent text and an unreadable one both end as an empty optional; the finite test on the
  // next line also turns away infinity and NaN.
  auto value = present ? tolvi::core::parseDouble(text) : std::nullopt;
  if (value && std::isfinite(*value)) return *value;
  tolvi::core::logError("CallBreak || " + std::string(field) +
                        (present ? " is not a decimal number: " + std::string(text) : std::string(" is missing")) +
                        " || 0 is used");
  return 0;
}

int integerField(std::string_view text, bool present, std::string_view field) {
  auto value = present ? tolvi::core::parseInt(text) : std::nullopt;
  if (value) return *value;
  tolvi::core::logError("CallBreak || " + std::string(field) +
                        (present ? " is not a whole number: " + std::string(text) : std::string(" is missing")) +
                        " || 0 is used");
  return 0;
}

}  // namespace MarloGamesCallBreak
