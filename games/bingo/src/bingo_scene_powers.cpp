// The table's answers to the powers: the free daub, the golden ball, the double score and the
// extra time. The receiver has set the click mode around each answer.
#include <cmath>

#include "bingo_ball_generate.h"
#include "bingo_ball_prefab.h"
#include "bingo_bingo_button_highlight.h"
#include "bingo_board_handler.h"
#include "bingo_four_golden_button_click.h"
#include "bingo_game_manager.h"
#include "bingo_game_play_handling.h"
#include "bingo_golden_ball_pop_up_script.h"
#include "bingo_match_clock.h"
#include "bingo_power_timer.h"
#include "bingo_scene_objects.h"
#include "bingo_scene_table.h"
#include "bingo_score_change.h"
#include "bingo_super_power_stack.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

// The same as shown(), but for a reference to a component: it switches the object the component
// sits on and does nothing when the component is gone.
template <class T>
void shownPart(const core::Ref<T>& part, bool on) {
  if (part) part->object().setActive(on);
}

// May be null, so the callers test it before use.
GameManager* manager() { return GameManager::Instance(); }

}  // namespace

// ---- shared steps ----

double SceneTable::clockNow() const {
  // Gives 0 when there is no manager or clock, which a caller cannot tell from a clock that stands
  // at zero.
  auto* m = manager();
  return m != nullptr && m->matchClock != nullptr ? m->matchClock->configTime : 0.0;
}

void SceneTable::StartTimeUp() { sound("timeUp", "timeUpSound"); }

void SceneTable::TimeUpByClock(double seconds) {
  // The limit itself counts as time-up: a value equal to kTimeUpFrom starts the sound, and
  // anything above it stops the sound.
  if (seconds <= kTimeUpFrom) StartTimeUp();
  else StopTimeUp();
}

void SceneTable::pauseBall() {
  auto* m = manager();
  if (m != nullptr && m->ballPrefabScript) m->ballPrefabScript->StopBallFillImageTimer();
}

// Counterpart of pauseBall(). It needs the current ball as well as the generator, and does nothing
// if either is missing. A NaN or infinite time is replaced by 0 so that it does not reach the
// ball's timer.
void SceneTable::resumeBall(float remaining) {
  auto* m = manager();
  if (m == nullptr || !m->ballPrefabScript || ballGenerateScript == nullptr) return;
  ballGenerateScript->ResumeBall(*m->ballPrefabScript, std::isfinite(remaining) ? remaining : 0.0f);
}

// Clearing the reference makes a second call harmless, which matters because this runs both before
// a new footer ball is made and from a delayed call.
void SceneTable::DestroyFooterGoldenBall() {
  if (instantiateFooterClone) core::destroyImmediate(instantiateFooterClone.get());
  instantiateFooterClone = nullptr;
}

// ---- free daub ----

void SceneTable::FreeDaubPowerBtnClick(bool isStarClicked) {
  // With a false flag nothing is paused or hidden, so there is nothing for CancelFreeDaub to undo.
  if (!isStarClicked) return;
  pauseBall();
  shown(freeDaubTimerImage, true);
  shown(freeDaubParent, true);
  shown(fullText, false);
  if (superPowers != nullptr) superPowers->SetBar(0);
  // Ball and main clock both stand still while the player picks a cell. SelectFreeDaubClickHandler
  // starts them again with the times from its answer.
  CancelMainTimer();
  StopTimeUp();
  if (scoreChange != nullptr) {
    shownPart(scoreChange->removeScoreText, false);
    shownPart(scoreChange->selfUserAddScoreText, false);
  }
  if (gamePlayHandling != nullptr) shownPart(gamePlayHandling->oopsText, false);
  shown(bothUserProfileParent, false);
  shown(secondHeaderObject, false);
  FreeDaubBanner(kFreeDaubGrow, kFreeDaubSettle);
}

// The durations are parameters because a rejoin plays the same banner with its own pair of values.
void SceneTable::FreeDaubBanner(double grow, double settle) {
  if (!freeDaubAnim) return;
  // Stops a growth still under way, so that two tweens do not drive the same scale.
  freeDaubGrow_.kill();
  // The callback holds a reference of its own and tests it, since the banner may be gone by the
  // time the tween starts.
  core::Ref<core::Object> banner = freeDaubAnim;
  freeDaubGrow_ = tween::scale(banner->transform(), kFreeDaubBig, grow).setEase(tween::Ease::OutBack).onStart([banner, settle] {
    if (banner) tween::scale(banner->transform(), kFreeDaubShown, settle);
  });
}

// The flag in the data decides whether the screen changes, and it is also passed on to the power
// timer. The icon goes at this point only if the answer says isDestroy; otherwise it stays until
// SelectFreeDaubClickHandler removes it.
void SceneTable::FreeDaubHandling(const FreeDaubSuperPowerClass::FreeDaubResponseData& data) {
  FreeDaubPowerBtnClick(data.freeDaub);
  if (auto* m = manager()) m->SuperPowerTimer(static_cast<float>(data.remainingTime), data.freeDaub);
  if (data.isDestroy && superPowers != nullptr) superPowers->DestroySuperPower("FreeDaub");
}

// Brings back the profiles and the second header that FreeDaubPowerBtnClick hid, and lets the ball
// run on. The main clock is not touched here; the caller has to restart it.
void SceneTable::CancelFreeDaub(float remainingsendBallTimer) {
  if (auto* m = manager()) {
    m->SuperPowerTimerCancel();
    // Cleared as well as cancelled, so no remainder of the finished power is left to be read.
    if (m->powerTimer != nullptr) m->powerTimer->superPowerRemainingTime = 0;
  }
  shown(freeDaubTimerImage, false);
  shown(freeDaubParent, false);
  shown(bothUserProfileParent, true);
  shown(secondHeaderObject, true);
  resumeBall(remainingsendBallTimer);
}

// Ends the free daub once a cell has been chosen. The main clock is started with the answer's time
// before clockNow() is read for the time-up sound; SelectNumberOfGoldenBall does these two in the
// opposite order.
void SceneTable::SelectFreeDaubClickHandler(const SelectedFreeDaubPowerClass::SelectedFreeDaubPowerResponseData& data) {
  if (superPowers != nullptr) superPowers->SetBar(data.superPowerFillBar);
  shown(fullText, false);
  MainTimer(data.globalTimer);
  CancelFreeDaub(data.remainingsendBallTimer);
  TimeUpByClock(clockNow());
  // The click mode is still the free daub's: an accepted cell shows the star.
  if (boardHandlerScript != nullptr) boardHandlerScript->OnResponseSelectBall(data.selectedBall, data.addScore);
  // Lights the button but does not darken it: an answer without a bingo leaves the highlight as it
  // was.
  if (data.isBingo && bingoButtonHighlightScript != nullptr) bingoButtonHighlightScript->BingoButtonHighLight(true);
  if (superPowers != nullptr) superPowers->DestroySuperPower("FreeDaub");
}

// ---- golden ball ----

void SceneTable::GoldenBallPowerClick(bool isGoldenPower) {
  if (!isGoldenPower) return;
  pauseBall();
  // Removes the choices of an earlier golden ball. This has to come before GoldenBallDataPrint,
  // which adds to whatever the parent holds.
  clearChildren(goldenBallInstantiateParent);
  shown(bingoParticles, false);
  if (auto* m = manager(); m != nullptr && m->matchClock != nullptr && m->matchClock->last30Seconds) {
    m->matchClock->last30Seconds->object().setActive(false);
  }
  shown(gamePlayPanel, false);
  shown(goldPanel, true);
  StopTimeUp();
}

// Makes one button for each ball offered. An empty list is logged and leaves the panel without
// choices.
void SceneTable::GoldenBallDataPrint(const std::vector<LisOfGoldenBall>& lisOfGoldenBalls) {
  if (lisOfGoldenBalls.empty()) core::logWarning("SceneTable || GoldenBallDataPrint || no golden ball to choose");
  if (!goldenBallPanelPrefab || !goldenBallInstantiateParent) return;
  // Kept as a float so that half steps survive in the row's positions, 200 apart. Four balls stand
  // at -300, -100, 100 and 300, three at -200, 0 and 200, and a single one at 0.
  const float count = static_cast<float>(lisOfGoldenBalls.size());
  for (std::size_t i = 0; i < lisOfGoldenBalls.size(); ++i) {
    FourGoldenButtonClick* choice = goldenBallPanelPrefab(goldenBallInstantiateParent.get());
    // Gives up on the rest of the row; the choices made so far stay.
    if (choice == nullptr) return;
    const auto& entry = lisOfGoldenBalls[i];
    choice->SetChoice(entry.ballNumber, entry.ballType.str(),
                      ballGenerateScript != nullptr ? ballGenerateScript->BallSpriteChange(entry.ballType.str()) : nullptr);
    // In a row about the panel's centre, whatever the count.
    if (auto* rect = tolvi::ui::rectOf(&choice->object())) rect->setAnchoredPosition({(static_cast<float>(i) - (count - 1) / 2) * 200, 0});
  }
}

// First of the golden ball's three answers: the player is offered the balls.
// GoldenBallFromFourResponse follows with the one chosen, and SelectNumberOfGoldenBall with the
// cell it was used on.
void SceneTable::GoldenBallPowerFirstResponse(const GoldenBallPowerClass::GoldenBallResponseData& data) {
  CancelMainTimer();
  if (data.isDestroy && superPowers != nullptr) superPowers->DestroySuperPower("GoldenBall");
  // Must precede GoldenBallDataPrint below, since it empties the parent that the new choices are
  // put into.
  GoldenBallPowerClick(data.goldenBall);
  shown(fullText, false);
  if (superPowers != nullptr) superPowers->SetBar(0);
  if (auto* m = manager()) m->SuperPowerTimer(static_cast<float>(data.remainingTime), data.goldenBall);
  GoldenBallDataPrint(data.lisOfGoldenBalls);
}

void SceneTable::FooterGoldenBallGenerate(const std::string& ballType, int ballNumber) {
  // Runs before the checks, so the other footer objects are hidden even when no ball can be made.
  AllObjectsShowOffInGoldenBallAnim();
  if (!footerGoldenBall || !noPowerShowBtn) return;
  // Keeps at most one ball in the footer; instantiateFooterClone tracks that one.
  DestroyFooterGoldenBall();
  GoldenBallPopUpScript* ball = footerGoldenBall(noPowerShowBtn.get());
  if (ball == nullptr) return;
  ball->object().setAsLastSibling();
  ball->SetBall(ballType, ballNumber, ballGenerateScript != nullptr ? ballGenerateScript->BallSpriteChange(ballType) : nullptr);
  instantiateFooterClone = &ball->object();
}

// Second answer: the chooser gives way to the board, with the chosen ball in the footer. The main
// clock and the paused ball are not resumed yet, because the player still has to pick a cell.
void SceneTable::GoldenBallFromFourResponse(const GoldenBallPowerClass::GoldenBallFromFourResponseData& data) {
  CancelMainTimer();
  shown(gamePlayPanel, true);
  shown(goldPanel, false);
  shown(goldenBallTopImageParent, true);
  FooterGoldenBallGenerate(data.ballType.str(), data.ballNumber);
  if (auto* m = manager()) {
    m->SuperPowerTimerCancel();
    if (m->powerTimer != nullptr) m->powerTimer->superPowerRemainingTime = 0;
  }
  clearChildren(goldenBallInstantiateParent);
}

void SceneTable::SelectNumberOfGoldenBall(const GoldenBallPowerClass::SelectGoldenBallFromBaordResponseData& data) {
  TimeUpByClock(clockNow());  // the paused clock's value
  if (auto* m = manager()) m->SuperPowerTimerCancel();
  shown(gamePlayPanel, true);
  shown(goldPanel, false);
  shown(secondHeaderObject, true);
  // The ball paused in GoldenBallPowerClick goes on with the time left in the answer, and the main
  // clock follows a few lines below with globalTimer.
  resumeBall(data.remainingsendBallTimer);
  shown(bothUserProfileParent, true);
  shown(goldenBallTopImageParent, false);
  shown(footerLeftSideObj, true);
  if (auto* m = manager(); m != nullptr && m->bingoButton) m->bingoButton->object().setActive(true);
  MainTimer(data.globalTimer);
  if (boardHandlerScript != nullptr) boardHandlerScript->OnResponseSelectBall(data.selectedBall, data.addScore);
  if (superPowers != nullptr) superPowers->SetBar(data.superPowerFillBar);
  shown(fullText, false);
  if (gamePlayHandling != nullptr) gamePlayHandling->DaubTypeAnimation(data.daubType.str(), data.addScore);
  if (scoreChange != nullptr) scoreChange->AddScore(data.addScore, data.removeScore);
  if (data.isBingo && bingoButtonHighlightScript != nullptr) bingoButtonHighlightScript->BingoButtonHighLight(true);
  if (superPowers != nullptr) superPowers->DestroySuperPower("GoldenBall");
  // The ball in the footer outlasts this answer by kFooterBallGone. The delayed call finds nothing
  // to do if the ball has been destroyed by then.
  callLater("DestroyFooterGoldenBall", kFooterBallGone);
}

// ---- double score ----

void SceneTable::DoubleScoreHandler(const DoubleScoreClass::DoubleScoreResponseData& data) {
  shown(fullText, false);
  if (superPowers != nullptr) superPowers->SetBar(0);
  // Unlike the free daub and the golden ball, this power pauses neither the ball nor the main
  // clock: the player goes on daubing while it is active.
  if (data.doubleScore) {
    shown(doubleScoreTimerParent, true);
    if (doubleScoreTimerParent) doubleScoreTimerParent->setAsLastSibling();
    shown(doubleScoreTopImageParent, true);
    if (auto* m = manager()) m->SuperPowerTimer(static_cast<float>(data.remainingTime), true);
  } else {
    // Without a running time just the image at the top remains. RejoinSuperPowerHandler restores
    // this same state.
    shown(doubleScoreTimerParent, false);
    shown(doubleScoreTopImageParent, true);
  }
}

// Ends the double score after a daub. As nothing was paused, no clock or ball has to be resumed
// here, unlike in the answers that end the free daub and the golden ball.
void SceneTable::SelectDoubleScoreNumber(const DoubleScoreClass::SelectDoubleScoreNumberResponseData& data) {
  if (superPowers != nullptr) {
    superPowers->SetBar(data.superPowerFillBar);
    superPowers->DestroySuperPower("DoubleScore");
  }
  shown(fullText, false);
  if (boardHandlerScript != nullptr) boardHandlerScript->OnResponseSelectBall(data.selectedBall, data.addScore);
  if (auto* m = manager()) {
    m->SuperPowerTimerCancel();
    if (m->powerTimer != nullptr) m->powerTimer->superPowerRemainingTime = 0;
  }
  shown(doubleScoreTimerParent, false);
  shown(doubleScoreTopImageParent, false);
  if (scoreChange != nullptr) scoreChange->AddScore(data.addScore, data.removeScore);
  if (data.isBingo && bingoButtonHighlightScript != nullptr) bingoButtonHighlightScript->BingoButtonHighLight(true);
}

// ---- extra time ----

void SceneTable::ExtraTimeAddAnimation(int addTime, double totalTime) {
  // The main clock is not stopped until the flight begins, so returning early from here leaves it
  // as it was.
  if (addTime <= 0 || !extraAddTimeText) return;
  auto* m = manager();
  if (m == nullptr || m->matchClock == nullptr || !m->matchClock->timeText) return;
  // All three steps of an earlier animation are stopped. They move the same text, and the last of
  // them would restart the clock with the older total.
  extraGrow_.kill();
  extraMove_.kill();
  extraShrink_.kill();
  core::Object& text = extraAddTimeText->object();
  text.setActive(true);
  // References rather than pointers, since the callbacks run later and either object may be gone
  // by then.
  core::Ref<core::Object> held = &text;
  core::Ref<core::Object> start = addExtraTimerStartPos;
  extraGrow_ = tween::scale(text.transform(), kExtraBig, kExtraGrow);
  extraMove_ = tween::move(text.transform(), m->matchClock->timeText->object().transform().position(), kExtraFlight);
  // The clock stops as the text sets off, so it does not count down while the added time flies
  // towards it. An addTime of 10 reads " + 10Seconds".
  extraMove_.onStart([this, addTime] {
    addTimer = addTime;
    if (extraAddTimeText) extraAddTimeText->setText(" + " + std::to_string(addTime) + "Seconds");
    CancelMainTimer();
  });
  extraMove_.onComplete([this, held, start, totalTime] {
    if (!held) return;
    // The chain ends here: after the flight the text shrinks to nothing, then the clock starts
    // again from totalTime and the text returns to its starting place. It is left at scale 0, from
    // which the next growth begins.
    extraShrink_ = tween::scale(held->transform(), 0.0f, kExtraShrink).onComplete([this, held, start, totalTime] {
      MainTimer(totalTime);
      if (held && start) held->transform().setPosition(start->transform().position());
    });
  });
}

void SceneTable::ExtraTimeHandler(const ExtraTimerSuperPowerClass::ExtraTimerResponseData& data) {
  shown(fullText, false);
  if (superPowers != nullptr) {
    superPowers->SetBar(0);
    superPowers->SetBar(data.superPowerFillBar);
  }
  // Still the clock before the addition, because the new total is not set until the animation
  // ends.
  const double now = clockNow();
  if (now >= 9 && now <= 10) StartTimeUp();
  else StopTimeUp();
  ExtraTimeAddAnimation(data.addTime, data.totalTime);
  // Now the total the clock will restart with decides: at or below the limit the time-up sound is
  // wanted, above it the clip is cleared.
  if (data.totalTime <= kTimeUpFrom) StartTimeUp();
  else ClearTimeUpClip();
  if (superPowers != nullptr) superPowers->DestroySuperPower("ExtraTime");
}

}  // namespace Bingo
