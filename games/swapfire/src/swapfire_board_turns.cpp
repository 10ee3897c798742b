// A turn start: the permission, the lock, whose turn it is with the panels' timers, the toast,
// the start-of-turn shake, the move marks and the shared turn bar.

#include <string>

#include "swapfire_all_popup_manager.h"
#include "swapfire_board.h"
#include "swapfire_game_config.h"
#include "swapfire_game_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/ui/tweens.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Row r shakes at kShakeWait + r * kShakeRowGap seconds from the start, so row 3 shakes at 2.1.
constexpr double kShakeWait = 1.5;
constexpr double kShakeRowGap = 0.2;

void highlight(const core::Ref<Swapfire_PlayerController>& panel, bool on) {
  if (panel && panel->playerHighLight) panel->playerHighLight->setActive(on);
}

}  // namespace

// Clears what the last turn left, locks the board, then sets up the new one. The board opens again
// only for the player's own turn: at once if the turn is continued, or at the end of ShakeAllPiece
// if it is fresh.
void Swapfire_Board::StartUserTurn(int seatIndex, double seconds, int round, int moves, bool isNewRound) {
  if (auto* manager = Swapfire_GameManager::Inst()) manager->isEventSend = true;
  DestroyHintPartical();
  if (userTurnText) userTurnText->object().setActive(true);
  HideHintLine();
  core::logInfo("  Swapfire_GameManager  ||  StartUserTurn  ||  SI = " + std::to_string(seatIndex) + " || time = " +
                core::formatUpToDecimals(seconds));
  MakeBoardClickeble(false);
  StopAllUserTimer();
  StopHammerAnimation();
  Swapfire_GameConfig::selfData.isMyTurn = false;
  Swapfire_PlayerController* panel = PanelOfSeat(seatIndex, "StartUserTurn");
  // An unknown seat leaves here with the old timers stopped, the board locked and isMyTurn false.
  if (panel == nullptr) return;
  // A turn that starts with its whole time is fresh; anything else is continued or rejoined.
  const bool fresh = seconds == static_cast<double>(Swapfire_GameConfig::totalUserTurnTimer);
  const bool mine = panel == selfPlayer.get();
  panel->StartUserTurn(seconds);
  if (mine) Swapfire_GameConfig::selfData.isMyTurn = true;
  // With a whole time of 20, a start at 20 is fresh and gets the toast and the shake, while a
  // start at 12 skips both.
  if (mine && !fresh) {
    MakeBoardClickeble(true);
  } else if (fresh) {
    if (auto* popups = Swapfire_AllPopupManager::Instance()) popups->OpenBottamToast(mine, round, isNewRound);
    // A shake left from an earlier turn would end by setting the board's lock for that turn's
    // player.
    stopRoutine(shake_);
    shake_ = startRoutine(ShakeAllPiece(mine));
  }
  if (sliderImage) sliderImage->setSprite(mine ? pink : blue);
  if (userTurnText) userTurnText->setText(mine ? "Your turn" : "Opponent turn");
  if (commanTurnSlider) commanTurnSlider->setDirection(mine ? ui::Slider::Direction::LeftToRight : ui::Slider::Direction::RightToLeft);
  highlight(selfPlayer, mine);
  highlight(opponentPlayer, !mine);
  panel->SetPlayerMoveCount(moves);
  // A new round gives both players the count; otherwise only the panel whose turn it is changes.
  if (isNewRound) {
    for (auto* p : {selfPlayer.get(), opponentPlayer.get()}) {
      if (p != nullptr) p->SetPlayerMoveCount(moves);
    }
    MovesAnimationHandle();
  }
  StartCommanTimer(seconds);
}

core::Routine Swapfire_Board::ShakeAllPiece(bool isTurn) {
  // Each wait runs to its time from the start, so a frame's lateness does not add up over rows.
  const double start = engine().gameTime();
  double at = kShakeWait;
  // Row 1 is due at 1.7 seconds; if row 0 ran late at 1.55, the wait shrinks to 0.15.
  co_await core::wait::seconds(start + at - engine().gameTime());
  for (std::size_t r = 0; r < allBoardBoxList.size(); ++r) {
    for (auto& cell : allBoardBoxList[r]) {
      // The piece is looked up when its row's time comes, so pieces that moved during the wait are
      // found where they are now.
      if (auto* piece = cell ? cell->GetMyPiece() : nullptr) {
        piece->TurnChangeDoFadeAnimation(!isTurn);
        piece->TurnChangeDoShakeAnimation();
      }
    }
    at += kShakeRowGap;
    co_await core::wait::seconds(start + at - engine().gameTime());
  }
  // The gap after the last row passes too: six rows open the board at 1.5 + 6 * 0.2 = 2.7 seconds.
  MakeBoardClickeble(isTurn);
}

void Swapfire_Board::StartCommanTimer(double timer) {
  // Killed before any early return, so an old tween cannot go on moving the bar.
  commanTimerTween.kill();
  auto* slider = commanTurnSlider.get();
  if (slider == nullptr) return;
  const int total = Swapfire_GameConfig::totalUserTurnTimer;
  if (total <= 0) {
    core::logError("Swapfire_GameManager || StartCommanTimer || the turn's whole time is " + std::to_string(total) +
                   "; the bar shows empty");
    slider->setValue(0);
    return;
  }
  // The bar starts at the share of time left and runs to 0 in exactly that time: 5 of 20 seconds
  // starts at 0.25 and takes 5 seconds.
  slider->setValue(static_cast<float>(timer / total));
  commanTimerTween = ui::tweenValue(*slider, 0, timer > 0 ? timer : 0);
  commanTimerTween.setEase(tolvi::tween::Ease::Linear);
}

void Swapfire_Board::StopAllUserTimer() {
  StopUserTurn();
  commanTimerTween.kill();
}

void Swapfire_Board::StopUserTurn() {
  for (auto* p : {selfPlayer.get(), opponentPlayer.get()}) {
    if (p != nullptr) p->StopUserTurn();
  }
}

void Swapfire_Board::MovesAnimationHandle() {
  // All go off before any goes on, so marks still showing are switched on anew.
  for (auto& o : movesAnimationList) {
    if (o) o->setActive(false);
  }
  for (auto& o : movesAnimationList) {
    if (o) o->setActive(true);
  }
}

void Swapfire_Board::StopMoveAnimation() {
  for (auto& o : movesAnimationList) {
    if (o) o->setActive(false);
  }
}

}  // namespace Swapfire
