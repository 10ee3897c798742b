/*
 * Maps a clip name to the matching clip of the sound manager and plays it as an effect.
 */
#include "callbreak_table_sounds.h"

#include <string>

#include "callbreak_sound_manager.h"
#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

void PlayTableSound(std::string_view clipName) {
  auto* sound = CallBreak_SoundManager::Inst();
  // Without a sound manager the call does nothing, so even an unknown name goes unlogged then.
  if (sound == nullptr) return;
  // Names match exactly, case included.
  const Clip* clip = clipName == "CardDealing"   ? &sound->CardDealing
                     : clipName == "HandCollect" ? &sound->HandCollect
                     : clipName == "UserTurn"    ? &sound->UserTurn
                     : clipName == "ButtonClick" ? &sound->ButtonClick
                     : clipName == "ThrowCard"   ? &sound->ThrowCard
                                                 : nullptr;
  if (clip == nullptr) {
    tolvi::core::logError("CallBreak || no sound effect " + std::string(clipName));
    return;
  }
  sound->PlaySFX(*clip);
}

}  // namespace MarloGamesCallBreak
