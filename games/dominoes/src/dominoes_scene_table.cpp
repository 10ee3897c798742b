/*
 * Passes each call of the table interface on to the scene component that does the work, looked up
 * through its Inst() at the moment of the call. No pointer is kept between calls, so a component
 * may appear or go away without this class being told. The price is that a call made while its
 * component has no instance is dropped, with no log and no retry, so the components have to exist
 * before the events meant for them.
 */
#include "dominoes_scene_table.h"

#include "dominoes_bonus_manager.h"
#include "dominoes_boneyard_system.h"
#include "dominoes_generate_and_reset_piles_manager.h"
#include "dominoes_player_leave.h"
#include "dominoes_reconnection_manager.h"
#include "dominoes_round_end_animation.h"
#include "dominoes_round_end_manager.h"
#include "dominoes_turn_system.h"
#include "dominoes_winner_declare.h"

namespace Dominoes {

void DominoesSceneTable::GenerateDominoes(const ShowMyPilesData& data) {
  if (auto* deal = DominoesGenerateAndResetPilesManager::Inst()) deal->GenerateDominoes(data);
}

void DominoesSceneTable::UserTurnStart(const UserTurnStarted& data, bool onReconnection) {
  if (auto* turns = DominoesTurnSystem::Inst()) turns->UserTurnStart(data, onReconnection);
}

// Plays go to the same component as turn starts, so both reach the turn system in the order the
// caller makes them.
void DominoesSceneTable::ShowOpponetPilesThrow(const UserThrowPileShow& data) {
  if (auto* turns = DominoesTurnSystem::Inst()) turns->ShowOpponetPilesThrow(data);
}

void DominoesSceneTable::receiveBoneyardData(const userPickPile& data) {
  if (auto* boneyard = DominoesBoneyardSystem::Inst()) boneyard->receiveBoneyardData(data);
}

void DominoesSceneTable::ShowRoundEndPopup(const RoundEndEvent& data) {
  if (auto* roundEnd = DominoesRoundEndManager::Inst()) roundEnd->ShowRoundEndPopup(data);
}

void DominoesSceneTable::ShowBonusScore(const UserBonusData& data) {
  if (auto* bonus = DominoesBonusManager::Inst()) bonus->ShowBonusScore(data);
}

void DominoesSceneTable::UserLeaveTable(const LeaveTable& data) {
  if (auto* leave = DominoesPlayerLeave::Inst()) leave->UserLeaveTable(data);
}

// The pause timer goes to the animation and the round's result to the round end manager, so either
// works without the other.
void DominoesSceneTable::setRoundAnimation(const GamePauseTimer& data) {
  if (auto* animation = DominoesRoundEndAnimation::Inst()) animation->setRoundAnimation(data);
}

void DominoesSceneTable::SetLeaveButtons(bool usable) {
  if (auto* leave = DominoesPlayerLeave::Inst()) leave->SetLeaveButtons(usable);
}

void DominoesSceneTable::HideLeavePopup() {
  if (auto* leave = DominoesPlayerLeave::Inst()) leave->HideLeavePopup();
}

void DominoesSceneTable::SetWinningData(const WinnerDeclare& data) {
  if (auto* winner = DominoesWinnerDeclare::Inst()) winner->SetWinningData(data);
}

void DominoesSceneTable::ReconnectionAction(const SIGNUPDATA& data) {
  if (auto* rejoin = DominoesReconnectionManager::Inst()) rejoin->RebuildTable(data);
}

// False means either a hidden panel or no winner component; callers cannot tell the two apart.
bool DominoesSceneTable::WinnerPanelShowing() const {
  auto* winner = DominoesWinnerDeclare::Inst();
  return winner != nullptr && winner->panelShown();
}

void DominoesSceneTable::HideWinnerPanel() {
  if (auto* winner = DominoesWinnerDeclare::Inst()) winner->HidePanel();
}

}  // namespace Dominoes
