#pragma once
// The boneyard panel: off the screen when closed, docked on the drawer's side when open, its 14
// numbered face-down buttons usable only when the local player must draw; a draw's broadcast flies
// the drawn tile into the drawer's hand.
//
// Rules:
// - One click sends one USER_PICK_PILE: every button is unusable until the boneyard opens
//   clickable again.
// - A draw freezes the grid, so hiding the drawn button leaves the others in place; a new draw
//   broadcast stops one still waiting.
// - After an own draw: a playable tile is enabled on the own turn and the boneyard closes; an
//   unplayable one with tiles left opens it again for another draw; with none left it closes.
// - A button index outside the 14 is logged and its draw shows no flight.

#include <vector>

#include "dominoes_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace Dominoes {

class DominoesDiceController;
class DominoesExtraPileObject;
class DominoesPlayers;

class DominoesBoneyardSystem
    : public tolvi::core::SingleComponent<DominoesBoneyardSystem, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesBoneyardSystem* Inst() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> boneyardObject, PlayerBoneyardObject, OpponetBoneyardObject, bonyardObject;
  tolvi::core::Ref<tolvi::core::Object> PlayerboneyardPosition, OpponetboneyardPosition;

  void CloseBoneyard();
  void SetBoneyard(bool isClickable);
  void SetAllExtraPileButtom(bool isActive);
  void SetAllExtraPileInBoneyardPanel();
  void SetReconnectionExtraPile(const std::vector<BoneYardIndex>& list);
  void receiveBoneyardData(const userPickPile& UserPickPile);
  void SetPlayerPileActiveAndDeActive(bool isActive, DominoesDiceController& pile, int boneyardCount);
  void SetOpponetPileData(bool isActive, int boneyardCount);

  tolvi::core::Ref<tolvi::core::Object> extraPileGrid;
  std::vector<DominoesExtraPileObject*> extraPiles;
  tolvi::core::Ref<DominoesPlayers> DominoesPlayer, OpponentPlayer;
  tolvi::core::RoutineHandle startAnimation;

  bool isOpen() const { return open_; }
  bool clickable() const { return clickable_; }

 protected:
  void onStart() override { CloseBoneyard(); }

 private:
  tolvi::core::Routine drawRoutine(userPickPile pick);
  void freezeGrid(bool frozen);
  bool open_ = false;
  bool clickable_ = false;
};

}  // namespace Dominoes
