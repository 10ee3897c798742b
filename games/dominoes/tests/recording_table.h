/*
 * Stands in for the real table, so that a test can check what incoming messages lead to without
 * building a scene. Each action is written as text into one shared list in the order of the calls,
 * with one telling value such as a count, a tile name or a flag. A test then searches the list or
 * compares it whole.
 */
#pragma once
// A table that records what the network side asks of it, one line per call.

#include <algorithm>
#include <string>
#include <vector>

#include "dominoes_table.h"

namespace Dominoes::testing {

class RecordingTable : public DominoesTable {
 public:
  std::vector<std::string> calls;
  // The test sets this to pretend that the result panel is open; HideWinnerPanel clears it again.
  bool winnerPanel = false;

  // Matches the whole line, argument included: "HideLeavePopup" without its brackets is not found.
  bool has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

  void GenerateDominoes(const ShowMyPilesData& d) override { calls.push_back("GenerateDominoes(" + std::to_string(d.piles.size()) + ")"); }
  void UserTurnStart(const UserTurnStarted& t, bool again) override {
    // Records the number of entries in the turn and then the second argument, as in
    // "UserTurnStart(2,false)".
    calls.push_back("UserTurnStart(" + std::to_string(t.userTurnStartData.size()) + (again ? ",true)" : ",false)"));
  }
  void ShowOpponetPilesThrow(const UserThrowPileShow& p) override { calls.push_back("ShowOpponetPilesThrow(" + p.newPile + ")"); }
  void receiveBoneyardData(const userPickPile& p) override { calls.push_back("receiveBoneyardData(" + std::to_string(p.pickPileIndex) + ")"); }
  void ShowRoundEndPopup(const RoundEndEvent& r) override { calls.push_back("ShowRoundEndPopup(" + std::to_string(r.nextRoundStartTime) + ")"); }
  void ShowBonusScore(const UserBonusData& b) override { calls.push_back("ShowBonusScore(" + std::to_string(b.bonusPoint) + ")"); }
  void SetWinningData(const WinnerDeclare& w) override { calls.push_back("SetWinningData(" + std::to_string(w.winnerDeclareData.size()) + ")"); }
  void UserLeaveTable(const LeaveTable& l) override { calls.push_back("UserLeaveTable(" + std::to_string(l.seatIndex) + ")"); }
  void setRoundAnimation(const GamePauseTimer& g) override { calls.push_back(std::string("setRoundAnimation(") + (g.isPause ? "pause)" : "resume)")); }
  void ReconnectionAction(const SIGNUPDATA& a) override { calls.push_back("ReconnectionAction(" + a.data.GAME_TABLE_INFO.tableState + ")"); }
  // A question, not an action, so it leaves no line in calls.
  bool WinnerPanelShowing() const override { return winnerPanel; }
  void HideWinnerPanel() override {
    winnerPanel = false;
    calls.push_back("HideWinnerPanel()");
  }
  void SetLeaveButtons(bool usable) override { calls.push_back(std::string("SetLeaveButtons(") + (usable ? "true)" : "false)")); }
  void HideLeavePopup() override { calls.push_back("HideLeavePopup()"); }
};

}  // namespace Dominoes::testing
