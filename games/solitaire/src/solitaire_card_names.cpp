/*
 * Parses card and pile names character by character, without checking their format. Both number
 * readers share one overflow-checked step, while the text helpers return new strings.
 */
#include "solitaire_card_names.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace Solitaire {

namespace {

// The cast matters because isdigit is undefined for negative char values.
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Appends a digit; false once the number leaves the 32-bit range.
bool push(std::int64_t& value, char c) {
  // The 64-bit value leaves room to compute first and test after: 2147483647 passes, 2147483648
  // fails.
  value = value * 10 + (c - '0');
  return value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

int GiveStringGetNum(std::string_view text) {
  std::int64_t value = 0;
  for (char c : text) {
    // Non-digits are skipped without ending the number, so "A1B2" gives 12, where firstRank gives
    // 1.
    if (digit(c) && !push(value, c)) return 0;
  }
  return static_cast<int>(value);
}

int firstRank(std::string_view text) {
  std::int64_t value = 0;
  bool inRun = false;
  for (char c : text) {
    if (digit(c)) {
      inRun = true;
      if (!push(value, c)) return 0;
    } else if (inRun) {
      break;
    }
  }
  return static_cast<int>(value);
}

std::string RemoveCharacter(std::string_view text, char character) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != character) out += c;
  }
  return out;
}

std::optional<std::string> colourTag(std::string_view cardName) {
  if (cardName.find("Club") != std::string_view::npos) return "BlackCard";
  if (cardName.find("Heart") != std::string_view::npos || cardName.find("Diamond") != std::string_view::npos) {
    return "RedCard";
  }
  if (cardName.find("Spade") != std::string_view::npos) return "BlackCard";
  return std::nullopt;
}

std::string suitOf(std::string_view cardName) {
  std::string out;
  for (char c : cardName) {
    // "Heart-12" becomes "Heart".
    if (!digit(c) && c != '-') out += c;
  }
  return out;
}

}  // namespace Solitaire
