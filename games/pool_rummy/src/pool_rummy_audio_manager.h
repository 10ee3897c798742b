#pragma once
// Pool Rummy's sounds: the music and the card sounds, switched by the preferences "Music" and
// "Sound" ("ON" plays; "OFF", any other text or none is off). The deal sound is the card sound
// 17 times, 0.1 s of game time apart, the first at once. The two switches are read when the
// component wakes and again by `ReadSwitches` (the settings menu calls it after writing them), so
// a card sound costs no preference read.

#include <memory>

#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace PoolRummy {

class PoolRummy_AudioManager
    : public tolvi::core::SingleComponent<PoolRummy_AudioManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr int kDealSounds = 17;
  static constexpr double kDealSoundGap = 0.1;

  static PoolRummy_AudioManager* instance() { return current(); }

  tolvi::core::Ref<tolvi::audio::AudioSource> backGroundAudio, otherAudio;
  std::shared_ptr<const tolvi::audio::AudioClip> backClip, cardMove, userTurnReminder, cardSprade;

  void BackGroundAudio();
  void CardDistributeAudio();
  void CardMovement();
  void UserTurnReminder();

  static bool SwitchOn(const char* key);
  void ReadSwitches();
  bool soundOn = false;
  bool musicOn = false;

 protected:
  void onWake() override { ReadSwitches(); }

 private:
  tolvi::core::Routine DealSound();
  tolvi::core::RoutineHandle deal_;
};

}  // namespace PoolRummy
