#pragma once
// The scene's table: what the network side asks of it goes to the table components (the deal,
// the turns, the plays, the boneyard draws, the round end with its animation, the bonus, the
// winner screen, the departures and the rejoin's rebuild).

#include "dominoes_table.h"
#include "tolvi/core/component.h"

namespace Dominoes {

class DominoesSceneTable : public tolvi::core::Component, public DominoesTable {
 public:
  void GenerateDominoes(const ShowMyPilesData& data) override;
  void UserTurnStart(const UserTurnStarted& data, bool onReconnection) override;
  void ShowOpponetPilesThrow(const UserThrowPileShow& data) override;
  void receiveBoneyardData(const userPickPile& data) override;
  void ShowRoundEndPopup(const RoundEndEvent& data) override;
  void ShowBonusScore(const UserBonusData& data) override;
  void UserLeaveTable(const LeaveTable& data) override;
  void setRoundAnimation(const GamePauseTimer& data) override;
  void SetLeaveButtons(bool usable) override;
  void HideLeavePopup() override;
  void SetWinningData(const WinnerDeclare& data) override;
  void ReconnectionAction(const SIGNUPDATA& data) override;
  bool WinnerPanelShowing() const override;
  void HideWinnerPanel() override;
};

}  // namespace Dominoes
