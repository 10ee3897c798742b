/*
 * Holds the play side that does nothing, and hands out its one shared instance.
 */
#include "yahtzee_play_table.h"

namespace Yahtzee {

namespace {

// Each operation of the interface needs an override here; without it the class stays abstract and
// none() does not compile.
class NoPlay final : public YahtzeePlay {
 public:
  void Dice_Value_Initialize(const RollDie_Serialize::Data&) override {}
  void Assign_DiceValue_Rejoin(const RollDie_Serialize::Data&) override {}
  void Roll_Btn_On() override {}
  void Roll_btn_Off() override {}
  void ScaleUp_Roll_Btn() override {}
  void ScaleDown_Play_Btn() override {}
  void RollButtonBack() override {}
  void SaveHeldDice() override {}
  void RemoveSavedHeldDice() override {}
  void ClearYatzhy() override {}
  void Score_Posibilities(const std::vector<std::string>&) override {}
  void PossibilitiesReceived() override {}
  void Self_Score_Initialize(const Score&) override {}
  void Reset_Posibilities() override {}
  void Assign_Score_Rejoin(const Score&) override {}
  void RollTurn(double) override {}
  // False reports that no score was sent.
  bool SendLastRoundScoreNow() override { return false; }
  void Opponent_Score_Initialize(const OpponentScore&) override {}
  void ResetForNewMatch() override {}
};

}  // namespace

YahtzeePlay& YahtzeePlay::none() {
  // Made on the first call and shared from then on; callers must not delete it.
  static NoPlay play;
  return play;
}

}  // namespace Yahtzee
