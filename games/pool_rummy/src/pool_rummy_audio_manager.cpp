/*
 * Starts the table's music and card sounds on two sources, using switch values held in fields
 * rather than read for each card sound. BackGroundAudio refreshes those values itself, then plays
 * or stops the music, so it also applies a changed setting.
 */
#include "pool_rummy_audio_manager.h"

#include "tolvi/prefs/store.h"

namespace PoolRummy {

namespace core = tolvi::core;

bool PoolRummy_AudioManager::SwitchOn(const char* key) {
  auto* store = tolvi::prefs::Store::current();
  return store != nullptr && store->getString(key) == "ON";
}

void PoolRummy_AudioManager::ReadSwitches() {
  soundOn = SwitchOn("Sound");
  musicOn = SwitchOn("Music");
}

void PoolRummy_AudioManager::BackGroundAudio() {
  ReadSwitches();
  if (!backGroundAudio) return;
  if (musicOn) {
    backGroundAudio->setClip(backClip);
    backGroundAudio->play();
  } else {
    backGroundAudio->stop();
  }
}

void PoolRummy_AudioManager::CardDistributeAudio() {
  if (!soundOn) return;
  // Stopping the earlier routine keeps two quick deals from sounding over each other.
  stopRoutine(deal_);
  deal_ = startRoutine(DealSound());
}

core::Routine PoolRummy_AudioManager::DealSound() {
  for (int i = 0; i < kDealSounds; ++i) {
    // The last of the 17 sounds starts after 16 gaps, 1.6 s in.
    if (i > 0) co_await core::wait::seconds(kDealSoundGap);
    if (otherAudio && cardMove) otherAudio->playOneShot(cardMove);
  }
}

void PoolRummy_AudioManager::CardMovement() {
  if (soundOn && otherAudio && cardMove) otherAudio->playOneShot(cardMove);
}

void PoolRummy_AudioManager::UserTurnReminder() {
  if (soundOn && otherAudio && userTurnReminder) otherAudio->playOneShot(userTurnReminder);
}

}  // namespace PoolRummy
