/*
 * Runs the countdown to a game's start. GameCountDownStart opens play, turns on spawning and the
 * blade through the screens, and starts ReduceTime as a one-second repeat that cancels itself at
 * zero. While the component is enabled, ResetAll stops the repeat and resets the title.
 */
#include "slicewave_game_master.h"

#include "slicewave_all_action.h"
#include "slicewave_play.h"
#include "slicewave_sound_master.h"
#include "slicewave_ui_manager.h"
#include "tolvi/core/log.h"

namespace Slicewave {

namespace core = tolvi::core;

namespace {
constexpr const char* kReduceTime = "ReduceTime";
}

GameMaster::GameMaster() { registerOperation(kReduceTime, [this] { ReduceTime(); }); }

void GameMaster::onEnable() {
  AllAction::ResetAll().join(this, [this] { ResetAllGame(); });
}

void GameMaster::onDisable() { AllAction::ResetAll().leave(this); }

void GameMaster::GameCountDownStart(int time) {
  isPlay = true;
  UIManager* screens = UIManager::instance();
  if (screens != nullptr) {
    screens->isWin = false;
    screens->isBladeShow = true;
    if (screens->play != nullptr) {
      screens->play->SetSpawn(true);
      screens->play->SetBlade(true);
    }
  }
  gameStartCountTimer = time;
  if (gamestartCountDowntext != nullptr) gamestartCountDowntext->setText(std::to_string(time));
  for (tolvi::ui::Image* image : titleImages) {
    if (image != nullptr) image->setColor({1, 1, 1, 0});
  }
  if (titleAnimation != nullptr) titleAnimation->setBool("isTitle", true);
  core::logInfo("START GAME TIMER  || " + std::to_string(time));
  SoundMaster::PlayMusic();
  // Cancelled first, so a second start does not stack another repeat on a running one.
  cancel(kReduceTime);
  callRepeating(kReduceTime, 0, 1);
}

void GameMaster::ReduceTime() {
  const UIManager* screens = UIManager::instance();
  // The repeat itself goes on during a rejoin; only the count is held, and it resumes where it
  // stood.
  if (screens != nullptr && screens->isRejoin) return;
  // From 3, the clip plays on three ticks, and the third brings the count to 0 and cancels at
  // once. A start at 0 cancels without a sound.
  if (gameStartCountTimer > 0) {
    SoundMaster::PlayOnce(coundownClip);
    gameStartCountTimer -= 1;
  }
  if (gameStartCountTimer <= 0) cancel(kReduceTime);
}

void GameMaster::StopCountdown() { cancel(kReduceTime); }

void GameMaster::ResetTitle() {
  if (titleAnimation != nullptr) {
    titleAnimation->setBool("isTitle", false);
    titleAnimation->object().setActive(true);
  }
  for (tolvi::ui::Image* image : titleImages) {
    if (image != nullptr) image->setColor({1, 1, 1, 0});
  }
}

void GameMaster::ResetAllGame() {
  cancel(kReduceTime);
  isPlay = false;
  ResetTitle();
}

}  // namespace Slicewave
