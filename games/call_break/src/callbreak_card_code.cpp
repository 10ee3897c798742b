/*
 * Reads card texts and judges the cards on the table. Both table functions go through parse and
 * inPack, so a text that fails either one never counts.
 */
#include "callbreak_card_code.h"

#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

std::optional<CardCode> CardCode::parse(std::string_view code) {
  // Three characters leave room for at least one digit after the dash.
  if (code.size() < 3 || code[1] != '-') return std::nullopt;
  const std::string_view number = code.substr(2);
  for (char c : number) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  auto rank = tolvi::core::parseInt(number);
  if (!rank) return std::nullopt;
  return CardCode{std::string(code.substr(0, 1)), *rank};
}

bool CardCode::inPack() const {
  return (suit == "S" || suit == "H" || suit == "C" || suit == "D") && rank >= 1 && rank <= 13;
}

int highestPowerOfSuit(const std::vector<std::string>& cards, std::string_view suit) {
  int highest = 0;
  for (const std::string& text : cards) {
    auto card = CardCode::parse(text);
    if (!card || !card->inPack()) {
      // An empty seat reads as suit U with rank 0, fails inPack and is passed over without an
      // error.
      if (text == "U-0") continue;
      tolvi::core::logError("CallBreak card || not a card code on the table: " + text);
      continue;
    }
    // With S-13 and S-1 on the table, spades give 14, from the ace.
    if (card->suit == suit && card->power() > highest) highest = card->power();
  }
  return highest;
}

bool isTrumpedTrick(const std::vector<std::string>& cards, std::string_view ledSuit) {
  if (ledSuit == kSpades) return false;
  for (const std::string& text : cards) {
    if (auto card = CardCode::parse(text); card && card->inPack() && card->suit == kSpades) return true;
  }
  return false;
}

}  // namespace MarloGamesCallBreak
