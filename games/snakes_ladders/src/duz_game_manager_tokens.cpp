// The game manager's operations on the table's pawns: the board broadcasts, the board picture,
// the ladder climb, the snake swallow, the return home and the rejoin placement.

#include <algorithm>

#include "duz_box_property.h"
#include "duz_game_manager.h"
#include "duz_player_controller.h"
#include "duz_token.h"
#include "tolvi/core/log.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;

namespace {

constexpr const char* kTag = "DUZ_MARLO_TOLVI_GameManager || ";

}  // namespace

void DUZ_MARLO_TOLVI_GameManager::AddTokenToBox(std::string_view boxName, DUZ_MARLO_TOLVI_Token* token) {
  // The size check skips the broadcast while no listener is registered. boxName goes to all
  // listeners alike, so picking the right cell is left to them.
  if (OnAddToken.size() > 0) OnAddToken(boxName, token);
}

void DUZ_MARLO_TOLVI_GameManager::RemoveTokenFromBox(DUZ_MARLO_TOLVI_Token* token) {
  if (OnRemoveToken.size() > 0) OnRemoveToken(token);
}

void DUZ_MARLO_TOLVI_GameManager::SetBoard(int boardNumber) {
  // Boards count from 0, so four boards accept 0 to 3. Any other number is logged and the loop
  // below still runs; it matches no entry and every board ends inactive.
  if (boardNumber < 0 || boardNumber >= static_cast<int>(boards.size())) {
    core::logError(std::string(kTag) + "SetBoard || the scene has no board " + std::to_string(boardNumber));
  }
  for (std::size_t i = 0; i < boards.size(); ++i) {
    if (boards[i] != nullptr) boards[i]->setActive(static_cast<int>(i) == boardNumber);
  }
}

core::Object* DUZ_MARLO_TOLVI_GameManager::CellAt(int position) const {
  // Positions count from 1 and the list from 0: position 1 reads entry 0, position 100 entry 99.
  // The check comes before the cast because position 0 would otherwise turn into a huge unsigned
  // index.
  if (position < 1 || position > static_cast<int>(wayPoints.size())) return nullptr;
  return wayPoints[static_cast<std::size_t>(position - 1)];
}

DUZ_MARLO_TOLVI_BoxProperty* DUZ_MARLO_TOLVI_GameManager::BoxAt(int position) const {
  // Checked against its own list rather than wayPoints, so a cell may have an object here and no
  // box. An entry in range can itself be null, so callers test the result either way.
  if (position < 1 || position > static_cast<int>(wayPointBoxes.size())) return nullptr;
  return wayPointBoxes[static_cast<std::size_t>(position - 1)];
}

void DUZ_MARLO_TOLVI_GameManager::AnimateTokens(bool isAnimate) { OnTokenAnimation(isAnimate); }

void DUZ_MARLO_TOLVI_GameManager::SetTokenLayers() { SetTokenLayer(); }

void DUZ_MARLO_TOLVI_GameManager::DestroyAllTokensOnBoard() {
  if (allTokensOnBoard.empty()) return;
  for (DUZ_MARLO_TOLVI_Token* token : allTokensOnBoard) {
    if (token != nullptr) core::destroy(&token->object());
  }
  allTokensOnBoard.clear();
  // The seats keep raw pointers to the pawns just destroyed. All three layouts are emptied, not
  // only the current one, so no seat view is left with a dangling pawn.
  for (const auto* list : {&players.twoPlayer.players, &players.threePlayer.players, &players.fourPlayer.players}) {
    for (DUZ_MARLO_TOLVI_PlayerController* seat : *list) {
      if (seat != nullptr) seat->allTokensForThisPlayer.clear();
    }
  }
}

void DUZ_MARLO_TOLVI_GameManager::RemovePlayerWhenDisconnect(DUZ_MARLO_TOLVI_PlayerController& player) {
  for (DUZ_MARLO_TOLVI_Token* token : player.allTokensForThisPlayer) {
    if (token == nullptr) continue;
    // The cells are told while the pawn still exists, since listeners receive its pointer;
    // destroying comes last.
    RemoveTokenFromBox(token);
    // Erasing here is fine inside the loop because it runs over the seat's own list, which is
    // cleared only afterwards.
    std::erase(allTokensOnBoard, token);
    core::destroy(&token->object());
  }
  player.allTokensForThisPlayer.clear();
}

DUZ_MARLO_TOLVI_Token* DUZ_MARLO_TOLVI_GameManager::ReturnTokenFromPlayer(DUZ_MARLO_TOLVI_PlayerController& player,
                                                                          int tokenIndex) const {
  for (DUZ_MARLO_TOLVI_Token* token : player.allTokensForThisPlayer) {
    // Matches the pawn's own tokenIndex, not its place in the list, so gaps and order don't
    // matter; the first match wins.
    if (token != nullptr && token->tokenIndex == tokenIndex) return token;
  }
  return nullptr;
}

void DUZ_MARLO_TOLVI_GameManager::MoveTokenToPosition(int tokenEndPosition, int tokenIndex, int turnSeatIndex,
                                                      std::function<void()> callBack) {
  DUZ_MARLO_TOLVI_PlayerController* seat = ReturnPlayerFromSeatIndex(turnSeatIndex);
  DUZ_MARLO_TOLVI_Token* token = seat != nullptr ? ReturnTokenFromPlayer(*seat, tokenIndex) : nullptr;
  // One test covers both failures, as a missing seat also leaves token null. On this path callBack
  // is dropped without being called, so a caller must not count on it to continue its sequence.
  if (token == nullptr) {
    core::logError(std::string(kTag) + "MoveTokenToPosition || no pawn " + std::to_string(tokenIndex) + " at seat " +
                   std::to_string(turnSeatIndex));
    return;
  }
  token->MoveToken(tokenEndPosition, turnSeatIndex, std::move(callBack));
}

void DUZ_MARLO_TOLVI_GameManager::SwallowToken(int tokenEndPosition, int tokenIndex, int turnSeatIndex,
                                               std::function<void()> callBack) {
  DUZ_MARLO_TOLVI_PlayerController* seat = ReturnPlayerFromSeatIndex(turnSeatIndex);
  DUZ_MARLO_TOLVI_Token* token = seat != nullptr ? ReturnTokenFromPlayer(*seat, tokenIndex) : nullptr;
  // As in MoveTokenToPosition, a missing seat or pawn ends here and callBack never runs.
  if (token == nullptr) {
    core::logError(std::string(kTag) + "SwallowToken || no pawn " + std::to_string(tokenIndex) + " at seat " +
                   std::to_string(turnSeatIndex));
    return;
  }
  token->SwallowToken(tokenEndPosition, std::move(callBack));
}

void DUZ_MARLO_TOLVI_GameManager::SendTokenToHome(int killedPlayerSeatIndex, int killedTokenId) {
  DUZ_MARLO_TOLVI_PlayerController* seat = ReturnPlayerFromSeatIndex(killedPlayerSeatIndex);
  DUZ_MARLO_TOLVI_Token* token = seat != nullptr ? seat->Pawn(killedTokenId) : nullptr;
  if (token == nullptr) {
    core::logError(std::string(kTag) + "SendTokenToHome || no pawn " + std::to_string(killedTokenId) + " at seat " +
                   std::to_string(killedPlayerSeatIndex));
    return;
  }
  // Pawn ids count from 1 and home places from 0, so killed pawn 1 goes to home place 0. The
  // callback holds the raw seat pointer, so the seat view has to outlive the animation.
  token->TokenGoHomeAnimation([seat, killedTokenId] { seat->SetTokenAtHomePosition(killedTokenId - 1); });
}

void DUZ_MARLO_TOLVI_GameManager::SetDataWhenReconnect(const std::vector<Player>& playersData) {
  SetTokenPositionsOnReconnect(playersData);
}

void DUZ_MARLO_TOLVI_GameManager::SetTokenPositionsOnReconnect(const std::vector<Player>& playersData) {
  // Has to come before any placement: the cells empty themselves on this broadcast, and sent later
  // it would wipe out pawns already put back.
  ResetBoxPropertyOnRejoin();
  for (const Player& player : playersData) {
    // Players who left are skipped, so their pawns are not placed. An unknown seat or pawn further
    // down is logged and passed over, and the rest of the table is still restored.
    if (player.isLeave) continue;
    DUZ_MARLO_TOLVI_PlayerController* seat = ReturnPlayerFromSeatIndex(player.seatIndex);
    if (seat == nullptr) {
      core::logError(std::string(kTag) + "SetTokenPositionsOnReconnect || no seat " + std::to_string(player.seatIndex));
      continue;
    }
    for (const Pawns& pawn : player.pawnsArray) {
      DUZ_MARLO_TOLVI_Token* token = ReturnTokenFromPlayer(*seat, pawn.pawnNumber);
      if (token == nullptr) {
        core::logError(std::string(kTag) + "SetTokenPositionsOnReconnect || no pawn " + std::to_string(pawn.pawnNumber) +
                       " at seat " + std::to_string(player.seatIndex));
        continue;
      }
      token->SetTokenPositionOnReconnect(pawn.pawnPosition);
    }
  }
}

}  // namespace DUZ_MARLO_TOLVI
