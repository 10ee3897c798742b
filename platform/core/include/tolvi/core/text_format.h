#pragma once
// Text helpers shared by the games, and colours written as text.
//
// Rules:
// - Letter case is folded for ASCII letters only.
// - Lengths and positions counted in "characters" are UTF-16 code units, as the games count them;
//   a cut never splits a surrogate pair or a UTF-8 sequence (the shorter side wins). Text is UTF-8.
// - Colour text: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case), or a
//   colour name in any letter case: black, white, red, lime, blue, yellow, cyan, aqua, magenta,
//   fuchsia, silver, gray, grey, maroon, olive, green, purple, teal, navy, orange, brown,
//   darkblue, lightblue (the HTML values). Anything else is no colour.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/core/math.h"

namespace tolvi::core {

// Every '"' at both ends removed: "\"\"{}\"" → "{}".
std::string_view trimQuotes(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// Whether `text` contains `part` regardless of letter case.
bool containsIgnoringCase(std::string_view text, std::string_view part);
// Every occurrence of `from` (not empty) replaced by `to`.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
// Parts between single blanks, empty parts kept ("a  b" → "a", "", "b").
std::vector<std::string> splitAtBlanks(std::string_view text);

std::size_t utf16Length(std::string_view text);
// The first `count` UTF-16 units (fewer when the next would split a pair).
std::string_view utf16Prefix(std::string_view text, std::size_t count);
// The last `count` UTF-16 units, the whole text when it is shorter.
std::string_view lastChars(std::string_view text, std::size_t count);

std::optional<Color> parseHtmlColor(std::string_view text);
// "#RRGGBB", or "#RRGGBBAA" with alpha; channels rounded to 0..255.
std::string htmlColorText(Color color, bool withAlpha = false);

}  // namespace tolvi::core
