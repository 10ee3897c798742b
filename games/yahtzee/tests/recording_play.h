/*
 * Implements the YahtzeePlay interface without any game logic, so tests can check what the
 * handlers ask for and in which order. Each override appends one text to a shared list: its name,
 * sometimes followed by a few values from the argument. Tests search that list or compare it
 * whole, and clear it between steps to see one message's effect alone.
 */
#pragma once
// A play side that records every call the message handlers make, with its argument in short.

#include <string>
#include <vector>

#include "yahtzee_play_table.h"

namespace Yahtzee::testing {

class RecordingPlay final : public YahtzeePlay {
 public:
  std::vector<std::string> calls;
  // What SendLastRoundScoreNow answers; a test may set it before the call.
  bool lastRoundCollecting = false;

  // Compares whole entries, case included, so a recorded argument must be part of the text:
  // "Assign_Score_Rejoin" alone does not find "Assign_Score_Rejoin 20".
  bool called(const std::string& call) const {
    for (const auto& c : calls) {
      if (c == call) return true;
    }
    return false;
  }
  std::size_t count(const std::string& call) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }

  void Dice_Value_Initialize(const RollDie_Serialize::Data& r) override {
    // Five dice with two turns left give "Dice_Value_Initialize 5 2".
    calls.push_back("Dice_Value_Initialize " + std::to_string(r.DICES.size()) + " " + std::to_string(r.remainingTurn));
  }
  void Assign_DiceValue_Rejoin(const RollDie_Serialize::Data& r) override {
    calls.push_back("Assign_DiceValue_Rejoin " + std::to_string(r.remainingTurn));
  }
  void Roll_Btn_On() override { calls.push_back("Roll_Btn_On"); }
  void Roll_btn_Off() override { calls.push_back("Roll_btn_Off"); }
  void ScaleUp_Roll_Btn() override { calls.push_back("ScaleUp_Roll_Btn"); }
  void ScaleDown_Play_Btn() override { calls.push_back("ScaleDown_Play_Btn"); }
  void RollButtonBack() override { calls.push_back("RollButtonBack"); }
  void SaveHeldDice() override { calls.push_back("SaveHeldDice"); }
  void RemoveSavedHeldDice() override { calls.push_back("RemoveSavedHeldDice"); }
  void ClearYatzhy() override { calls.push_back("ClearYatzhy"); }
  void Score_Posibilities(const std::vector<std::string>& board) override {
    calls.push_back("Score_Posibilities " + std::to_string(board.size()));
  }
  void PossibilitiesReceived() override { calls.push_back("PossibilitiesReceived"); }
  void Self_Score_Initialize(const Score& s) override { calls.push_back("Self_Score_Initialize " + s.total.str()); }
  void Reset_Posibilities() override { calls.push_back("Reset_Posibilities"); }
  void Assign_Score_Rejoin(const Score& s) override { calls.push_back("Assign_Score_Rejoin " + s.total.str()); }
  // The time is left out of the entry, so comparisons do not depend on it.
  void RollTurn(double) override { calls.push_back("RollTurn"); }
  bool SendLastRoundScoreNow() override {
    calls.push_back("SendLastRoundScoreNow");
    return lastRoundCollecting;
  }
  void Opponent_Score_Initialize(const OpponentScore& s) override {
    calls.push_back("Opponent_Score_Initialize " + s.total.str());
  }
  void ResetForNewMatch() override { calls.push_back("ResetForNewMatch"); }
};

}  // namespace Yahtzee::testing
