/*
 * Applies turn starts and opponent throws to the table through two routines, each held back until
 * a rejoin has finished placing its tiles. A turn start resets the counters, then walks the
 * entries: the turn holder's own entry opens the hand or the boneyard, and the entries also carry
 * the scores and the opponent's tile count. Opening the hand reads CurrentTurn back from the game
 * manager, so it has to be set before. A throw that cannot be placed ends in a reconnect.
 */
#include "dominoes_turn_system.h"

#include <algorithm>

#include "dominoes_boneyard_system.h"
#include "dominoes_dice_controller.h"
#include "dominoes_game_manager.h"
#include "dominoes_generate_and_reset_piles_manager.h"
#include "dominoes_pattern_manager.h"
#include "dominoes_reconnection_manager.h"
#include "dominoes_setting_manager.h"
#include "dominoes_socket_connection.h"
#include "tolvi/core/log.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "DominoesTurnSystem || ";

// Without a reconnection manager nothing counts as rebuilding, so the routines run on without
// waiting.
bool rebuilding() {
  auto* rejoin = DominoesReconnectionManager::Inst();
  return rejoin != nullptr && rejoin->ReconnectionPilesPlace;
}

DominoesBoneyardSystem* boneyard() { return DominoesBoneyardSystem::Inst(); }

}  // namespace

// Unlike tileNameFromMove this checks nothing; a malformed entry passes through and simply has to
// match a tile's name to count.
std::string playableName(std::string entry) {
  std::replace(entry.begin(), entry.end(), ',', '-');
  return entry;
}

void DominoesTurnSystem::UserTurnStart(const UserTurnStarted& data, bool isReconnction) {
  // A turn from a rejoin is taken only while no turn has started on this component; started_ is
  // never cleared, so later ones are dropped in favour of the live turns.
  if (isReconnction && started_) return;
  // A live turn replaces one still waiting for the rebuild, which would otherwise run later with
  // outdated entries.
  if (!isReconnction) stopRoutine(turnStart);
  started_ = true;
  turnStart = startRoutine(turnRoutine(data));
}

// The data is taken by value because the routine can outlast the caller's message while it waits.
core::Routine DominoesTurnSystem::turnRoutine(UserTurnStarted data) {
  while (rebuilding()) co_await core::wait::nextFrame();
  // This has to come before the first front() below. An empty message leaves the board as it is.
  if (data.userTurnStartData.empty()) {
    core::logError(std::string(kPrefix) + "UserTurnStart || no turn entry");
    co_return;
  }
  core::logInfo(std::string(kPrefix) + "UserTurnStart ::" + data.userTurnStartData.front().currentTurn);
  auto* gm = DominoesGameManager::Inst();
  if (gm != nullptr) gm->table->SetLeaveButtons(true);
  if (auto* b = boneyard()) b->CloseBoneyard();
  if (DominoesPlayer) DominoesPlayer->HideTurnImage();
  if (OpponentPlayer) OpponentPlayer->HideTurnImage();
  const UserTurnStartDatum& first = data.userTurnStartData.front();
  if (DominoesPlayer) {
    DominoesPlayer->SetBoard(first.board, true);
    DominoesPlayer->SetBoneyard(first.boneYard, true);
    DominoesPlayer->SetGameTimer(static_cast<float>(data.gameRemainingTime), true);
    // CheckDeActivateUnmoveableDomino adds one per playable tile, so without this reset the counts
    // of earlier turns would pile up.
    DominoesPlayer->ActivateDominoCounter = 0;
  }
  if (OpponentPlayer) OpponentPlayer->ActivateDominoCounter = 0;
  if (auto* settings = DominoesSettingManager::instance()) settings->StopSound("UserTurn");
  const std::string own = DominoesPlayer ? DominoesPlayer->playerInfo.ID : std::string();
  const std::string other = OpponentPlayer ? OpponentPlayer->playerInfo.ID : std::string();
  // Read once so that both players are treated alike in the loop. While the bonus shows, this
  // message's points are skipped here, not kept for later.
  const bool bonusShowing = bonusManager && bonusManager->isBonusAnimtion;
  for (const UserTurnStartDatum& entry : data.userTurnStartData) {
    // Each entry is one player's: the gate runs on the turn holder's own entry, so the other's
    // empty playable list never closes the hand again.
    if (!own.empty() && entry.currentTurn == own && entry.userId == own) {
      // Set before the call below, which returns early unless the current turn is the player's.
      if (gm != nullptr) gm->CurrentTurn = Turn::player;
      UTS_Set_Data(entry.movePiles, static_cast<float>(entry.time), data.isBufferTime, static_cast<float>(data.BufferTime),
                   entry.boneYard);
    } else if (!other.empty() && entry.currentTurn == other && entry.userId == other) {
      if (gm != nullptr) gm->CurrentTurn = Turn::opponent;
      if (DominoesPlayer) {
        DominoesPlayer->DisableAllDice();
        DominoesPlayer->SetAlldiceposition();
      }
      if (OpponentPlayer) {
        OpponentPlayer->StartPlayerTurn(static_cast<float>(entry.time), data.isBufferTime,
                                        static_cast<float>(data.BufferTime), false);
      }
      if (auto* b = boneyard()) {
        // The opponent's draw: with movePilesLength 0 and boneYard 5 the boneyard is set for the
        // other side (false); with a playable tile or an empty boneyard it closes.
        if (entry.movePilesLength == 0 && entry.boneYard != 0) b->SetBoneyard(false);
        else b->CloseBoneyard();
      }
    }
    core::logInfo(std::string(kPrefix) + "userList.userId ::" + entry.userId + " point :: " + std::to_string(entry.point));
    if (!own.empty() && entry.userId == own) {
      if (!bonusShowing && DominoesPlayer) DominoesPlayer->SetScore(entry.point);
    } else if (!other.empty() && entry.userId == other && OpponentPlayer) {
      // The server's pile length overrides the count that replayRoutine lowers by itself, so a
      // drift lasts no longer than the next turn.
      OpponentPlayer->CheckOpponetDiceCount(entry.pileLength, false);
      if (!bonusShowing) OpponentPlayer->SetScore(entry.point);
    }
  }
}

void DominoesTurnSystem::UTS_Set_Data(const std::vector<std::string>& pilesList, float tTime, bool isBufferTime,
                                      float BufferTime, int boneYard) {
  auto* gm = DominoesGameManager::Inst();
  // With no game manager the turn counts as the player's.
  const bool ownTurn = gm == nullptr || gm->CurrentTurn == Turn::player;
  core::logInfo(std::string(kPrefix) + "From User Turn Start" + (ownTurn ? " player" : " opponent"));
  if (!ownTurn) return;
  if (DominoesPlayer) DominoesPlayer->StartPlayerTurn(tTime, isBufferTime, BufferTime, true);
  CheckDeActivateUnmoveableDomino(pilesList, boneYard);
}

// With movePiles "3,6" and "1,1" and a hand of 3-6, 1-1 and 2-4, the first two open, 2-4 is
// disabled and ActivateDominoCounter rises by 2.
void DominoesTurnSystem::CheckDeActivateUnmoveableDomino(const std::vector<std::string>& pilesList, int boneYard) {
  core::logInfo(std::string(kPrefix) + "Check DeActivate Unmoveable Domino ::" + std::to_string(pilesList.size()));
  if (!DominoesPlayer) return;
  auto* gm = DominoesGameManager::Inst();
  const bool ownTurn = gm == nullptr || gm->CurrentTurn == Turn::player;
  if (!pilesList.empty()) {
    std::vector<std::string> playable;
    for (const std::string& entry : pilesList) playable.push_back(playableName(entry));
    for (DominoesDiceController* tile : DominoesPlayer->Dominoes) {
      const std::string name = tile->name();
      if (std::find(playable.begin(), playable.end(), name) != playable.end()) {
        if (ownTurn) {
          tile->EnableDomino();
          core::logInfo(std::string(kPrefix) + "Enabling Dominoes :: " + name);
        }
        // Counts playable tiles even when it is not the own turn and none of them is enabled.
        ++DominoesPlayer->ActivateDominoCounter;
      } else {
        tile->DisableDomino();
        core::logInfo(std::string(kPrefix) + "Disabling Dominoes  :: " + name);
      }
    }
    if (auto* b = boneyard()) b->CloseBoneyard();
  } else if (boneYard != 0) {
    if (auto* b = boneyard()) b->SetBoneyard(true);
    DominoesPlayer->DisableAllDice();
  } else if (auto* b = boneyard()) {
    // No move and nothing to draw: the tiles are not touched here.
    b->CloseBoneyard();
  }
}

void DominoesTurnSystem::ShowOpponetPilesThrow(const UserThrowPileShow& data) {
  core::logInfo(std::string(kPrefix) + "ShowOpponetPilesThrow ::");
  // The handle is not kept, so a later throw does not cancel one still waiting; each has to reach
  // the board.
  startRoutine(replayRoutine(data));
}

core::Routine DominoesTurnSystem::replayRoutine(UserThrowPileShow data) {
  while (rebuilding()) co_await core::wait::nextFrame();
  const std::string other = OpponentPlayer ? OpponentPlayer->playerInfo.ID : std::string();
  core::logInfo(std::string(kPrefix) + "UserThrow.userId ::" + data.userId);
  core::logInfo(std::string(kPrefix) + "opponentUserInfo.ID ::" + other);
  // The empty test guards more than the match: with no opponent set, a throw with an empty userId
  // would equal the empty id and the next line would use a missing player.
  if (other.empty() || data.userId != other) co_return;
  OpponentPlayer->HideTurnImage();
  auto* deal = DominoesGenerateAndResetPilesManager::Inst();
  DominoesDiceController* tile =
      deal != nullptr ? deal->GeneratePilesForOpponetAndReset(data.newPile, pilePosition.get()) : nullptr;
  if (tile == nullptr) {
    core::logError(std::string(kPrefix) + "ShowOpponetPilesThrow || no tile for " + data.newPile);
    co_return;
  }
  // From here a failure means the tile has been handed out but has no place, so it is taken out of
  // the opponent's hand and hidden before the reconnect.
  if (!tile->CheckAndMoveOpponentDice(data.position, data.oldPile, false)) {
    // The board no longer matches the server's: a fresh snapshot rebuilds it.
    auto& hand = OpponentPlayer->Dominoes;
    hand.erase(std::remove(hand.begin(), hand.end(), tile), hand.end());
    tile->object().setActive(false);
    if (auto* connection = DominoesSocketConnection::instance()) {
      connection->ForceSocketClose();
      connection->StartSocketConnection();
    }
    co_return;
  }
  // Reached only after a successful placement: a count of 7 becomes 6.
  OpponentPlayer->CheckOpponetDiceCount(OpponentPlayer->OpponetPileCount - 1, false);
}

}  // namespace Dominoes
