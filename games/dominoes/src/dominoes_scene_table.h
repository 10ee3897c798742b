#pragma once
// The scene's table: what the network side asks of it goes to the table components (the deal,
// the turns, the plays and the boneyard draws so far; the round end, the bonus, the winner, the
// departures and the rejoin are still the default's: nothing).

#include "dominoes_table.h"
#include "tolvi/core/component.h"

namespace Dominoes {

class DominoesSceneTable : public tolvi::core::Component, public DominoesTable {
 public:
  void GenerateDominoes(const ShowMyPilesData& data) override;
  void UserTurnStart(const UserTurnStarted& data, bool onReconnection) override;
  void ShowOpponetPilesThrow(const UserThrowPileShow& data) override;
  void receiveBoneyardData(const userPickPile& data) override;
};

}  // namespace Dominoes
