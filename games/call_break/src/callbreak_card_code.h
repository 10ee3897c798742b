#pragma once
// Call Break card codes: the suit letter ("S" spades, the trump, "H", "C", "D"), "-" and the rank
// number in decimal, the ace written 1. The same text is the wire value, the picture's name and
// the card element's name. A seat without a card on the table is written "U-0".
//
// Rules:
// - A code reads only when its second character is "-" and everything from the third character
//   on is a decimal number, so reading the rank from the third character and reading the number
//   after the "-" always agree; anything else is no code.
// - The power of a card is its rank, except that the ace (1) counts 14, above every other card of
//   its suit.
// - A card of the pack has one of the four suits and a rank from 1 to 13. Codes that read but are
//   no card of the pack ("Z-9", "H-15", "S-0") count neither in the table's power nor in the own
//   hand.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MarloGamesCallBreak {

inline constexpr std::string_view kSpades = "S";
// A dealt hand holds this many cards; a longer hand from the server shows its first ones only.
inline constexpr int kHandCards = 13;

struct CardCode {
  std::string suit;  // the first character
  int rank = 0;      // the number as written (ace 1)

  static std::optional<CardCode> parse(std::string_view code);
  int power() const { return rank == 1 ? 14 : rank; }
  bool inPack() const;
  std::string text() const { return suit + "-" + std::to_string(rank); }
};

// The highest power among `cards` of `suit`, 0 when there is none. Codes that are no card of the
// pack are logged and skipped.
int highestPowerOfSuit(const std::vector<std::string>& cards, std::string_view suit);
// A trick is trumped when the led suit is not spades and a spade lies on the table.
bool isTrumpedTrick(const std::vector<std::string>& cards, std::string_view ledSuit);

}  // namespace MarloGamesCallBreak
