#pragma once
// What the network side asks of the table: the deal, the turns, the plays, the boneyard draws,
// the round end, the bonus, the winner, the departures, the round-end animation and the rejoin.
// The scene implements it with its table components; network tests attach a recording one.
// `none()` is a table that does nothing (before a table is attached).

#include "dominoes_message_records.h"

namespace Dominoes {

class DominoesTable {
 public:
  virtual ~DominoesTable() = default;

  // The deal (SHOW_MY_PILES).
  virtual void GenerateDominoes(const ShowMyPilesData&) {}
  virtual void UserTurnStart(const UserTurnStarted&, bool /*onReconnection*/) {}
  // A play of either player (USER_THROW_PILE); the echo of the own play is the table's to ignore.
  virtual void ShowOpponetPilesThrow(const UserThrowPileShow&) {}
  virtual void receiveBoneyardData(const userPickPile&) {}
  virtual void ShowRoundEndPopup(const RoundEndEvent&) {}
  virtual void ShowBonusScore(const UserBonusData&) {}
  virtual void SetWinningData(const WinnerDeclare&) {}
  virtual void UserLeaveTable(const LeaveTable&) {}
  virtual void setRoundAnimation(const GamePauseTimer&) {}
  // A sign-up answer with "isRejoin": the running table rebuilt from the snapshot.
  virtual void ReconnectionAction(const SIGNUPDATA&) {}
  // The winner panel shows (a sign-up answer is then the play-again answer).
  virtual bool WinnerPanelShowing() const { return false; }
  // Play again answered: the winner panel and its fireworks hidden.
  virtual void HideWinnerPanel() {}
  // The matchmaking and board leave buttons made usable or not; the leave popup hidden.
  virtual void SetLeaveButtons(bool /*usable*/) {}
  virtual void HideLeavePopup() {}

  static DominoesTable& none() {
    static DominoesTable table;
    return table;
  }
};

}  // namespace Dominoes
