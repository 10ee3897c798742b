#pragma once
// What the message handlers ask of the dice, the score sheets and the upper bonus. The handlers
// reach it through `Yahtzee_Serialize_Data::play()`, never null: without the play side it is
// `none()`, on which every operation does nothing.
//
// Rules for the implementation:
// - Every operation runs on the main loop, inside a message handler, a button or a timed call.
// - Records come from the server as read: values, counts and lists are unchecked and must be
//   checked before they index anything; a bad part is logged and skipped.

#include <vector>

#include "yahtzee_message_records.h"

namespace Yahtzee {

class YahtzeePlay {
 public:
  virtual ~YahtzeePlay() = default;
  static YahtzeePlay& none();

  // ---- dice ----
  virtual void Dice_Value_Initialize(const RollDie_Serialize::Data& roll) = 0;
  virtual void Assign_DiceValue_Rejoin(const RollDie_Serialize::Data& roll) = 0;
  virtual void Roll_Btn_On() = 0;
  virtual void Roll_btn_Off() = 0;
  virtual void ScaleUp_Roll_Btn() = 0;
  virtual void ScaleDown_Play_Btn() = 0;
  // The roll button's pressability after the one-minute banner.
  virtual void RollButtonBack() = 0;
  virtual void SaveHeldDice() = 0;
  virtual void RemoveSavedHeldDice() = 0;
  virtual void ClearYatzhy() = 0;

  // ---- own sheet ----
  virtual void Score_Posibilities(const std::vector<std::string>& board) = 0;
  // A possibility list kept outside a rejoin: the roll waiting for it ends.
  virtual void PossibilitiesReceived() = 0;
  virtual void Self_Score_Initialize(const Score& score) = 0;
  virtual void Reset_Posibilities() = 0;
  virtual void Assign_Score_Rejoin(const Score& score) = 0;
  virtual void RollTurn(double seconds) = 0;
  // The thirteenth round's collection or sparkle runs: its CHECK_SCORE goes at once (once).
  virtual bool SendLastRoundScoreNow() = 0;

  // ---- opponent ----
  virtual void Opponent_Score_Initialize(const OpponentScore& score) = 0;

  // ---- the new-match reset's share: rows, dice, buttons, bonus ----
  virtual void ResetForNewMatch() = 0;
};

}  // namespace Yahtzee
