#pragma once
// The token colours; their member names, as text, are the tags of the four home areas.

#include <array>
#include <span>
#include <string_view>

#include "tolvi/json/enum_names.h"

namespace Quelvar::Chowka_Bara {

enum class TokenType { RED = 0, BLUE = 1, YELLOW = 2, GREEN = 3 };

inline constexpr std::array<tolvi::json::EnumName<TokenType>, 4> kTokenTypeNames = {{
    {"RED", TokenType::RED}, {"BLUE", TokenType::BLUE}, {"YELLOW", TokenType::YELLOW}, {"GREEN", TokenType::GREEN}}};

constexpr std::span<const tolvi::json::EnumName<TokenType>> enumNames(TokenType) { return kTokenTypeNames; }

inline std::string_view tokenTypeName(TokenType type) { return tolvi::json::enumName(type); }

}  // namespace Quelvar::Chowka_Bara
