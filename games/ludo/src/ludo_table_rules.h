#pragma once
// The table's rules that need no scene: which seat a seat view shows, the match clock's and the
// start countdown's texts, the side of a score popup, the height of the move-number list and the
// prize text of a result row.
//
// Rules:
// - Seat view k shows seat (s + k) mod 4 for the own seat s; an own seat outside 0 to 3 seats
//   nobody beyond view 0.
// - The clock shows whole minutes and seconds, two digits each ("09:59"); no text once the minutes
//   would be negative.
// - A score popup goes right for home "1" with 9 to 13, "2" with 48 to 51 or 0, "3" with 35 to 39
//   and "4" with 22 to 26; left otherwise.

#include <optional>
#include <string>
#include <string_view>

namespace LudoClassic {

std::optional<int> seatOfView(int ownSeat, int view);
std::optional<std::string> clockText(double secondsLeft);
std::string countdownText(int secondsLeft);
bool scorePopupOnRight(std::string_view homeName, int value);
float moveListHeight(int count);
// "₹" and the amount in its shortest decimal text (100 → "₹100", 12.5 → "₹12.5").
std::string prizeText(double amount);

}  // namespace LudoClassic
