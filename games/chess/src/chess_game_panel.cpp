/*
 * Drives the in-game display: turn fills, clocks, the closing-seconds warning, names and the score
 * popup. Side 0 is the local player and side 1 the opponent, and the fill images and middle texts
 * are fetched from the game manager on each use. Starting a turn timer first kills the three
 * shared tweens, so one turn is animated at a time. Each fill update passes through the warning
 * code, which picks the colour, starts the repeating sound once and, in quick mode, blocks late
 * moves. CancelLastAudioClip ends that sound and rearms it for a later turn.
 */
#include "chess_game_panel.h"

#include <algorithm>
#include <cmath>

#include "chess_box_properties.h"
#include "chess_exit_panel.h"
#include "chess_game_manager.h"
#include "chess_sound_controller.h"
#include "tolvi/core/format.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kLastTimer = "LastTimerSoundPlay";

// Formats seconds as minutes and seconds, two digits each: 75 becomes "01:15". Negative input is
// raised to zero and gives "00:00".
std::string padded(int seconds) {
  const int value = std::max(0, seconds);
  return core::padInt(value / 60, 2) + ":" + core::padInt(value % 60, 2);
}

}  // namespace

// The piece type is the index into the table, so type 4 scores 20. An invalid type yields no value
// rather than zero, which lets ScoreAnimation leave the popup's text alone.
std::optional<int> capturePoints(int pieceType) {
  static constexpr int kPoints[6] = {1, 8, 5, 10, 20, 15};
  if (!validPieceType(pieceType)) return std::nullopt;
  return kPoints[pieceType];
}

// The sound is registered under a name so that callRepeating and cancel can both refer to it; this
// has to happen before the first timer reaches its red stretch.
void GamePanel::onWake() { registerOperation(kLastTimer, [this] { LastTimerSoundPlay(); }); }

// Returns null when there is no manager, when the image is not set, or for a side other than 0 and
// 1, so callers must test the result.
ui::Image* GamePanel::fill(int side) const {
  auto* gm = ChessGameManager::instance();
  if (gm == nullptr) return nullptr;
  return side == 0 ? gm->selfFillImage.get() : side == 1 ? gm->opponentFillImage.get() : nullptr;
}

ui::Text* GamePanel::middleText(int side) const {
  auto* gm = ChessGameManager::instance();
  if (gm == nullptr) return nullptr;
  return side == 0 ? gm->selfGreenFillImageMiddleText.get() : side == 1 ? gm->oppoGreenFillImageMiddleText.get() : nullptr;
}

ui::Text* GamePanel::clockText(int side) const {
  return side == 0 ? selfTimerTextClassic.get() : side == 1 ? opponentTimerTextClassic.get() : nullptr;
}

void GamePanel::ShowTurnFill(int side) {
  if (ui::Image* f = fill(side)) SetShown(&f->object(), true);
}

void GamePanel::SetTurnFillFull(int side) {
  if (ui::Image* f = fill(side)) {
    SetShown(&f->object(), true);
    f->setFillAmount(1);
  }
}

void GamePanel::CloseTurnFills() {
  for (int side : {0, 1}) {
    if (ui::Image* f = fill(side)) {
      SetShown(&f->object(), false);
      f->setFillAmount(0);
    }
    if (ui::Text* t = middleText(side)) t->setText("");
  }
}

// Both modes and both sides share these three handles, so this has to run before a new timer is
// assigned to them.
void GamePanel::CancelMyAnimation() {
  timeAnimationMainTimer.kill(false);
  timeAnimation.kill(false);
  fillImageAnimation.kill(false);
}

// The last parameter is ignored; the full turn length is kQuickTurnSeconds.
void GamePanel::GreenImageTimerQuickMode(int side, float remaining, float) {
  ui::Image* f = fill(side);
  if (f == nullptr) return;
  CancelMyAnimation();
  SetShown(&f->object(), true);
  // The expression works out to remaining divided by kQuickTurnSeconds: half the time left gives
  // 0.5. It is capped at 1 in case the server reports more than a full turn. Draining linearly
  // over the remaining seconds makes the fill reach zero as the turn ends.
  f->setFillAmount(std::min(1.0f, 1 - (kQuickTurnSeconds - remaining) / kQuickTurnSeconds));
  // The callbacks run later, so they hold a reference they can test instead of the raw pointer, in
  // case the image is gone by then.
  core::Ref<ui::Image> image(f);
  fillImageAnimation = ui::tweenFill(*f, 0, std::max(0.0f, remaining))
                           .setEase(tween::Ease::Linear)
                           .onUpdate([this, image] {
                             if (image) LastAudioAndRedFillImage(*image);
                           })
                           .onComplete([this, image] {
                             if (image) SetShown(&image->object(), false);
                             CancelLastAudioClip();
                           });
}

// Runs three countdowns together: the player's total clock from textTimer, and the middle number
// and the fill from the turn time. Without a fill image the two texts still count down. Negative
// times are raised to zero only for the durations.
void GamePanel::UserTurnTimerClassic(int side, float userGreenTurnTimer, int textTimer) {
  ui::Image* f = fill(side);
  ui::Text* middle = middleText(side);
  ui::Text* clock = clockText(side);
  CancelMyAnimation();
  if (f != nullptr) {
    SetShown(&f->object(), true);
    f->setFillAmount(std::min(1.0f, userGreenTurnTimer / kClassicTurnSeconds));
  }
  core::Ref<ui::Text> clockRef(clock), middleRef(middle);
  core::Ref<ui::Image> image(f);
  // The value falls by one per second because the duration equals the starting number and the
  // easing is linear; another easing would make the clock run unevenly.
  timeAnimationMainTimer = tween::value<int>(textTimer, 0, std::max(0, textTimer), [clockRef](int value) {
                             if (clockRef) clockRef->setText(padded(value));
                           }).setEase(tween::Ease::Linear);
  timeAnimation = tween::value<float>(userGreenTurnTimer, 0, std::max(0.0f, userGreenTurnTimer), [middleRef](float value) {
                    // Halves round to the even number, so 2.5 shows as 2 and 3.5 as 4.
                    if (middleRef) middleRef->setText(std::to_string(core::roundToEvenInt(value)));
                  }).setEase(tween::Ease::Linear);
  if (f == nullptr) return;
  fillImageAnimation = ui::tweenFill(*f, 0, std::max(0.0f, userGreenTurnTimer))
                           .setEase(tween::Ease::Linear)
                           .onUpdate([this, image] {
                             if (image) LastAudioAndRedFillImage(*image);
                           })
                           .onComplete([image, middleRef] {
                             if (middleRef) middleRef->setText("");
                             if (image) SetShown(&image->object(), false);
                           });
}

void GamePanel::UpdateTimeText(int globalTimer) {
  const std::string text = core::minutesSeconds(globalTimer);
  SetClockText(0, text);
  SetClockText(1, text);
}

void GamePanel::SetClockText(int side, const std::string& text) {
  if (ui::Text* clock = clockText(side)) clock->setText(text);
}

// Clears the green flag on the board's squares once a quick turn's fill is down to kLastMoment. It
// is called on each fill update, so a square flagged during that stretch is cleared again by the
// next one. Classic games are left alone.
void GamePanel::BlockRaycastOnPlayerOnLastMovement(ui::Image& fillImage) {
  auto* gm = ChessGameManager::instance();
  if (gm == nullptr || !gm->quickMode() || fillImage.fillAmount() > kLastMoment) return;
  for (ChessBoxProperties* box : gm->boardBoxControllers) box->isGreen = false;
}

void GamePanel::LastAudioAndRedFillImage(ui::Image& fillImage) {
  BlockRaycastOnPlayerOnLastMovement(fillImage);
  // Green above kRedFill, red at or below it. The colour is set on each update, so a fill left red
  // by one turn turns green again when the next starts high enough.
  if (fillImage.fillAmount() > kRedFill) {
    fillImage.setColor(core::Color{0, 1, 0, 1});
    return;
  }
  fillImage.setColor(core::Color{1, 0, 0, 1});
  // This runs on each update during the red stretch. The flag lets the first pass start the
  // repeating sound and keeps later passes from starting more.
  if (!lastTimerSoundFlag) {
    lastTimerSoundFlag = true;
    callRepeating(kLastTimer, 0, 1);
  }
}

void GamePanel::LastTimerSoundPlay() {
  lastTimerSoundFlag = true;
  if (auto* sound = SoundController::instance()) sound->LastTimerClipPlay(sound->lastTimerSoundClip);
}

// Stops the repetition before the clip, then lowers the flag; leaving the flag up would keep the
// next turn's warning from starting.
void GamePanel::CancelLastAudioClip() {
  cancel(kLastTimer);
  if (auto* sound = SoundController::instance()) {
    if (sound->lastTimerAudioSource) sound->lastTimerAudioSource->stop();
  }
  lastTimerSoundFlag = false;
}

void GamePanel::LastSecondsTextAnimation() {
  if (!lastSecondsImage) return;
  SetShown(lastSecondsImage, true);
  // The second tween starts after 1.5 seconds, so the callback holds its own reference and checks
  // that the image still exists before shrinking it.
  core::Ref<core::Object> image = lastSecondsImage;
  tween::scale(lastSecondsImage->transform(), 1.0f, 1.5).onComplete([image] {
    if (image) tween::scale(image->transform(), 0.0f, 0.7);
  });
}

void GamePanel::ExitButtonClick() {
  if (auto* gm = ChessGameManager::instance()) {
    if (gm->exitPanel) gm->exitPanel->Show(true);
  }
}

void GamePanel::ScoreAnimation(core::Object* popup, const CheakMoveResponse& reply) {
  if (popup == nullptr) return;
  if (auto points = capturePoints(reply.data.peiceKilled.piecetype)) {
    if (auto* text = popup->getComponentInChildren<ui::Text>(true)) text->setText("+" + std::to_string(*points));
  }
  // The loop has no end of its own. Each swing takes 0.4 seconds, so destroying the popup after
  // 0.8 allows one swing out and one back.
  tween::scale(popup->transform(), core::Vec3{0.7f, 0.7f, 0}, 0.4)
      .setEase(tween::Ease::InOutSine)
      .setLoops(-1, tween::LoopType::Yoyo);
  core::destroy(popup, 0.8);
}

void GamePanel::SetUserName(int side, const std::string& name) {
  ui::Text* text = side == 0 ? selfUserName.get() : side == 1 ? opponentUserName.get() : nullptr;
  if (text != nullptr) text->setText(name, true);
}

void GamePanel::ClearNames() {
  SetUserName(0, "");
  SetUserName(1, "");
  // The cleared id is a single space, not an empty string, so a test for emptiness would not
  // recognise it as cleared.
  myUserId = " ";
}

void GamePanel::ClearClocks() {
  SetClockText(0, "");
  SetClockText(1, "");
}

void GamePanel::SetExitButtonInteractable(bool interactable) {
  if (exitButton) exitButton->setInteractable(interactable);
}

}  // namespace Quick_Classic
