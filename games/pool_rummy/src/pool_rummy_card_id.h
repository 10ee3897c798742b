#pragma once
// A card as the server names it: SUIT_RANK_FLAG_DECK ("C_6_J_1" the six of clubs of deck 1 as the
// deal's wild joker, "S_12_0_2" an ordinary queen of spades of deck 2), the printed jokers
// "J_J_J_1" and "J_J_J_2". Its face is named by the first three parts with every "J" read as "0"
// ("C_6_0"; "0_0_0" for a printed joker).
//
// Rules:
// - `parseCardId` takes exactly four parts: a suit S, H, D or C, a rank of decimal digits, a flag
//   "0" or "J", a deck "1" or "2"; or a printed joker. Anything else is no card (std::nullopt), so
//   a bad id from the server is logged by its caller and never drawn.

#include <optional>
#include <string>
#include <string_view>

namespace PoolRummy {

struct CardId {
  char suit = 0;  // 'S', 'H', 'D', 'C'; 0 for a printed joker
  int rank = 0;   // 0 for a printed joker
  bool wild = false;
  int deck = 0;
  bool printedJoker() const { return suit == 0; }
};

std::optional<CardId> parseCardId(std::string_view id);

// The face picture's name, or "" for a text that is no card.
std::string cardFaceName(std::string_view id);

}  // namespace PoolRummy
