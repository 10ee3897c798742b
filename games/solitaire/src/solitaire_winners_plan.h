#pragma once
// What the result screen shows for a score board: the two avatar slots (0 left, 1 right), the two
// score texts, the winner badges, the crown, the ribbon and the win amount, worked out from the
// entries in order as the screen applies them.
//
// Rules:
// - "WON": the left slot, the first score, the winner badge on the left, the crown, the ribbon
//   "win" when the entry is the own player's and "loss" otherwise, the win amount.
// - Any other type: the loser badge on the right, the right slot, the second score.
// - "TIE" besides: the tie ribbon, no crown, both badges the loser's, the slot of the entry's place
//   in the list, the win amount and both scores from this entry. A win so puts the winner left
//   whatever the order; a tie keeps the list order.
// - Only two players fit: entries past the second are logged and skipped.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "solitaire_message_records.h"

namespace Solitaire {

struct WinnersPlan {
  enum class Badge { None, Winner, Loser };
  enum class Ribbon { None, Win, Loss, Tie };
  struct Slot {
    std::string userId, username, profilePic;
    bool operator==(const Slot&) const = default;
  };
  std::array<std::optional<Slot>, 2> slots;
  std::array<std::string, 2> scores;
  std::array<Badge, 2> badges{Badge::None, Badge::None};
  bool crown = false;
  Ribbon ribbon = Ribbon::None;
  std::string winAmount;  // "Win Amount₹ " and the amount; "" when no entry set it
  int winSounds = 0;      // one per entry applied
};

WinnersPlan planWinners(const ScoreData& board, const std::string& myUserId);

}  // namespace Solitaire
