/*
 * Text helpers that need no locale: ASCII case folding, trimming, replacing, splitting, UTF-16
 * counting over UTF-8 bytes, and HTML colours. The counting functions share unitAt, which steps
 * over one character and tells its UTF-16 units, so prefixes and suffixes are cut between
 * characters. Functions returning a string_view point into the caller's text, which must outlive
 * the result.
 */
#include "tolvi/core/text_format.h"

#include <array>
#include <cmath>


namespace tolvi::core {
namespace {

// Folds ASCII letters alone; bytes of longer UTF-8 sequences pass unchanged.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Bytes of the UTF-8 sequence led by `lead`, and its UTF-16 units; a stray byte counts as one.
std::size_t sequenceBytes(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  // Leads above 0xF4 start no valid sequence, so they count as single bytes.
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  // Continuation bytes (0x80 to 0xBF) and 0xC0 and 0xC1 fall through to one byte.
  if (lead >= 0xC2) return 2;
  return 1;
}

struct Unit {
  std::size_t bytes;
  std::size_t units;
};

// Needs i < text.size(). The length is capped at the end of the text, so a four-byte lead with two
// bytes left gives two bytes and one unit.
Unit unitAt(std::string_view text, std::size_t i) {
  std::size_t bytes = std::min(sequenceBytes(static_cast<unsigned char>(text[i])), text.size() - i);
  return {bytes, bytes == 4 ? 2u : 1u};
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = upper(c);
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  int r, g, b;
};
constexpr std::array<NamedColor, 23> kNames{{
    {"black", 0, 0, 0},         {"white", 255, 255, 255},  {"red", 255, 0, 0},
    {"lime", 0, 255, 0},        {"blue", 0, 0, 255},       {"yellow", 255, 255, 0},
    {"cyan", 0, 255, 255},      {"aqua", 0, 255, 255},     {"magenta", 255, 0, 255},
    {"fuchsia", 255, 0, 255},   {"silver", 192, 192, 192}, {"gray", 128, 128, 128},
    {"grey", 128, 128, 128},    {"maroon", 128, 0, 0},     {"olive", 128, 128, 0},
    {"green", 0, 128, 0},       {"purple", 128, 0, 128},   {"teal", 0, 128, 128},
    {"navy", 0, 0, 128},        {"orange", 255, 165, 0},   {"brown", 165, 42, 42},
    {"darkblue", 0, 0, 139},    {"lightblue", 173, 216, 230},
}};

// Clamps before scaling, then rounds: 0.5 becomes 127.5 and so 128.
int channel8(float v) { return static_cast<int>(std::lround(clamp01(v) * 255.0f)); }

}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

std::string_view trimQuotes(std::string_view text) {
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);
  return text;
}

// An empty part is found in any text, even an empty one, because the loop runs at least once.
bool containsIgnoringCase(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
    if (equalsIgnoringCase(text.substr(i, part.size()), part)) return true;
  }
  return false;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty pattern would match at the same place forever.
  if (from.empty()) return std::string(text);
  std::string out;
  std::size_t at = 0;
  // The search goes on behind the match in the source, so text put in by a replacement is not
  // replaced again.
  for (std::size_t hit; (hit = text.find(from, at)) != std::string_view::npos; at = hit + from.size()) {
    out.append(text, at, hit - at);
    out += to;
  }
  out.append(text, at);
  return out;
}

// Neighbouring blanks give empty parts, and an empty text gives one empty part; the result is
// never empty.
std::vector<std::string> splitAtBlanks(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t blank; (blank = text.find(' ', at)) != std::string_view::npos; at = blank + 1) {
    parts.emplace_back(text.substr(at, blank - at));
  }
  parts.emplace_back(text.substr(at));
  return parts;
}

std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    Unit u = unitAt(text, i);
    i += u.bytes;
    units += u.units;
  }
  return units;
}

std::string_view utf16Prefix(std::string_view text, std::size_t count) {
  std::size_t i = 0, units = 0;
  while (i < text.size()) {
    Unit u = unitAt(text, i);
    // A pair that does not fit whole is left out, so the prefix may hold one unit fewer than asked
    // for.
    if (units + u.units > count) break;
    i += u.bytes;
    units += u.units;
  }
  return text.substr(0, i);
}

std::string_view lastChars(std::string_view text, std::size_t count) {
  const std::size_t total = utf16Length(text);
  if (count >= total) return text;
  // Skip the units in front; a pair that straddles the cut goes with the front.
  std::size_t skip = total - count, i = 0, units = 0;
  while (i < text.size() && units < skip) {
    Unit u = unitAt(text, i);
    i += u.bytes;
    units += u.units;
  }
  return text.substr(i);
}

std::optional<Color> parseHtmlColor(std::string_view text) {
  if (!text.empty() && text[0] == '#') {
    std::string_view hex = text.substr(1);
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    // Alpha stays 255 when the text has three or six digits.
    std::array<int, 4> c{0, 0, 0, 255};
    const std::size_t channels = shortForm ? n : n / 2;
    for (std::size_t k = 0; k < channels; ++k) {
      int v = 0;
      if (shortForm) {
        int h = hexDigit(hex[k]);
        if (h < 0) return std::nullopt;
        // Repeats the digit, as in F to FF: 15 * 17 = 255 and 8 * 17 = 136.
        v = h * 17;
      } else {
        int hi = hexDigit(hex[2 * k]), lo = hexDigit(hex[2 * k + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v = hi * 16 + lo;
      }
      c[k] = v;
    }
    return Color::rgb8(c[0], c[1], c[2], c[3]);
  }
  // Without a leading # the text is tried as a name alone, so bare hex digits give no colour.
  for (const NamedColor& named : kNames) {
    if (equalsIgnoringCase(named.name, text)) return Color::rgb8(named.r, named.g, named.b);
  }
  return std::nullopt;
}

std::string htmlColorText(Color color, bool withAlpha) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "#";
  const float channels[] = {color.r, color.g, color.b, color.a};
  for (int k = 0; k < (withAlpha ? 4 : 3); ++k) {
    const int v = channel8(channels[k]);
    // High digit first: 165 gives 10 and 5, written A5.
    out += kHex[v >> 4];
    out += kHex[v & 15];
  }
  return out;
}

}  // namespace tolvi::core
