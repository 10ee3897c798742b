/*
 * Plays one reported move at a time through two nested routines: the outer one starts the inner
 * and waits for it, so the outer handle covers the whole sequence. The walk itself runs as a
 * routine of the token.
 */
#include "chowka_moving_manager.h"

#include "chowka_game_manager.h"
#include "chowka_playing_profile_controller.h"
#include "chowka_token_controller.h"
#include "tolvi/core/log.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;

PlayingProfileController* MovingManager::PlayingController(int seatIndex) const {
  return gameManager != nullptr ? gameManager->seatedProfile(seatIndex) : nullptr;
}

void MovingManager::StartMove(const MoveResponseData& move) {
  stopRoutine(moveRoutine);
  stopRoutine(moveWaitingRoutine);
  moveWaitingRoutine = startRoutine(CookiesAnimationWaiting(move));
}

// The record is taken by value, since the routine outlives the caller's reference.
core::Routine MovingManager::CookiesAnimationWaiting(MoveResponseData move) {
  moveRoutine = startRoutine(CookiesMove(std::move(move)));
  co_await core::wait::routine(moveRoutine);
}

core::Routine MovingManager::CookiesMove(MoveResponseData move) {
  if (gameManager == nullptr) co_return;
  gameManager->DigitDestroyOfAllPlayer();
  gameManager->AllTokensAnimationClose();

  PlayingProfileController* victimProfile = nullptr;
  TokenController* victim = nullptr;
  int killPos = 0;
  // Seat 0 means no victim, so isKill with killSeatIndex 0 walks as an ordinary move.
  if (move.isKill && move.killSeatIndex != 0) {
    victimProfile = PlayingController(move.killSeatIndex);
    victim = victimProfile != nullptr ? victimProfile->tokenByNumber(move.killPawnNumber) : nullptr;
    if (victim == nullptr) {
      core::logError("MovingManager || CookiesMove || seat " + std::to_string(move.killSeatIndex) + " has no token " +
                     std::to_string(move.killPawnNumber));
      // Clearing both lets the mover still walk, without a capture.
      victimProfile = nullptr;
    } else {
      // Noted before the walk starts, so later changes to the victim's position do not affect it.
      killPos = victim->currentPos;
      victimProfile->isKilling = move.kill;
    }
  }
  PlayingProfileController* mover = PlayingController(move.seatIndex);
  TokenController* token = mover != nullptr ? mover->tokenByNumber(move.pawn) : nullptr;
  if (token == nullptr) {
    core::logError("MovingManager || CookiesMove || seat " + std::to_string(move.seatIndex) + " has no token " +
                   std::to_string(move.pawn));
    co_return;
  }
  mover->isKilling = move.kill;
  // Comes before currentPos is read, so the new walk starts from the position this call leaves.
  token->FinishWalk();
  const int endPos = token->currentPos;
  // Without a victim the mover's own transform fills the argument, so it does not depend on a
  // capture.
  tolvi::ui::RectTransform* killToken = victim != nullptr ? victim->myRectTransform : token->myRectTransform;
  token->walkRoutine = token->startRoutine(token->TokenMove(mover, move.moveNumber, endPos, move.pawnPositionNew, move.killSeatIndex,
                                           move.kill, move.isKill && victim != nullptr, killToken, killPos, victimProfile));
  co_await core::wait::routine(token->walkRoutine);
  co_await core::wait::seconds(kAfterMove);
}

}  // namespace Quelvar::Chowka_Bara
