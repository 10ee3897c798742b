/*
 * Declares the concrete play side behind the YahtzeePlay interface, so callers can work without
 * knowing the three boards.
 */
#pragma once
// The play side the message handlers reach: the dice board, the own score sheet and the bonus
// board of the scene.

#include "yahtzee_play_table.h"

namespace Yahtzee {

// Declared only, since pointers need no more; the source file includes the full types.
class Yahtzee_Dice_Board;
class Yahtzee_Score_Sheet;
class Yahtzee_Bonus_Board;

class YahtzeeTablePlay final : public YahtzeePlay {
 public:
  // Plain links that this class never deletes. A null test cannot notice a destroyed object, so
  // the links must be reset before their targets go away.
  Yahtzee_Dice_Board* board = nullptr;
  Yahtzee_Score_Sheet* sheet = nullptr;
  Yahtzee_Bonus_Board* bonus = nullptr;

  void Dice_Value_Initialize(const RollDie_Serialize::Data& roll) override;
  void Assign_DiceValue_Rejoin(const RollDie_Serialize::Data& roll) override;
  void Roll_Btn_On() override;
  void Roll_btn_Off() override;
  void ScaleUp_Roll_Btn() override;
  void ScaleDown_Play_Btn() override;
  void RollButtonBack() override;
  void SaveHeldDice() override;
  void RemoveSavedHeldDice() override;
  void ClearYatzhy() override;
  // The parameter name hides the member `board` in this declaration; the definition leaves it
  // unnamed.
  void Score_Posibilities(const std::vector<std::string>& board) override;
  void PossibilitiesReceived() override;
  void Self_Score_Initialize(const Score& score) override;
  void Reset_Posibilities() override;
  void Assign_Score_Rejoin(const Score& score) override;
  void RollTurn(double seconds) override;
  bool SendLastRoundScoreNow() override;
  void Opponent_Score_Initialize(const OpponentScore& score) override;
  void ResetForNewMatch() override;
};

}  // namespace Yahtzee
