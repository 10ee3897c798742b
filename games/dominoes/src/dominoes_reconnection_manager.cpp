/*
 * Rebuilds the board from a rejoin snapshot, with ReconnectionPilesPlace raised for as long as the
 * rebuild runs. RebuildTable clears the old board and starts a watch, then SetPlayerProfiles fills
 * both places and either shows a result panel or starts SetTablePiles to replay the plays one at a
 * time. The exits are Finish, GiveUp, which also reconnects, and the restored turn, which lowers
 * the flag itself and hides the cover a little later. Three routine handles are shared between
 * these steps, so a routine lets go of its own handle before calling something that stops it.
 */
#include "dominoes_reconnection_manager.h"

#include "dominoes_boneyard_system.h"
#include "dominoes_dice_controller.h"
#include "dominoes_game_manager.h"
#include "dominoes_generate_and_reset_piles_manager.h"
#include "dominoes_reconnection_records.h"
#include "dominoes_round_end_animation.h"
#include "dominoes_round_end_manager.h"
#include "dominoes_socket_connection.h"
#include "dominoes_socket_event_manger.h"
#include "dominoes_table.h"
#include "dominoes_turn_system.h"
#include "tolvi/core/log.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "DominoesReconnectionManager || ";

void show(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

// Without a game manager the answer goes to the stand-by table from DominoesTable::none(), so the
// call needs no null check.
void DominoesReconnectionManager::ReconnectionAction(const SIGNUPDATA& answer) {
  data = answer;
  auto* gm = DominoesGameManager::Inst();
  (gm != nullptr ? *gm->table : DominoesTable::none()).ReconnectionAction(answer);
}

void DominoesReconnectionManager::SetLoading(bool shown) {
  if (reconnetionLoading) reconnetionLoading->setActive(shown);
}

void DominoesReconnectionManager::RebuildTable(const SIGNUPDATA& answer) {
  data = answer;
  const GAMETABLEINFO& t = answer.data.GAME_TABLE_INFO;
  const std::string& me = answer.data.SIGNUP.userId;
  // Raised before the board is touched, so that whatever waits on the flag holds off during the
  // reset as well.
  ReconnectionPilesPlace = true;
  if (auto* requests = DominoesSocketEventManger::instance()) {
    requests->tableId = t.tableId;
    requests->userId = me;
    requests->entryFee = t.bootValue;
    requests->winningPoints = t.winningScores;
    requests->currentRound = t.currentRound;
  }
  if (auto* roundEnd = DominoesRoundEndManager::Inst()) roundEnd->HidePanel();
  if (auto* animation = DominoesRoundEndAnimation::Inst()) animation->Hide();
  if (auto* deal = DominoesGenerateAndResetPilesManager::Inst()) deal->ResetDominoes();
  // A second snapshot can arrive during a rebuild. Left running, the old replay would add tiles to
  // the new board, and the old closing routine would hide the new cover.
  stopRoutine(setTable);
  stopRoutine(close_);
  stopRoutine(watch_);
  // Started before SetPlayerProfiles, because that call may reach Finish at once, and Finish must
  // find this watch to stop it.
  watch_ = startRoutine(rebuildWatch());
  SetPlayerProfiles(t, me);
}

void DominoesReconnectionManager::SetPlayerProfiles(const GAMETABLEINFO& t, const std::string& me) {
  auto* gm = DominoesGameManager::Inst();
  if (gm == nullptr) return Finish();
  gm->ChangeScreen(kGameBoardScreen);
  DominoesPlayers* own = gm->DominoesPlayer.get();
  DominoesPlayers* other = gm->OpponentPlayer.get();
  auto* deal = DominoesGenerateAndResetPilesManager::Inst();
  for (const PlayerDetail& d : t.playerDetail) {
    // Every id other than the own one maps to the opponent's place, so with several such entries
    // the last one's values remain.
    DominoesPlayers* place = d.userId == me ? own : other;
    if (place == nullptr) continue;
    gm->SetPlayerObject(d.profilePicture, d.username, d.userId, d.seatIndex, place);
    place->playerInfo.isLeft = d.isLeft;
    if (place == own) {
      if (deal != nullptr) {
        for (const std::string& name : d.currentPiles) deal->AssignDominoesToplayers(name, true);
      }
    } else {
      place->CheckOpponetDiceCount(d.currentPilesLength, false);
    }
    place->SetScore(d.totalPoint);
  }
  if (auto* boneyard = DominoesBoneyardSystem::Inst()) boneyard->SetAllExtraPileInBoneyardPanel();
  if (own != nullptr) own->SetProfileData();
  if (other != nullptr) other->SetProfileData();

  DominoesTable& table = *gm->table;
  if (t.tableState == "WINNER_DECLARED" || t.tableState == "TIE_ROUND") {
    table.SetWinningData(DominoesReconnectionWinnerDeclare::SetWinnerDeclareData(t, me));
    Finish();
  } else if (t.tableState == "ROUND_WINNER_DECLARED") {
    table.ShowRoundEndPopup(DominoesReconnectionRoundEnd::SetRoundEndData(t.playerDetail, me));
    Finish();
  } else {
    show(fackTableBG, true);
    setTable = startRoutine(SetTablePiles(t, me));
  }
  // Runs after the own tiles were assigned above, since the cell size depends on the final count.
  if (own != nullptr) own->setScaleandposition();
}

// Snapshot and id are taken by value because the routine lives on across frames, after the
// caller's references may be gone.
core::Routine DominoesReconnectionManager::SetTablePiles(GAMETABLEINFO t, std::string me) {
  auto* deal = DominoesGenerateAndResetPilesManager::Inst();
  for (const ArrangeTablePile& play : t.arrangeTablePiles) {
    DominoesDiceController* tile =
        deal != nullptr ? deal->GeneratePilesForOpponetAndReset(play.newPile, pilePosition.get()) : nullptr;
    if (tile == nullptr || !tile->CheckAndMoveOpponentDice(play.position, play.oldPile, true)) {
      if (tile != nullptr) {
        // The refused tile is taken out of the opponent's hand list before it is hidden; the erase
        // does nothing if it is not listed.
        if (auto* gm = DominoesGameManager::Inst(); gm != nullptr && gm->OpponentPlayer) {
          auto& hand = gm->OpponentPlayer->Dominoes;
          std::erase(hand, tile);
        }
        tile->object().setActive(false);
      }
      // GiveUp stops setTable, so the handle is emptied first to keep this routine from stopping
      // itself. The names are cut to 40 characters to bound the log line.
      setTable = {};
      GiveUp(play.newPile.substr(0, 40) + " on " + play.oldPile.substr(0, 40) + " does not fit the board");
      co_return;
    }
    // The next play may attach to this tile, so the replay waits until it is placed. The Ref also
    // ends the wait if the tile is destroyed.
    core::Ref<DominoesDiceController> placed(tile);
    while (placed && !placed->isPlaced) co_await core::wait::nextFrame();
  }
  co_await core::wait::nextFrame();
  if (auto* boneyard = DominoesBoneyardSystem::Inst()) boneyard->SetReconnectionExtraPile(t.boneYardIndex);
  setTable = {};
  if (t.playerDetail.size() != 2) {
    core::logError(std::string(kPrefix) + "the snapshot holds " + std::to_string(t.playerDetail.size()) +
                   " players, not 2: no turn restored");
    Finish();
    co_return;
  }
  bool anyTurn = false;
  for (const PlayerDetail& d : t.playerDetail) anyTurn = anyTurn || d.isTurn;
  if (!anyTurn) {
    Finish();
    co_return;
  }
  const UserTurnStarted turn = DominoesReconnectionUserTurn::LoadTurn(t, me);
  if (auto* gm = DominoesGameManager::Inst()) gm->table->UserTurnStart(turn, true);
  // Finish is not used here because it would hide the cover at once; closeAfterTurn keeps the
  // cover and the loading panel up for another half second.
  ReconnectionPilesPlace = false;
  stopRoutine(watch_);
  close_ = startRoutine(closeAfterTurn());
}

core::Routine DominoesReconnectionManager::closeAfterTurn() {
  co_await core::wait::seconds(0.5);
  show(fackTableBG, false);
  SetLoading(false);
  close_ = {};
}

// Counts real time, so it does not depend on game time advancing. The handle is emptied before
// GiveUp, whose Finish would otherwise stop this running routine.
core::Routine DominoesReconnectionManager::rebuildWatch() {
  co_await core::wait::realSeconds(rebuildSeconds);
  watch_ = {};
  if (ReconnectionPilesPlace) GiveUp("the rebuild was not done in " + std::to_string(static_cast<int>(rebuildSeconds)) + " s");
}

void DominoesReconnectionManager::Finish() {
  stopRoutine(watch_);
  ReconnectionPilesPlace = false;
  show(fackTableBG, false);
  SetLoading(false);
}

void DominoesReconnectionManager::GiveUp(const std::string& why) {
  core::logError(std::string(kPrefix) + why + "; a fresh snapshot is asked for");
  stopRoutine(setTable);
  Finish();
  if (auto* connection = DominoesSocketConnection::instance()) {
    // The old socket is closed before a new connection is started, so the snapshot asked for comes
    // over a fresh one.
    connection->ForceSocketClose();
    connection->StartSocketConnection();
  }
}

}  // namespace Dominoes
