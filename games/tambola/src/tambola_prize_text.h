#pragma once
// The texts the game composes from numbers: a value in its shortest decimal form, and a prize
// label, the inline coin icon (picture 0 of the text's sprite sheet) followed by the value. Only
// these composed strings carry markup; texts from the server are shown as plain text.

#include <string>

namespace Tambola {

inline constexpr const char* kCoinIcon = "<sprite=0>";

std::string shortestDecimal(float value);
std::string shortestDecimal(double value);
std::string prizeText(float value);

}  // namespace Tambola
