/*
 * Turns UTF-8 strings, with or without inline markup, into flat lists of TextItem, where an item
 * is one code point or one sprite together with the bold and colour in force at that spot.
 * parseRichText scans from one '<' to the next, keeps a bold depth and a colour stack as it goes,
 * and sends the text between tags through decodeUtf8. Malformed input is kept visible instead of
 * failing: bad bytes become U+FFFD and unrecognised tags come out as literal text. escapeMarkup
 * prepares foreign text so that the parser gives it back unchanged.
 */
#include "tolvi/ui/rich_text.h"

#include <array>
#include <charconv>
#include <utility>

namespace tolvi::ui {

// Each step pushes one code point and consumes at least one byte, so the loop ends on malformed
// input too, and the byte count is enough to reserve.
std::vector<char32_t> decodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The sequence length comes from the lead byte's top bits: 0xE2 >> 4 is 14, so three bytes. A
    // stray continuation byte such as 0x82 matches no pattern and gets 0.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Strips the length bits and keeps the payload. For E2 82 AC, c goes 0x2, 0x82, 0x20AC as the
    // loop shifts in six bits per continuation byte.
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((n >> 6) != 2) {
        ok = false;
        break;
      }
      c = (c << 6) | (n & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips just the lead byte, so the byte that broke the sequence is looked at again as a
      // possible start: C3 41 gives U+FFFD and then 'A'.
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

// Inverse of decodeUtf8 for one code point. The value is not validated; its size alone picks the
// length. 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Exact, case-sensitive lookup: "Red" finds nothing.
std::optional<Color> namedColor(std::string_view name) {
  static const std::array<std::pair<std::string_view, Color>, 23> kNames{{
      {"aqua", Color::rgb8(0, 255, 255)},     {"black", Color::rgb8(0, 0, 0)},
      {"blue", Color::rgb8(0, 0, 255)},       {"brown", Color::rgb8(165, 42, 42)},
      {"cyan", Color::rgb8(0, 255, 255)},     {"darkblue", Color::rgb8(0, 0, 160)},
      {"fuchsia", Color::rgb8(255, 0, 255)},  {"green", Color::rgb8(0, 128, 0)},
      {"grey", Color::rgb8(128, 128, 128)},   {"gray", Color::rgb8(128, 128, 128)},
      {"lightblue", Color::rgb8(173, 216, 230)}, {"lime", Color::rgb8(0, 255, 0)},
      {"magenta", Color::rgb8(255, 0, 255)},  {"maroon", Color::rgb8(128, 0, 0)},
      {"navy", Color::rgb8(0, 0, 128)},       {"olive", Color::rgb8(128, 128, 0)},
      {"orange", Color::rgb8(255, 165, 0)},   {"purple", Color::rgb8(128, 0, 128)},
      {"red", Color::rgb8(255, 0, 0)},        {"silver", Color::rgb8(192, 192, 192)},
      {"teal", Color::rgb8(0, 128, 128)},     {"white", Color::rgb8(255, 255, 255)},
      {"yellow", Color::rgb8(255, 255, 0)},
  }};
  for (const auto& [n, c] : kNames) {
    if (n == name) return c;
  }
  return std::nullopt;
}

namespace {
// Accepts "#RRGGBB" and "#RRGGBBAA". With six digits the loop runs three times and alpha keeps its
// preset 255, so "#ff8000" gives 255, 128, 0, 255.
std::optional<Color> hexColor(std::string_view v) {
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
  int parts[4] = {0, 0, 0, 255};
  for (std::size_t k = 0; k * 2 + 1 < v.size(); ++k) {
    const char* first = v.data() + 1 + k * 2;
    auto [p, ec] = std::from_chars(first, first + 2, parts[k], 16);
    // from_chars stops quietly at the first character that is not a digit, so "1g" parses as 1;
    // checking the end pointer rejects it.
    if (ec != std::errc() || p != first + 2) return std::nullopt;
  }
  return Color::rgb8(parts[0], parts[1], parts[2], parts[3]);
}

// Removes one matching pair of quotes. A lone quote or a mismatched pair stays, and the value then
// fails the colour or number lookup.
std::string_view unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}
}  // namespace

std::vector<TextItem> plainItems(std::string_view text) {
  std::vector<TextItem> out;
  for (char32_t c : decodeUtf8(text)) out.push_back({c});
  return out;
}

// Bold and colour are tracked separately, so their tags may overlap without nesting, and a tag
// left open lasts to the end of the text.
std::vector<TextItem> parseRichText(std::string_view text, int spriteCount) {
  std::vector<TextItem> out;
  std::vector<Color> colors;
  int bold = 0;
  // Captures by reference, so a run takes the style at the moment of the call. Text before a tag
  // must therefore be emitted before the tag changes bold or colors.
  auto literal = [&](std::string_view run) {
    for (char32_t c : decodeUtf8(run)) {
      TextItem item{c};
      item.bold = bold > 0;
      if (!colors.empty()) item.color = colors.back();
      out.push_back(item);
    }
  };
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t open = text.find('<', i);
    if (open == std::string_view::npos) {
      literal(text.substr(i));
      break;
    }
    literal(text.substr(i, open - i));
    std::size_t close = text.find('>', open + 1);
    std::size_t nextOpen = text.find('<', open + 1);
    // A '<' opens a tag when a '>' follows within 64 bytes and no other '<' comes first. Otherwise
    // that one character is printed and the scan resumes just after it, so in "a < b <b>c" the
    // first '<' is text and <b> still works.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close) || close - open > 64) {
      literal(text.substr(open, 1));
      i = open + 1;
      continue;
    }
    std::string_view tag = text.substr(open + 1, close - open - 1);
    // Closing tags with nothing open match no branch below and end up as unknown, so a stray
    // "</b>" is shown as typed.
    bool known = true;
    if (tag == "b") {
      ++bold;
    } else if (tag == "/b" && bold > 0) {
      --bold;
    } else if (tag == "/color" && !colors.empty()) {
      colors.pop_back();
    } else if (tag == "lt") {
      literal("<");
    } else if (tag.starts_with("color=")) {
      std::string_view v = unquote(tag.substr(6));
      auto c = v.starts_with("#") ? hexColor(v) : namedColor(v);
      if (c) {
        colors.push_back(*c);
      } else {
        known = false;
      }
    } else if (tag.starts_with("sprite=")) {
      std::string_view v = unquote(tag.substr(7));
      int n = -1;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // The whole value must be a number below spriteCount; "3x" is refused, and a count of 0
      // turns each sprite tag into literal text.
      if (ec == std::errc() && p == v.data() + v.size() && n >= 0 && n < spriteCount) {
        TextItem item{0, n};
        item.bold = bold > 0;
        if (!colors.empty()) item.color = colors.back();
        out.push_back(item);
      } else {
        known = false;
      }
    } else {
      known = false;
    }
    if (!known) literal(text.substr(open, close - open + 1));
    i = close + 1;
  }
  return out;
}

// Just '<' needs escaping, because a '>' with no '<' before it is ordinary text to the parser.
// "a<b>" becomes "a<lt>b>", which parses back to "a<b>".
std::string escapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      out += "<lt>";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace tolvi::ui
