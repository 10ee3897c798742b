#pragma once
// Both players' progress to the upper bonus (a number and a ring counting up to the upper total,
// at most 63, with a tick and, for the own side, a celebration) and the opponent's sheet.
//
// Rules:
// - A count runs 0.05 s of real time per value from the last counted total; a total that is not a
//   decimal integer is logged and stops the update there.
// - A rejoin sheet above 62 shows the tick at once, without counting; no celebration while the
//   rejoin flag is set.

#include <array>
#include <memory>
#include <vector>

#include "yahtzee_message_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Yahtzee {

class Yahtzee_Bonus_Board
    : public tolvi::core::SingleComponent<Yahtzee_Bonus_Board, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr int kBonusAt = 63;
  static constexpr double kStep = 0.05;
  static Yahtzee_Bonus_Board* instance() { return current(); }

  // ---- parts (the scene's); index 0 the own side, 1 the opponent ----
  std::array<tolvi::ui::Text*, 2> Bonus_Score{};
  std::array<tolvi::ui::Image*, 2> Bonus_fill_Circle{};
  std::array<tolvi::core::Object*, 2> BonusCheck{}, BonusCircle{}, Bonus_Particle{};
  tolvi::core::Object *Bonus_Txt = nullptr, *BonusParticle = nullptr;
  std::vector<tolvi::ui::Text*> OpponentScoreTxt;
  std::shared_ptr<tolvi::ui::Sprite> Locked_Sprite, UnSelected_Sprite;

  // ---- state ----
  bool isBonus_Acheived = false, isOpponentBonus_Acheived = false;
  int celebrations = 0;

  // The own sheet's upper-bonus step.
  void SelfBonus(const Score& score);
  // The opponent's sheet: its rows, their looks and its count.
  void Opponent_Score_Initialize(const OpponentScore& score);
  void ResetForNewMatch();

 private:
  void Bonusscore(int points, int bonuspoints, std::size_t index);
  void Bonus_Anim();
  void Bonus_Panel();
  tolvi::core::RoutineHandle count_[2];
};

}  // namespace Yahtzee
