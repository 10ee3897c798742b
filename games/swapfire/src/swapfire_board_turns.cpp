// The board's part of a turn start: the permission, the lock, whose turn it is, the toast and the
// start-of-turn shake.

#include <string>

#include "swapfire_all_popup_manager.h"
#include "swapfire_board.h"
#include "swapfire_game_config.h"
#include "swapfire_game_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Swapfire {

namespace core = tolvi::core;

namespace {

constexpr double kShakeWait = 1.5;
constexpr double kShakeRowGap = 0.2;

}  // namespace

void Swapfire_Board::StartUserTurn(int seatIndex, double seconds, int round, int /*moves*/, bool isNewRound) {
  if (auto* manager = Swapfire_GameManager::Inst()) manager->isEventSend = true;
  HideHintLine();
  core::logInfo("  Swapfire_GameManager  ||  StartUserTurn  ||  SI = " + std::to_string(seatIndex) + " || time = " +
                core::formatUpToDecimals(seconds));
  MakeBoardClickeble(false);
  StopAllUserTimer();
  Swapfire_GameConfig::selfData.isMyTurn = false;
  // A turn that starts with its whole time is fresh; anything else is continued or rejoined.
  const bool fresh = seconds == static_cast<double>(Swapfire_GameConfig::totalUserTurnTimer);
  const bool mine = seatIndex == Swapfire_GameConfig::selfData.seatIndex;
  if (mine) Swapfire_GameConfig::selfData.isMyTurn = true;
  if (mine && !fresh) {
    MakeBoardClickeble(true);
  } else if (fresh) {
    if (auto* popups = Swapfire_AllPopupManager::Instance()) popups->OpenBottamToast(mine, round, isNewRound);
    stopRoutine(shake_);
    shake_ = startRoutine(ShakeAllPiece(mine));
  }
}

core::Routine Swapfire_Board::ShakeAllPiece(bool isTurn) {
  // Each wait runs to its time from the start, so a frame's lateness does not add up over rows.
  const double start = engine().gameTime();
  double at = kShakeWait;
  co_await core::wait::seconds(start + at - engine().gameTime());
  for (std::size_t r = 0; r < allBoardBoxList.size(); ++r) {
    for (auto& cell : allBoardBoxList[r]) {
      if (auto* piece = cell ? cell->GetMyPiece() : nullptr) {
        piece->TurnChangeDoFadeAnimation(!isTurn);
        piece->TurnChangeDoShakeAnimation();
      }
    }
    at += kShakeRowGap;
    co_await core::wait::seconds(start + at - engine().gameTime());
  }
  MakeBoardClickeble(isTurn);
}

}  // namespace Swapfire
