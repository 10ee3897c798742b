#pragma once
// Decimal texts of money and positions on the wire, in the invariant culture.

#include <string>
#include <string_view>

#include "tolvi/json/text.h"

namespace MarloGamesCallBreak {

// The shortest plain decimal text that reads back as `value`: digits, an optional "-" and ".",
// never an exponent ("10", "10.5", "0.0001"). Not-finite values give "0".
std::string plainDecimalText(double value);

// A decimal text of the server as a double. An absent text or one that is no finite number is
// logged as an error naming `field` and reads as 0, so the handler goes on with the other fields.
double decimalField(std::string_view text, bool present, std::string_view field);
// The same for a whole number (a 32-bit integer).
int integerField(std::string_view text, bool present, std::string_view field);
// The same for a text field of a record (absent when the server left it out).
inline double decimalField(const tolvi::json::Text& text, std::string_view field) {
  return decimalField(text.str(), text.present(), field);
}
inline int integerField(const tolvi::json::Text& text, std::string_view field) {
  return integerField(text.str(), text.present(), field);
}

}  // namespace MarloGamesCallBreak
