#include "dominoes_scene_table.h"

#include "dominoes_boneyard_system.h"
#include "dominoes_generate_and_reset_piles_manager.h"
#include "dominoes_turn_system.h"

namespace Dominoes {

void DominoesSceneTable::GenerateDominoes(const ShowMyPilesData& data) {
  if (auto* deal = DominoesGenerateAndResetPilesManager::Inst()) deal->GenerateDominoes(data);
}

void DominoesSceneTable::UserTurnStart(const UserTurnStarted& data, bool onReconnection) {
  if (auto* turns = DominoesTurnSystem::Inst()) turns->UserTurnStart(data, onReconnection);
}

void DominoesSceneTable::ShowOpponetPilesThrow(const UserThrowPileShow& data) {
  if (auto* turns = DominoesTurnSystem::Inst()) turns->ShowOpponetPilesThrow(data);
}

void DominoesSceneTable::receiveBoneyardData(const userPickPile& data) {
  if (auto* boneyard = DominoesBoneyardSystem::Inst()) boneyard->receiveBoneyardData(data);
}

}  // namespace Dominoes
