/*
 * Runs the boneyard panel: it fills the panel with pile buttons, opens and closes it, and plays
 * out each draw reported to it. A draw finds its button by position in extraPiles, so the panel
 * has to be filled first. The draw routine starts an animation for the seat that drew, and the
 * animation's callback then decides whether the panel closes or stays open for another draw. The
 * panel is moved in and out of place rather than deactivated, with open_ and clickable_ recording
 * its state.
 */
#include "dominoes_boneyard_system.h"

#include "dominoes_dice_controller.h"
#include "dominoes_extra_pile_object.h"
#include "dominoes_game_manager.h"
#include "dominoes_generate_and_reset_piles_manager.h"
#include "dominoes_piles_pooler.h"
#include "dominoes_players.h"
#include "dominoes_reconnection_manager.h"
#include "dominoes_setting_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/rect_transform.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "DominoesBoneyardSystem || ";

void placeAt(core::Object* object, tolvi::ui::Vec2 at) {
  if (object == nullptr) return;
  // An object without a rect is placed by its local position instead, with z set to 0.
  if (auto* rect = tolvi::ui::rectOf(object)) rect->setAnchoredPosition(at);
  else object->transform().setLocalPosition({at.x, at.y, 0});
}

}  // namespace

void DominoesBoneyardSystem::CloseBoneyard() {
  core::logInfo(std::string(kPrefix) + "CloseBoneyard ::");
  open_ = false;
  // Moved 1000 units aside, not deactivated; SetBoneyard() brings it back to the origin.
  placeAt(boneyardObject.get(), {1000, 0});
  SetAllExtraPileButtom(false);
}

void DominoesBoneyardSystem::SetBoneyard(bool isClickable) {
  core::logInfo(std::string(kPrefix) + "SetBoneyard ::");
  core::logInfo(std::string(kPrefix) + "SetBoneyard :: isClickable ::" + (isClickable ? "True" : "False"));
  SetAllExtraPileButtom(isClickable);
  core::Object* dock = isClickable ? PlayerboneyardPosition.get() : OpponetboneyardPosition.get();
  // bonyardObject and boneyardObject are two fields one letter apart: this one changes parent
  // between the two docks, the other is the panel that slides in below.
  if (bonyardObject && dock != nullptr) {
    bonyardObject->setParent(dock, false);
    placeAt(bonyardObject.get(), {0, 0});
  }
  if (PlayerBoneyardObject) PlayerBoneyardObject->setActive(isClickable);
  if (OpponetBoneyardObject) OpponetBoneyardObject->setActive(!isClickable);
  placeAt(boneyardObject.get(), {0, 0});
  open_ = true;
}

void DominoesBoneyardSystem::SetAllExtraPileButtom(bool isActive) {
  clickable_ = isActive;
  for (DominoesExtraPileObject* pile : extraPiles) {
    if (pile->boneyardButton) pile->boneyardButton->setInteractable(isActive);
  }
}

// The grid is switched off before single buttons are hidden, so it does not rearrange the others,
// and on again when the panel is refilled.
void DominoesBoneyardSystem::freezeGrid(bool frozen) {
  if (!extraPileGrid) return;
  if (auto* grid = extraPileGrid->getComponent<tolvi::ui::GridLayoutGroup>()) grid->setEnabled(!frozen);
}

void DominoesBoneyardSystem::SetAllExtraPileInBoneyardPanel() {
  auto* pooler = DominoesPilesPooler::Inst();
  core::Object* home = pooler != nullptr ? pooler->pilesPools.position : nullptr;
  // The old buttons are hidden and handed back to the pool's parent before the list forgets them;
  // after clear() nothing here could reach them.
  for (DominoesExtraPileObject* pile : extraPiles) {
    pile->object().setActive(false);
    if (home != nullptr) pile->object().setParent(home, false);
  }
  extraPiles.clear();
  freezeGrid(false);
  if (pooler == nullptr) return;
  for (int i = 0; i < 14; ++i) {
    core::Object* copy = pooler->SpawnFromExtraPiles("ExtraPile", extraPileGrid.get());
    auto* pile = copy != nullptr ? copy->getComponent<DominoesExtraPileObject>() : nullptr;
    if (pile == nullptr) continue;
    // The label counts from 1 and pileIndex from 0, so the button marked 5 has index 4. Buttons
    // start locked until SetBoneyard(true).
    if (pile->boneyardIndexTxt) pile->boneyardIndexTxt->setText(std::to_string(i + 1));
    pile->pileIndex = i;
    pile->boneyardSystem = this;
    if (pile->boneyardButton) pile->boneyardButton->setInteractable(false);
    extraPiles.push_back(pile);
  }
}

void DominoesBoneyardSystem::SetReconnectionExtraPile(const std::vector<BoneYardIndex>& list) {
  freezeGrid(true);
  // Everything is hidden first, so only the listed piles show. With 14 buttons, indices 0, 3 and
  // 20 show the buttons marked 1 and 4, and 20 is logged and skipped.
  for (DominoesExtraPileObject* pile : extraPiles) pile->object().setActive(false);
  for (const BoneYardIndex& entry : list) {
    if (entry.index < 0 || static_cast<std::size_t>(entry.index) >= extraPiles.size()) {
      core::logError(std::string(kPrefix) + "SetReconnectionExtraPile || no button " + std::to_string(entry.index));
      continue;
    }
    extraPiles[static_cast<std::size_t>(entry.index)]->object().setActive(true);
  }
}

void DominoesBoneyardSystem::receiveBoneyardData(const userPickPile& UserPickPile) {
  freezeGrid(true);
  // A new draw stops one still waiting in its routine, so two never run side by side.
  stopRoutine(startAnimation);
  startAnimation = startRoutine(drawRoutine(UserPickPile));
}

// `pick` is taken by value because the routine resumes in later frames, when the caller's
// reference may no longer be valid.
core::Routine DominoesBoneyardSystem::drawRoutine(userPickPile pick) {
  // The instance is fetched again each frame, so the wait also ends if the manager goes away
  // meanwhile.
  while (auto* rejoin = DominoesReconnectionManager::Inst()) {
    if (!rejoin->ReconnectionPilesPlace) break;
    co_await core::wait::nextFrame();
  }
  core::logInfo(std::string(kPrefix) + "receiveBoneyardData :: " + pick.userId + " :: " + std::to_string(pick.pickPileIndex));
  if (auto* settings = DominoesSettingManager::instance()) settings->PlaySound("DiceClick");
  if (DominoesPlayer) DominoesPlayer->SetBoneyard(pick.boneYard, true);
  DominoesExtraPileObject* button = nullptr;
  if (pick.pickPileIndex >= 0 && static_cast<std::size_t>(pick.pickPileIndex) < extraPiles.size()) {
    button = extraPiles[static_cast<std::size_t>(pick.pickPileIndex)];
  } else {
    core::logError(std::string(kPrefix) + "receiveBoneyardData || no button " + std::to_string(pick.pickPileIndex));
  }
  auto* deal = DominoesGenerateAndResetPilesManager::Inst();
  // The ID has to be filled in, or a seat without one would match a draw with an empty user ID.
  const bool byOpponent = OpponentPlayer && !OpponentPlayer->playerInfo.ID.empty() && pick.userId == OpponentPlayer->playerInfo.ID;
  const bool byPlayer = DominoesPlayer && !DominoesPlayer->playerInfo.ID.empty() && pick.userId == DominoesPlayer->playerInfo.ID;
  if (byOpponent) {
    if (button != nullptr) button->object().setActive(false);
    const bool active = pick.isActive;
    const int left = pick.boneYard;
    // Captures copies, since the callback can run after this routine and its `pick` are gone.
    const auto after = [this, active, left] { SetOpponetPileData(active, left); };
    if (deal != nullptr && OpponentPlayer->opponentDice) {
      deal->CreateOpponentspilesAnimation(button != nullptr ? &button->object() : nullptr, OpponentPlayer->opponentDice.get(),
                                          *OpponentPlayer, pick.pileLength, after);
    } else {
      // Without an animation to call it back, the panel is updated at once, so it does not stay in
      // its old state.
      after();
    }
  } else if (byPlayer) {
    DominoesDiceController* tile = deal != nullptr ? deal->AssignDominoesToplayers(pick.pickPile, false) : nullptr;
    if (tile == nullptr) co_return;
    DominoesPlayer->setScaleandposition();
    co_await core::wait::seconds(0.1);
    if (button != nullptr) button->object().setActive(false);
    // The tile may be gone before the animation ends, so the callback holds a Ref and tests it
    // first.
    core::Ref<DominoesDiceController> drawn(tile);
    const bool active = pick.isActive;
    const int left = pick.boneYard;
    deal->CreatePlayerpilesAnimation(button != nullptr ? &button->object() : nullptr, &tile->object(), *tile, 60, 100,
                                     [this, drawn, active, left] {
                                       if (drawn) SetPlayerPileActiveAndDeActive(active, *drawn, left);
                                     });
  }
  startAnimation = {};
}

void DominoesBoneyardSystem::SetPlayerPileActiveAndDeActive(bool isActive, DominoesDiceController& pile, int boneyardCount) {
  core::logInfo(std::string(kPrefix) + "SetPlayerPileActiveAndDeActive ::" + (isActive ? "True" : "False"));
  auto* gm = DominoesGameManager::Inst();
  if (isActive) {
    // A tile that arrives after the turn has passed is not enabled. Without a game manager it
    // counts as the player's turn.
    if (gm == nullptr || gm->CurrentTurn == Turn::player) {
      pile.EnableDomino();
      core::logInfo(std::string(kPrefix) + "Enabling Dominoes");
    }
    if (DominoesPlayer) ++DominoesPlayer->ActivateDominoCounter;
    // An active tile ends the drawing. An inactive one keeps the panel open and clickable while
    // tiles remain; with a count of 0 it closes as well.
    CloseBoneyard();
  } else if (boneyardCount != 0) {
    pile.DisableDomino();
    core::logInfo(std::string(kPrefix) + "Disabling Dominoes");
    SetBoneyard(true);
  } else {
    CloseBoneyard();
  }
}

void DominoesBoneyardSystem::SetOpponetPileData(bool isActive, int boneyardCount) {
  core::logInfo(std::string(kPrefix) + "SetOpponetPileData ::" + (isActive ? "True" : "False"));
  // The same rule for the opponent's draw, except that the panel stays open with its buttons
  // locked.
  if (!isActive && boneyardCount != 0) SetBoneyard(false);
  else CloseBoneyard();
}

}  // namespace Dominoes
