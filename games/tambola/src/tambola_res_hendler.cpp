/*
 * Takes the play screen from the start message into play as a chain: the countdown value runs
 * down, its completion swaps the panels, and a delayed routine starts the music and the ball
 * animation. The tweens and the routine are kept in shared handles, which are all stopped before
 * another countdown begins. The table reset hides every screen, so the callers here show theirs
 * after it.
 */
#include "tambola_res_hendler.h"

#include "tambola_game_manager.h"
#include "tambola_pop_up_hendler.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"

namespace Tambola {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

void setShown(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

void showCount(const core::Ref<tolvi::ui::Text>& label, float value) {
  // Half to even means that 2.5 shows as 2 and 3.5 as 4.
  if (label) label->setText(std::to_string(core::roundToEvenInt(value)));
}

// The screen is looked up again after the wait rather than held across it, since the instance may
// have changed or gone meanwhile.
core::Routine afterInterim(float delay) {
  co_await core::wait::seconds(delay);
  if (auto* screen = TambolaResHendler::instance()) {
    if (screen->gameFakePanel) screen->gameFakePanel->setActive(false);
  }
  TambolaTable& table = GameManager::table();
  table.PlayMusicIfOn();
  table.CenterBallAnimation(false);
}

}  // namespace

void TambolaResHendler::ResetAllData() {
  TambolaTable& table = GameManager::table();
  GameManager* gm = GameManager::instance();
  PopUpHendler* popups = PopUpHendler::instance();
  table.HideTicketPager();
  if (popups != nullptr) popups->ResetPopUps();
  table.CloseClaimPanelAndParkArrow();
  if (popups != nullptr) popups->HideWinOrLossPanel();
  table.EmptyBallStrip();
  if (gm != nullptr) gm->ticketNumber = 1;
  table.DestroyAllBalls();
  table.DestroyAllTickets();
  table.ResetAllDigitSelectedFrame();
  if (gm != nullptr) gm->AllPanelSetActiveFalse();
  table.ResetClaimButtons();
  table.ResetAllPlayersPanel();
  table.ShowFirstCenterBallPicture();
}

void TambolaResHendler::SelectTableReceived(const SelectTableResponseData& data) {
  ResetAllData();
  setShown(gamePlayPanel, true);
  GameManager::table().SelectTableReceived(data);
}

void TambolaResHendler::GameStartReceived(const GameStartResponseData& data) {
  GameManager* gm = GameManager::instance();
  if (gm != nullptr) {
    if (auto& panels = gm->allPanelList; static_cast<int>(panels.size()) > GameManager::kWaitingScreen) {
      setShown(panels[GameManager::kWaitingScreen], false);
    }
  }
  setShown(countDownPanel, true);
  if (gm != nullptr) gm->SetState(GameState::COUNTDOWNSTART);
  CountDownTimmerAnimation(static_cast<float>(data.timer), kLiveInterimDelay);
}

void TambolaResHendler::stopCountDown() {
  count_.kill();
  pulse_.kill();
  stopRoutine(interim_);
  // The pulse can be stopped at any size between 1 and 1.1; without this the next one would start
  // from there.
  if (gameStartTimerText) gameStartTimerText->transform().setLocalScale({1, 1, 1});
}

void TambolaResHendler::CountDownTimmerAnimation(float time, float delay) {
  stopCountDown();
  // Written as a negation so that a NaN time also ends here; `time < 1` would let it through to
  // the tween.
  if (!(time >= 1)) {
    setShown(countDownPanel, false);
    return;
  }
  GameManager::table().PlayClip(TambolaClip::CountDown);
  core::Ref<tolvi::ui::Text> label = gameStartTimerText;
  showCount(label, time);
  // Duration and start value are the same number, so the label loses one per second: from 10 it
  // shows 7 after three seconds.
  count_ = tween::value<float>(time, 0.0f, time, [label](float v) { showCount(label, v); }, this)
               .setEase(tween::Ease::Linear)
               .onComplete([this, delay] { countDownEnded(delay); });
  if (label) {
    // Loops without end, so it must be killed by hand, either when the count ends or by
    // stopCountDown.
    pulse_ = tween::scale(label->transform(), kPulseScale, kPulseSeconds)
                 .setEase(tween::Ease::OutBack)
                 .setLoops(-1, tween::LoopType::Yoyo);
  }
}

void TambolaResHendler::countDownEnded(float delay) {
  pulse_.kill();
  TambolaTable& table = GameManager::table();
  table.StopEffects();
  setShown(countDownPanel, false);
  setShown(gameFakePanel, true);
  table.ShowClaimArrowButton();
  setShown(countDownimageAniParent, true);
  interim_ = startRoutine(afterInterim(delay));
}

void TambolaResHendler::WinningDataReceived(const WinningResponseDataData& data) {
  if (auto* gm = GameManager::instance()) gm->SetState(GameState::WINNING);
  TambolaTable& table = GameManager::table();
  table.PauseMusic();
  // The reset comes before the winners are handed over, otherwise it would hide their screen
  // again.
  ResetAllData();
  table.PlayClip(TambolaClip::Winning);
  table.WinningDataReceived(data);
}

}  // namespace Tambola
