/*
 * Rolls a tutorial dice on a tap and tells the tutorial when the roll is over. OnClick starts the
 * sound and the DiceRoll coroutine, which plays the frames, shows the fixed face and calls
 * DiceRolled on `ftueManager`.
 */
#include "dice_animation_for_ftue_panel.h"

#include "ftue_manager.h"
#include "sound_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/transform_tweens.h"

namespace LudoClassic {

namespace tween = tolvi::tween;

void DiceAnimationForFTUEPanel::OnClick() {
  if (dice == nullptr || !dice->touchTarget()) return;
  tween::scale(dice->object().transform(), 1.0f, 0.1);
  if (auto* sounds = SoundManager::instance()) sounds->SoundPlay("diceAnimationAudio");
  DiceAnimationStart();
  tween::scale(dice->object().transform(), 1.0f, 0.1);
}

void DiceAnimationForFTUEPanel::DiceAnimationStart() {
  // Ends a roll still running, so two routines never swap sprites on the same dice.
  stopRoutine(roll_);
  roll_ = startRoutine(DiceRoll());
}

tolvi::core::Routine DiceAnimationForFTUEPanel::DiceRoll() {
  // OnClick tests this flag, so it shuts out further taps.
  if (dice != nullptr) dice->setTouchTarget(false);
  // The bound is inclusive: 0 to 23 makes 24 frames, about 0.24 s.
  for (int frame = 0; frame <= kLastFrame; ++frame) {
    if (dice != nullptr && frame < static_cast<int>(diceAnimtion.size()) && diceAnimtion[static_cast<std::size_t>(frame)]) {
      dice->setSprite(diceAnimtion[static_cast<std::size_t>(frame)]);
    }
    ++framesShown;
    co_await tolvi::core::wait::seconds(kFrameTime);
  }
  if (auto* sounds = SoundManager::instance(); sounds != nullptr && sounds->soundAudioSource != nullptr) sounds->soundAudioSource->stop();
  co_await tolvi::core::wait::seconds(0.1);
  if (diceNumber < 1 || diceNumber > static_cast<int>(diceList.size())) {
    tolvi::core::logError("DiceAnimationForFTUEPanel || face " + std::to_string(diceNumber) + " is no face of the dice");
  } else if (dice != nullptr && diceList[static_cast<std::size_t>(diceNumber - 1)]) {
    dice->setSprite(diceList[static_cast<std::size_t>(diceNumber - 1)]);
  }
  // Runs even when the face was out of range, so the tutorial moves on regardless.
  if (ftueManager != nullptr) ftueManager->DiceRolled(arrowFirstStep);
}

}  // namespace LudoClassic
