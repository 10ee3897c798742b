/*
 * Works out seats, texts and sizes from the arguments alone. The functions share no state and
 * don't call one another, so they can be used in any order.
 */
#include "ludo_table_rules.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace LudoClassic {

std::optional<int> seatOfView(int ownSeat, int view) {
  // Comes before the range check, so view 0 returns even an own seat outside 0 to 3.
  if (view == 0) return ownSeat;
  if (ownSeat < 0 || ownSeat > 3 || view < 0 || view > 3) return std::nullopt;
  return (ownSeat + view) % 4;
}

std::optional<std::string> clockText(double secondsLeft) {
  const double minutes = std::floor(secondsLeft / 60);
  const double seconds = std::floor(secondsLeft - 60 * minutes);
  if (minutes < 0) return std::nullopt;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes), static_cast<int>(seconds));
  return std::string(text);
}

std::string countdownText(int secondsLeft) { return "New Game Begin in " + std::to_string(secondsLeft) + " Seconds"; }

bool scorePopupOnRight(std::string_view homeName, int value) {
  auto within = [value](int from, int to) { return value >= from && value <= to; };
  if (homeName == "1") return within(9, 13);
  if (homeName == "2") return within(48, 51) || value == 0;
  if (homeName == "3") return within(35, 39);
  if (homeName == "4") return within(22, 26);
  return false;
}

// Eight numbers to a row, 110 per row plus 10: 8 gives 120, 9 gives 230. A count of 0 still gives
// one row, as -1 / 8 is 0.
float moveListHeight(int count) { return static_cast<float>(((count - 1) / 8 + 1) * 110 + 10); }

std::string prizeText(double amount) {
  char text[64];
  // to_chars writes no terminating zero, so the end comes from its result.
  const auto written = std::to_chars(text, text + sizeof text, amount);
  return "\u20B9" + std::string(text, written.ptr);
}

}  // namespace LudoClassic
