#pragma once
// The rich-text subset of texts.
//
// Rules:
// - Tags: <b>…</b>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (aqua, black, blue, brown,
//   cyan, darkblue, fuchsia, green, grey, gray, lightblue, lime, magenta, maroon, navy, olive,
//   orange, purple, red, silver, teal, white, yellow) closed by </color>; <sprite=N> draws icon N
//   of the text's sprite sheet; <lt> is a literal "<".
// - Anything else that looks like a tag (unknown names, bad values, a closing tag with nothing
//   open, a sprite index outside the sheet) is shown literally, as typed.
// - Strings from outside (player names, server texts) are set with escaping: no markup in them is
//   interpreted. `escapeMarkup` does the same for a part of a composed string.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/ui/geometry.h"

namespace tolvi::ui {

struct TextItem {
  char32_t codepoint = 0;  // 0 for an inline sprite
  int sprite = -1;
  bool bold = false;
  std::optional<Color> color;
};

// `spriteCount`: the size of the sprite sheet (indices at or past it are literal text).
std::vector<TextItem> parseRichText(std::string_view text, int spriteCount);
std::vector<TextItem> plainItems(std::string_view text);
std::string escapeMarkup(std::string_view text);
std::optional<Color> namedColor(std::string_view name);
// UTF-8 decoding that replaces malformed bytes with U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t c);

}  // namespace tolvi::ui
