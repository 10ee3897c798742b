/*
 * Folds the score entries, in list order, into one plan for the result screen; later entries
 * overwrite what earlier ones set, so the order of the loop matters.
 */
#include "solitaire_winners_plan.h"

#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Solitaire {

namespace core = tolvi::core;

namespace {

constexpr std::size_t kSlots = 2;

std::string amount(double value) { return "Win Amount" + std::string(core::kRupeeSign) + " " + core::formatGeneral(value); }

}  // namespace

WinnersPlan planWinners(const ScoreData& board, const std::string& myUserId) {
  using Badge = WinnersPlan::Badge;
  WinnersPlan plan;
  if (board.scoreDetails.size() > kSlots) {
    core::logError("NewWinningScreenHandler || SetWinnersDataA || " + std::to_string(board.scoreDetails.size()) +
                   " results for two places: the ones past the second are skipped");
  }
  // Bounded by both the list and the two places, so an empty list returns the default plan.
  for (std::size_t i = 0; i < board.scoreDetails.size() && i < kSlots; ++i) {
    const ScoreDetail& e = board.scoreDetails[i];
    const WinnersPlan::Slot slot{e.userId, e.username, e.profilePic};
    const std::string score = core::formatGeneral(e.score);
    ++plan.winSounds;
    if (e.winType == "WON") {
      plan.slots[0] = slot;
      plan.scores[0] = score;
      plan.badges[0] = Badge::Winner;
      plan.crown = true;
      plan.ribbon = e.userId == myUserId ? WinnersPlan::Ribbon::Win : WinnersPlan::Ribbon::Loss;
      plan.winAmount = amount(e.winningAmount);
      continue;
    }
    plan.badges[1] = Badge::Loser;
    plan.slots[1] = slot;
    plan.scores[1] = score;
    if (e.winType == "TIE") {
      plan.ribbon = WinnersPlan::Ribbon::Tie;
      plan.crown = false;
      plan.badges = {Badge::Loser, Badge::Loser};
      // Puts back the list order that the right-slot write above disturbs. For ties A then B, A
      // fills both slots, then B replaces the right one, leaving A left and B right. The scores
      // shown are those of the last tie entry.
      plan.slots[i] = slot;
      plan.winAmount = amount(e.winningAmount);
      plan.scores = {score, score};
    }
  }
  return plan;
}

}  // namespace Solitaire
