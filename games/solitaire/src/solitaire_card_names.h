#pragma once
// What the client reads out of a card's or a pile's name. A card is named by the server's
// "cardName" ("Heart-12"): one suit word, the rank's digits and "-" characters.
//
// Rules:
// - `GiveStringGetNum`: every decimal digit of the text in order, read as one whole number; 0 when
//   there is none, and 0 (never a wrap) when the digits exceed the 32-bit range. It gives the
//   request builders' ranks and a column's number ("Column_3" → 3).
// - `firstRank`: the first run of digits (the drop check's reading), with the same limits.
// - `RemoveCharacter`: the text without every occurrence of the character.
// - `colourTag`: "BlackCard" for a name holding "Club", else "RedCard" for "Heart" or "Diamond",
//   else "BlackCard" for "Spade"; none for a name without a suit word.
// - `suitOf`: the name without its digits and "-" characters (an ace's foundation name).

#include <optional>
#include <string>
#include <string_view>

namespace Solitaire {

int GiveStringGetNum(std::string_view text);
int firstRank(std::string_view text);
std::string RemoveCharacter(std::string_view text, char character);
std::optional<std::string> colourTag(std::string_view cardName);
std::string suitOf(std::string_view cardName);

}  // namespace Solitaire
